/*
 * Wraps spreadsheet cells and ranges. TOOBaseCell holds the office cell object and hands out font,
 * paragraph and border wrappers, pointing them at that object on each access. TOOCalcBaseCell adds
 * the parent sheet and document, set together by Aim, along with merging, colours, alignment and
 * replacement. TOOCalcCell reads and writes one cell's text, number, formula and geometry.
 * TOOCalcCellRange moves whole two-dimensional value and formula arrays. ToAutomationDate turns a
 * local time into the serial day number that cells store.
 */
#include "uOpenOffice/TOOCalcCells.h"

#include <com/sun/star/awt/Point.hpp>
#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XCellRangeFormula.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/CellHoriJustify.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/util/XMergeable.hpp>

#include "uOpenOffice/detail/CellArrays.h"
#include "uOpenOffice/detail/Records.h"
#include "uOpenOffice/detail/Replace.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

void TOOBaseCell::ClearReferences() {
  FCellObj.Clear();
  FFont.ClearReferences();
  FPara.ClearReferences();
  FBorder.ClearReferences();
}

// The wrapper is targeted again on every call, so it follows the cell most recently aimed.
TOOCharProperties& TOOBaseCell::Font() {
  FFont.Target(FCellObj);
  return FFont;
}

TOOParaProperties& TOOBaseCell::Para() {
  FPara.Target(FCellObj);
  return FPara;
}

TOOBorder& TOOBaseCell::Border() {
  FBorder.Target(FCellObj);
  return FBorder;
}

std::int32_t TOOBaseCell::Format() { return ToInt(ReadProp(FCellObj, "NumberFormat")); }

void TOOBaseCell::Format(std::int32_t value) {
  WriteProp(FCellObj, "NumberFormat", Any(static_cast<sal_Int32>(value)));
}

void TOOCalcBaseCell::ClearReferences() {
  TOOBaseCell::ClearReferences();
  FDocument.Clear();
  FParentSheetObj.Clear();
}

// Only stores the three references. The sheet must be set before ReplaceAll, which builds its
// descriptor from it.
void TOOCalcBaseCell::Aim(const OfficeRef& object, const OfficeRef& sheet,
                          const OfficeRef& document) {
  FCellObj = object;
  FParentSheetObj = sheet;
  FDocument = document;
}

bool TOOCalcBaseCell::Merge() {
  return Call(
      [&] { return static_cast<bool>(As<css::util::XMergeable>(FCellObj)->getIsMerged()); });
}

void TOOCalcBaseCell::Merge(bool value) {
  Call([&] { As<css::util::XMergeable>(FCellObj)->merge(value); });
}

TColor TOOCalcBaseCell::BackColor() {
  // The same byte swap is used on reading and on writing, so a colour written and read back is
  // unchanged.
  return SwapColorBytes(ToInt(ReadProp(FCellObj, "CellBackColor")));
}

void TOOCalcBaseCell::BackColor(TColor value) {
  WriteProp(FCellObj, "CellBackColor", Any(static_cast<sal_Int32>(SwapColorBytes(value))));
}

bool TOOCalcBaseCell::BackColorTransparent() {
  return ToBool(ReadProp(FCellObj, "IsCellBackgroundTransparent"));
}

void TOOCalcBaseCell::BackColorTransparent(bool value) {
  WriteProp(FCellObj, "IsCellBackgroundTransparent", Any(value));
}

void TOOCalcBaseCell::Rotate(std::int32_t value) {
  WriteProp(FCellObj, "RotateAngle", Any(static_cast<sal_Int32>(value)));
}

void TOOCalcBaseCell::HoriAlignment(TOpenHA value) {
  // HoriJustify is sent as an enum-typed value built from the ordinal, while VertJustify is sent
  // as a plain 32-bit integer.
  WriteProp(FCellObj, "HoriJustify", EnumAny<css::table::CellHoriJustify>(static_cast<int>(value)));
}

void TOOCalcBaseCell::VertAlignment(TOpenVA value) {
  WriteProp(FCellObj, "VertJustify", Any(static_cast<sal_Int32>(value)));
}

void TOOCalcBaseCell::TextWrap(bool value) { WriteProp(FCellObj, "IsTextWrapped", Any(value)); }

TOpenRangeAddress TOOCalcBaseCell::Address() {
  return Call([&] {
    return FromOfficeRangeAddress(
        As<css::sheet::XCellRangeAddressable>(FCellObj)->getRangeAddress());
  });
}

void TOOCalcBaseCell::ReplaceAll(const std::string& SearchString, const std::string& ReplaceString,
                                 TOpenRP Param) {
  Call([&] {
    // The descriptor comes from the parent sheet but is applied only to this cell or range.
    auto descriptor = MakeReplaceDescriptor(FParentSheetObj, SearchString, ReplaceString, Param);
    As<css::util::XReplaceable>(FCellObj)->replaceAll(descriptor);
  });
}

