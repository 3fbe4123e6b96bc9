/*
 * Reads and writes a table's border lines through its single TableBorder struct property. Each
 * side getter reads the whole struct and picks one line. Each side setter writes a struct in which
 * only that side is flagged valid. SetAll writes every line at once from one line value and a
 * choice of inner lines. Lines are converted with FromOfficeBorderLine and ToOfficeBorderLine.
 */
#include "uOpenOffice/TOOTableBorder.h"

#include <com/sun/star/table/TableBorder.hpp>

#include "uOpenOffice/detail/Records.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

namespace {

css::table::TableBorder ReadBorder(const OfficeRef& object) {
  css::table::TableBorder border;
  // If the value does not extract as a TableBorder, `>>=` leaves the default-constructed border as
  // it is, and that border is returned.
  ReadProp(object, "TableBorder") >>= border;
  return border;
}

}  // namespace

TOpenBorderLine TOOTableBorder::ReadSide(Side side) {
  const auto border = ReadBorder(FTableBorderObj);
  switch (side) {
    case Side::Left:
      return FromOfficeBorderLine(border.LeftLine);
    case Side::Right:
      return FromOfficeBorderLine(border.RightLine);
    case Side::Top:
      return FromOfficeBorderLine(border.TopLine);
    case Side::Bottom:
      return FromOfficeBorderLine(border.BottomLine);
    case Side::Horizontal:
      return FromOfficeBorderLine(border.HorizontalLine);
    // Vertical breaks out to the shared return below, which also covers any value outside the
    // enum.
    case Side::Vertical:
      break;
  }
  return FromOfficeBorderLine(border.VerticalLine);
}

void TOOTableBorder::WriteSide(Side side, const TOpenBorderLine& value) {
  // Only the side written is marked valid: the office keeps the others.
  css::table::TableBorder border;
  const auto line = ToOfficeBorderLine(value);
  // IsDistanceValid starts false along with the six line flags, so a single-side write never sends
  // the distance.
  border.IsLeftLineValid = border.IsRightLineValid = border.IsTopLineValid =
      border.IsBottomLineValid = border.IsHorizontalLineValid = border.IsVerticalLineValid =
          border.IsDistanceValid = false;
  switch (side) {
    case Side::Left:
      border.LeftLine = line;
      border.IsLeftLineValid = true;
      break;
    case Side::Right:
      border.RightLine = line;
      border.IsRightLineValid = true;
      break;
    case Side::Top:
      border.TopLine = line;
      border.IsTopLineValid = true;
      break;
    case Side::Bottom:
      border.BottomLine = line;
      border.IsBottomLineValid = true;
      break;
    case Side::Horizontal:
      border.HorizontalLine = line;
      border.IsHorizontalLineValid = true;
      break;
    case Side::Vertical:
      border.VerticalLine = line;
      border.IsVerticalLineValid = true;
      break;
  }
  WriteProp(FTableBorderObj, "TableBorder", Any(border));
}

TOpenBorderLine TOOTableBorder::Left() { return ReadSide(Side::Left); }
void TOOTableBorder::Left(const TOpenBorderLine& value) { WriteSide(Side::Left, value); }
TOpenBorderLine TOOTableBorder::Right() { return ReadSide(Side::Right); }
void TOOTableBorder::Right(const TOpenBorderLine& value) { WriteSide(Side::Right, value); }
TOpenBorderLine TOOTableBorder::Top() { return ReadSide(Side::Top); }
void TOOTableBorder::Top(const TOpenBorderLine& value) { WriteSide(Side::Top, value); }
TOpenBorderLine TOOTableBorder::Bottom() { return ReadSide(Side::Bottom); }
void TOOTableBorder::Bottom(const TOpenBorderLine& value) { WriteSide(Side::Bottom, value); }
TOpenBorderLine TOOTableBorder::Horizontal() { return ReadSide(Side::Horizontal); }
void TOOTableBorder::Horizontal(const TOpenBorderLine& value) {
  WriteSide(Side::Horizontal, value);
}
TOpenBorderLine TOOTableBorder::Vertical() { return ReadSide(Side::Vertical); }
void TOOTableBorder::Vertical(const TOpenBorderLine& value) { WriteSide(Side::Vertical, value); }

void TOOTableBorder::SetAll(const TOpenBorderLine& Value, TOpenTB Lines) {
  // none is a default-constructed BorderLine, and it is used for every line that is not chosen.
  const css::table::BorderLine none;
  const auto line = ToOfficeBorderLine(Value);
  // Any Lines value other than otbNone draws the four outer lines.
  const auto outer = Lines == otbNone ? none : line;
  // Example: otbOuterVert gives the outer lines and the vertical inner line, while the horizontal
  // inner line gets none.
  const bool horizontal = Lines == otbOuterHori || Lines == otbOuterHoriVert;
  const bool vertical = Lines == otbOuterVert || Lines == otbOuterHoriVert;
  css::table::TableBorder border;
  border.LeftLine = border.RightLine = border.TopLine = border.BottomLine = outer;
  border.HorizontalLine = horizontal ? line : none;
  border.VerticalLine = vertical ? line : none;
  // All six lines are flagged valid, so lines that are not chosen are overwritten with none rather
  // than kept. The distance stays out of the write.
  border.IsLeftLineValid = border.IsRightLineValid = border.IsTopLineValid =
      border.IsBottomLineValid = border.IsHorizontalLineValid = border.IsVerticalLineValid = true;
  border.IsDistanceValid = false;
  WriteProp(FTableBorderObj, "TableBorder", Any(border));
}

}  // namespace uoo
