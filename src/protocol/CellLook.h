// How a protocol cell or range looks, for either generator's sheet writer.
#pragma once

namespace korvald::protocol {

// Properties left at their defaults are not applied: the cell keeps the
// sheet's own. Designated initialisers name what a look sets.
struct CellLook {
  int size = 10;  // points; 0 leaves the size as it is
  bool bold = false;
  bool centred = false;
  bool bordered = false;       // a thin line around every cell
  const char* font = nullptr;  // a font name, or the sheet's font
  bool shrinkToFit = false;    // a text wider than its cell is drawn smaller, inside it
};

// The font of page headers and title lines.
inline constexpr const char* kNarrowFont = "Arial Narrow";

}  // namespace korvald::protocol
