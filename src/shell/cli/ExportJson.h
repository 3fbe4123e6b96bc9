// The "export" section of `korvald inspect`.
#pragma once

#include <nlohmann/json.hpp>

#include "export/LoggerExport.h"

namespace korvald::cli {

nlohmann::ordered_json exportJson(const LoggerExport& loaded);

}  // namespace korvald::cli
