// The window's options for a loaded export as the generators' tests and
// benches start from: the whole graph window, the export's coefficients, the
// histogram from -40 to 85, nothing opened and no PDF copy.
#pragma once

#include <filesystem>

#include "export/LoggerExport.h"
#include "report/ReportOptions.h"

namespace korvald::testing {

inline ReportOptions wholeWindowOptions(const LoggerExport& loaded,
                                        const std::filesystem::path& folder) {
  ReportOptions o;
  o.outputDirectory = folder.string();
  o.openWhenDone = false;
  o.pdfCopy = false;
  o.coefA = loaded.coefficientA;
  o.coefB = loaded.coefficientB;
  o.rangeFrom = "-40";
  o.rangeTo = "85";
  o.windowStartDate = loaded.firstSampleDate;
  o.windowStartHour = loaded.firstSampleHour;
  o.windowStartMinute = loaded.firstSampleMinute;
  o.windowEndDate = loaded.lastSampleDate;
  o.windowEndHour = loaded.lastSampleHour;
  o.windowEndMinute = loaded.lastSampleMinute;
  return o;
}

}  // namespace korvald::testing
