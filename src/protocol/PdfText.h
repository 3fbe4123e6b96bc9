// The text of each page of a PDF protocol, as a reader extracts it, for
// comparing a PDF copy with the protocol it should show.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/PrintedCells.h"

namespace korvald::protocol {

// One text per page, lines ended by "\n". Throws ContentReadError for what
// is no readable PDF or has more pages than any protocol.
std::vector<std::string> readPdfPageTexts(std::string_view pdf);

// The first page whose lines differ, with the first differing line
// ("стр. 2: напечатано …; по выгрузке …"); none when the pages are alike.
std::optional<std::string> firstPageDifference(const std::vector<std::string>& printed,
                                               const std::vector<std::string>& expected);

}  // namespace korvald::protocol
