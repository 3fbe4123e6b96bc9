// The window's options as tests of exports made in memory start from: a graph
// window within one day and the correction a·t + b, everything else as the
// window starts.
#pragma once

#include <string>

#include "report/ReportOptions.h"

namespace korvald::testing {

// The window from `from` to `to` ("hh:mm") on `date` ("dd.mm.yyyy"), as the
// date and time choosers hold it.
inline ReportOptions windowOnOneDay(const std::string& date, const std::string& from,
                                    const std::string& to, const std::string& coefA = "1",
                                    const std::string& coefB = "0") {
  ReportOptions o;
  o.coefA = coefA;
  o.coefB = coefB;
  o.windowStartDate = o.windowEndDate = date;
  o.windowStartHour = from.substr(0, 2);
  o.windowStartMinute = from.substr(3, 2);
  o.windowEndHour = to.substr(0, 2);
  o.windowEndMinute = to.substr(3, 2);
  return o;
}

}  // namespace korvald::testing