std::string TOOCalcCell::AsText() {
  return Call([&] { return S(As<css::text::XTextRange>(FCellObj)->getString()); });
}

void TOOCalcCell::AsText(const std::string& value) {
  Call([&] { As<css::text::XTextRange>(FCellObj)->setString(U(value)); });
}

double TOOCalcCell::AsNumber() {
  return Call([&] { return As<css::table::XCell>(FCellObj)->getValue(); });
}

void TOOCalcCell::AsNumber(double value) {
  Call([&] { As<css::table::XCell>(FCellObj)->setValue(value); });
}

// A date is the cell's plain number, so AsDate and AsNumber read and write the same value.
double TOOCalcCell::AsDate() { return AsNumber(); }

void TOOCalcCell::AsDate(double value) { AsNumber(value); }

void TOOCalcCell::AsDate(std::chrono::local_time<std::chrono::seconds> value) {
  AsNumber(ToAutomationDate(value));
}

std::string TOOCalcCell::AsFormula() {
  return Call([&] { return S(As<css::table::XCell>(FCellObj)->getFormula()); });
}

void TOOCalcCell::AsFormula(const std::string& value) {
  Call([&] { As<css::table::XCell>(FCellObj)->setFormula(U(value)); });
}

TOpenDT TOOCalcCell::DataType() {
  // Casts the office content-type ordinal directly, so TOpenDT must list its values in the
  // office's order.
  return Call([&] { return static_cast<TOpenDT>(As<css::table::XCell>(FCellObj)->getType()); });
}

std::int32_t TOOCalcCell::Left() {
  css::awt::Point point;
  // Not wrapped in Call. If the value cannot be extracted, the default-constructed point stays,
  // and the result is 0.
  ReadProp(FCellObj, "Position") >>= point;
  return point.X;
}

std::int32_t TOOCalcCell::Top() {
  css::awt::Point point;
  ReadProp(FCellObj, "Position") >>= point;
  return point.Y;
}

std::int32_t TOOCalcCell::Width() {
  css::awt::Size size;
  ReadProp(FCellObj, "Size") >>= size;
  return size.Width;
}

std::int32_t TOOCalcCell::Height() {
  css::awt::Size size;
  ReadProp(FCellObj, "Size") >>= size;
  return size.Height;
}

TOpenRect TOOCalcCell::Box() {
  return Call([&] {
    // Both properties are read in one call, and the values come back in the order of the names;
    // "Position" sorts before "Size", as the multi-property interface expects.
    Sequence<rtl::OUString> names(2);
    names.getArray()[0] = U("Position");
    names.getArray()[1] = U("Size");
    const auto values = As<css::beans::XMultiPropertySet>(FCellObj)->getPropertyValues(names);
    css::awt::Point point;
    css::awt::Size size;
    values[0] >>= point;
    values[1] >>= size;
    return MakeOpenRect(point.X, point.Y, size.Width, size.Height);
  });
}

TOpenCellArray TOOCalcCellRange::AsArray() {
  return Call([&] {
    return detail::FromDataArray(As<css::sheet::XCellRangeData>(FCellObj)->getDataArray());
  });
}

void TOOCalcCellRange::AsArray(const TOpenCellArray& value) {
  Call([&] { As<css::sheet::XCellRangeData>(FCellObj)->setDataArray(detail::ToDataArray(value)); });
}

TOpenFormulaArray TOOCalcCellRange::AsFormulaArray() {
  return Call([&] {
    const auto rows = As<css::sheet::XCellRangeFormula>(FCellObj)->getFormulaArray();
    TOpenFormulaArray result;
    // Each inner sequence is one row, so the result is a list of rows of formula texts.
    for (const auto& row : rows) {
      auto& line = result.emplace_back();
      for (const auto& formula : row) line.push_back(S(formula));
    }
    return result;
  });
}

void TOOCalcCellRange::AsFormulaArray(const TOpenFormulaArray& value) {
  Call([&] {
    // The outer sequence has one entry per row, and each row is sized to its own line, so rows are
    // passed as given.
    Sequence<Sequence<rtl::OUString>> rows(static_cast<sal_Int32>(value.size()));
    auto* row = rows.getArray();
    for (const auto& line : value) {
      Sequence<rtl::OUString> formulas(static_cast<sal_Int32>(line.size()));
      auto* formula = formulas.getArray();
      for (const auto& text : line) *formula++ = U(text);
      *row++ = formulas;
    }
    As<css::sheet::XCellRangeFormula>(FCellObj)->setFormulaArray(rows);
  });
}

double ToAutomationDate(std::chrono::local_time<std::chrono::seconds> value) {
  using namespace std::chrono;
  // Day zero is 1899-12-30, so 1900-01-01 00:00 gives 2.0 and noon on that day adds 43200/86400
  // for 2.5. Earlier times give negative numbers.
  constexpr auto epoch = local_days{year{1899} / December / 30};
  const auto since = value - epoch;
  return static_cast<double>(since.count()) / 86400.0;
}

}  // namespace uoo
