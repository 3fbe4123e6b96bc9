// The sections of the OpenOffice protocol, each written over the sheet writer
// in the order the protocol prints them.
#pragma once

#include "protocol/ProtocolContent.h"
#include "protocol/SectionRows.h"
#include "protocol_oo/CalcSheetWriter.h"

namespace korvald::protocol::oo {

void writeTitleBlock(CalcSheetWriter& writer);
// The device's setup, the conclusion (under the device lines, or under the
// title without them), label, status and the protocol's settings.
void writeSettingsSection(CalcSheetWriter& writer, const ConclusionContent& conclusion);
// True when the section drew its bar chart.
bool writeExcursionSection(CalcSheetWriter& writer, const ExcursionContent& excursions);
void writeHistogramSection(CalcSheetWriter& writer, const HistogramContent& histogram,
                           bool excursionChartDrawn);
void writeGraphSection(CalcSheetWriter& writer, const GraphContent& graph);

}  // namespace korvald::protocol::oo
