/*
 * Converts the layer's border, shadow, gradient and range records to the office's structs and
 * back. Border and shadow colours go through SwapColorBytes in both directions, while gradient
 * colours are copied as they are. Widths, angles and the sheet number are narrowed to sal_Int16 on
 * the way to the office. Readers that take an Any start from a default-constructed struct, so an
 * Any that holds another type reads back as the struct's defaults.
 */
#pragma once

// The layer's records as the office's structs, colours converted where the
// record keeps the application's colour form.

#include <com/sun/star/awt/Gradient.hpp>
#include <com/sun/star/table/BorderLine.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/table/ShadowFormat.hpp>

#include "uOpenOffice/OpenTypes.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo::detail {

// A double line without a gap between its two lines looks like one line as
// wide as both; the office drops such a line altogether (the protocol's thin
// border, inner 1, outer 1, distance 0, would vanish), so it goes as that one line.
inline css::table::BorderLine ToOfficeBorderLine(const TOpenBorderLine& line) {
  css::table::BorderLine office;
  office.Color = SwapColorBytes(line.Color);
  // A line with no inner width is a single line and passes unchanged, whatever its distance.
  const bool gaplessDouble = line.InnerLineWidth > 0 && line.LineDistance == 0;
  office.InnerLineWidth = static_cast<sal_Int16>(gaplessDouble ? 0 : line.InnerLineWidth);
  // Inner 20, outer 30, distance 0 goes as inner 0, outer 50; with distance 5 all three widths
  // pass unchanged.
  office.OuterLineWidth = static_cast<sal_Int16>(
      gaplessDouble ? line.InnerLineWidth + line.OuterLineWidth : line.OuterLineWidth);
  office.LineDistance = static_cast<sal_Int16>(line.LineDistance);
  return office;
}

inline TOpenBorderLine FromOfficeBorderLine(const css::table::BorderLine& office) {
  // Reading back does not undo that merge: a gapless double line sent to the office comes back as
  // one outer line.
  return {SwapColorBytes(office.Color), office.InnerLineWidth, office.OuterLineWidth,
          office.LineDistance};
}

inline Any ToOfficeShadow(const TOpenShadowFormat& shadow) {
  css::table::ShadowFormat office;
  // The location passes by its numeric value, so TOpenSF and ShadowLocation must list their values
  // in the same order.
  office.Location = static_cast<css::table::ShadowLocation>(shadow.Location);
  office.ShadowWidth = static_cast<sal_Int16>(shadow.ShadowWidth);
  office.IsTransparent = shadow.IsTransparent;
  office.Color = SwapColorBytes(shadow.Color);
  return Any(office);
}

inline TOpenShadowFormat FromOfficeShadow(const Any& value) {
  css::table::ShadowFormat office;
  // When the any holds no ShadowFormat the extraction fails and the default struct is returned.
  value >>= office;
  return {static_cast<TOpenSF>(office.Location), office.ShadowWidth,
          static_cast<bool>(office.IsTransparent), SwapColorBytes(office.Color)};
}

inline Any ToOfficeGradient(const TOpenGradient& g) {
  css::awt::Gradient office;
  office.Style = static_cast<css::awt::GradientStyle>(g.Style);
  // Unlike border and shadow colours, gradient colours are not byte-swapped.
  office.StartColor = g.StartColor;
  office.EndColor = g.EndColor;
  office.Angle = static_cast<sal_Int16>(g.Angle);
  office.Border = static_cast<sal_Int16>(g.Border);
  office.XOffset = static_cast<sal_Int16>(g.XOffset);
  office.YOffset = static_cast<sal_Int16>(g.YOffset);
  office.StartIntensity = static_cast<sal_Int16>(g.StartIntensity);
  office.EndIntensity = static_cast<sal_Int16>(g.EndIntensity);
  office.StepCount = static_cast<sal_Int16>(g.StepCount);
  return Any(office);
}

inline TOpenGradient FromOfficeGradient(const Any& value) {
  css::awt::Gradient o;
  value >>= o;
  return {static_cast<TOpenSGS>(o.Style),
          o.StartColor,
          o.EndColor,
          o.Angle,
          o.Border,
          o.XOffset,
          o.YOffset,
          o.StartIntensity,
          o.EndIntensity,
          o.StepCount};
}

inline css::table::CellRangeAddress ToOfficeRangeAddress(const TOpenRangeAddress& a) {
  css::table::CellRangeAddress office;
  // Only the sheet is narrowed to 16 bits; columns and rows are copied without a cast.
  office.Sheet = static_cast<sal_Int16>(a.Sheet);
  office.StartColumn = a.StartColumn;
  office.StartRow = a.StartRow;
  office.EndColumn = a.EndColumn;
  office.EndRow = a.EndRow;
  return office;
}

inline TOpenRangeAddress FromOfficeRangeAddress(const css::table::CellRangeAddress& o) {
  return {o.Sheet, o.StartColumn, o.StartRow, o.EndColumn, o.EndRow};
}

}  // namespace uoo::detail
