#pragma once

// Records and enumerations of the spreadsheet range operations. Enumerators
// travel to the office as their ordinals, equal in order to the office's own.

#include <cstdint>
#include <string>
#include <vector>

namespace uoo {

// Cell insert mode.
enum class TOpenIM { oimNone = 0, oimDown = 1, oimRight = 2, oimRows = 3, oimColumns = 4 };
using enum TOpenIM;

// Cell delete mode.
enum class TOpenDM { odmNone = 0, odmUp = 1, odmLeft = 2, odmRows = 3, odmColumns = 4 };
using enum TOpenDM;

// Fill direction, fill mode and fill date mode of a series.
enum class TOpenFD { ofdToBottom = 0, ofdToRight = 1, ofdToTop = 2, ofdToLeft = 3 };
using enum TOpenFD;
enum class TOpenFM { ofmSimple = 0, ofmLinear = 1, ofmGrowth = 2, ofmDate = 3, ofmAuto = 4 };
using enum TOpenFM;
enum class TOpenFDM { ofdmDay = 0, ofdmWeekday = 1, ofdmMonth = 2, ofdmYear = 3 };
using enum TOpenFDM;

// Table sort field type.
enum class TOpenSR { osrAuto = 0, osrNumeric = 1, osrAlphaNumeric = 2 };
using enum TOpenSR;

// One sort key: FieldNum is the zero-based column (or row) within the range.
struct TOpenSortField {
  std::int32_t FieldNum = 0;
  bool IsAscending = true;
  bool IsCaseSensitive = false;
  TOpenSR FieldType = osrAuto;
};
using TOpenSortFields = std::vector<TOpenSortField>;

// The A1 name of a zero-based column and row: column 0, row 0 is "A1",
// column 26 is "AA", column 701 "ZZ", column 702 "AAA".
std::string MakeCellName(std::int32_t Col, std::int32_t Row);

}  // namespace uoo
