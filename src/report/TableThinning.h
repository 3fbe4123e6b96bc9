// The step of the printed table, for thinSeries and graphSeries.
#pragma once

#include <cstddef>
#include <string_view>

namespace korvald::report {

// `sampleStep` read as a whole number. A step below 1 would never advance:
// it is refused with ReportError.
size_t tableStep(std::string_view sampleStep);

}  // namespace korvald::report
