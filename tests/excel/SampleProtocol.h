// A workbook laid out the way the protocol generator drives the layer: title
// block, page headers, tables, a chart data sheet and three charts.
#pragma once

#include <string>

#include "excel/Application.h"

namespace korvald::excel::testing {

// Places a chart as the generator does: a chart sheet after worksheet 2,
// moved onto worksheet 1 ("Лист1", else "Sheet1") and framed over the 18
// rows from `anchorRow`.
Chart& placeChart(Application& app, const std::string& name, int type, const std::string& source,
                  int anchorRow, double width);

// Adds a workbook whose first sheet prints on two manual pages, with a
// number, a percentage and a fixed-decimal value in B1:B3 and a pie chart
// over them; its second sheet holds chart data that is never printed.
// Returns the first sheet.
Worksheet& writeTwoPagePrintout(Application& app);

// Adds the workbook and writes everything; `samples` rows of graph data.
Workbook& writeSampleProtocol(Application& app, int samples);

}  // namespace korvald::excel::testing
