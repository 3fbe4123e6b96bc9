// The "options" section of `korvald inspect`.
#pragma once

#include <nlohmann/json.hpp>

#include "report/ChartOptions.h"
#include "report/ReportOptions.h"

namespace korvald::cli {

nlohmann::ordered_json optionsJson(const ReportOptions& options, const ChartOptions& chart);

}  // namespace korvald::cli
