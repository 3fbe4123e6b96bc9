/*
 * Wraps the styles of a document's "PageStyles" family. TOOPageStyle reads and writes style
 * properties by office name through Read and Write on FStyleObj, with helpers for border lines,
 * shadows and byte-swapped colours. TOOCalcPageStyle adds spreadsheet print and scaling settings.
 * The collection classes fetch the family from the document on every call. TOOCalcPageStyles hands
 * out one FStyle member that each lookup re-points, so earlier references follow the latest
 * lookup. Styles that are not user-defined are refused by rename and both deletes.
 */
#include "uOpenOffice/TOOPageStyles.h"

#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameContainer.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/style/PageStyleLayout.hpp>
#include <com/sun/star/style/XStyle.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>

#include "uOpenOffice/OfficeError.h"
#include "uOpenOffice/detail/Records.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

// Drops the document, style and property-set references, then those held by the border and margin
// helpers.
void TOOPageStyle::ClearReferences() {
  FDocument.Clear();
  FStyleObj.Clear();
  FStyleProperties.Clear();
  FBorder.ClearReferences();
  FMargin.ClearReferences();
}

// Every property access of the style passes through Write and Read, both on FStyleObj.
// FStyleProperties is not used by them.
void TOOPageStyle::Write(std::string_view name, const Any& value) {
  WriteProp(FStyleObj, name, value);
}

Any TOOPageStyle::Read(std::string_view name) { return ReadProp(FStyleObj, name); }

// If the property holds no BorderLine, the extraction leaves line default-constructed, so an
// all-zero line is what gets converted.
TOpenBorderLine TOOPageStyle::ReadLine(std::string_view name) {
  css::table::BorderLine line;
  Read(name) >>= line;
  return FromOfficeBorderLine(line);
}

void TOOPageStyle::WriteLine(std::string_view name, const TOpenBorderLine& value) {
  Write(name, Any(ToOfficeBorderLine(value)));
}

// Re-targeted on each call because TOOCalcPageStyles may have re-pointed FStyleObj since the last
// one. The same member is returned each time.
TOOMargin& TOOPageStyle::Margin() {
  FMargin.Target(FStyleObj);
  return FMargin;
}

TOOHeaderBorderDistance& TOOPageStyle::Border() {
  FBorder.Target(FStyleObj);
  return FBorder;
}

std::string TOOPageStyle::Name() {
  return Call([&] { return S(As<css::container::XNamed>(FStyleObj)->getName()); });
}

// Default styles are refused before setName, with the same message DeleteByName and DeleteByIndex
// use. The check and the rename run inside one Call.
void TOOPageStyle::Name(const std::string& value) {
  Call([&] {
    auto style = As<css::style::XStyle>(FStyleObj);
    if (!style->isUserDefined())
      throw LayerCheckError("Specified page style is the default style.");
    style->setName(U(value));
  });
}

// False marks a default style, which Name and both delete methods refuse.
bool TOOPageStyle::IsUserDefined() {
  return Call(
      [&] { return static_cast<bool>(As<css::style::XStyle>(FStyleObj)->isUserDefined()); });
}

bool TOOPageStyle::IsInUse() {
  return Call([&] { return static_cast<bool>(As<css::style::XStyle>(FStyleObj)->isInUse()); });
}

// Width and Height are both read before either is written, so the swap uses the old pair: a 21000
// by 29700 portrait page becomes 29700 by 21000. Asking for the orientation already set returns at
// once, so calling it twice with true does not swap back.
void TOOPageStyle::Landscape(bool value) {
  if (ToBool(Read("IsLandscape")) == value) return;
  const Any width = Read("Width");
  const Any height = Read("Height");
  Write("Width", height);
  Write("Height", width);
  Write("IsLandscape", Any(value));
}

// A failed extraction leaves size at 0 by 0. The setter writes the pair as one awt Size.
TOpenSize TOOPageStyle::Size() {
  css::awt::Size size;
  Read("Size") >>= size;
  return {size.Width, size.Height};
}

void TOOPageStyle::Size(const TOpenSize& value) {
  Write("Size", Any(css::awt::Size(value.Width, value.Height)));
}

// The eight header and footer border lines share ReadLine and WriteLine. Only the property name
// differs.
TOpenBorderLine TOOPageStyle::HeaderLeftBorder() { return ReadLine("HeaderLeftBorder"); }
void TOOPageStyle::HeaderLeftBorder(const TOpenBorderLine& value) {
  WriteLine("HeaderLeftBorder", value);
}
TOpenBorderLine TOOPageStyle::HeaderRightBorder() { return ReadLine("HeaderRightBorder"); }
void TOOPageStyle::HeaderRightBorder(const TOpenBorderLine& value) {
  WriteLine("HeaderRightBorder", value);
}
TOpenBorderLine TOOPageStyle::HeaderTopBorder() { return ReadLine("HeaderTopBorder"); }
void TOOPageStyle::HeaderTopBorder(const TOpenBorderLine& value) {
  WriteLine("HeaderTopBorder", value);
}
TOpenBorderLine TOOPageStyle::HeaderBottomBorder() { return ReadLine("HeaderBottomBorder"); }
void TOOPageStyle::HeaderBottomBorder(const TOpenBorderLine& value) {
  WriteLine("HeaderBottomBorder", value);
}
TOpenBorderLine TOOPageStyle::FooterLeftBorder() { return ReadLine("FooterLeftBorder"); }
void TOOPageStyle::FooterLeftBorder(const TOpenBorderLine& value) {
  WriteLine("FooterLeftBorder", value);
}
TOpenBorderLine TOOPageStyle::FooterRightBorder() { return ReadLine("FooterRightBorder"); }
void TOOPageStyle::FooterRightBorder(const TOpenBorderLine& value) {
  WriteLine("FooterRightBorder", value);
}
TOpenBorderLine TOOPageStyle::FooterTopBorder() { return ReadLine("FooterTopBorder"); }
void TOOPageStyle::FooterTopBorder(const TOpenBorderLine& value) {
  WriteLine("FooterTopBorder", value);
}
TOpenBorderLine TOOPageStyle::FooterBottomBorder() { return ReadLine("FooterBottomBorder"); }
void TOOPageStyle::FooterBottomBorder(const TOpenBorderLine& value) {
  WriteLine("FooterBottomBorder", value);
}
// Page, header and footer shadows all go through FromOfficeShadow and ToOfficeShadow.
TOpenShadowFormat TOOPageStyle::ShadowFormat() { return FromOfficeShadow(Read("ShadowFormat")); }
void TOOPageStyle::ShadowFormat(const TOpenShadowFormat& value) {
  Write("ShadowFormat", ToOfficeShadow(value));
}
TOpenShadowFormat TOOPageStyle::HeaderShadowFormat() {
  return FromOfficeShadow(Read("HeaderShadowFormat"));
}
void TOOPageStyle::HeaderShadowFormat(const TOpenShadowFormat& value) {
  Write("HeaderShadowFormat", ToOfficeShadow(value));
}
TOpenShadowFormat TOOPageStyle::FooterShadowFormat() {
  return FromOfficeShadow(Read("FooterShadowFormat"));
}
void TOOPageStyle::FooterShadowFormat(const TOpenShadowFormat& value) {
  Write("FooterShadowFormat", ToOfficeShadow(value));
}

// Unlike Landscape, writing Width or Height alone does not touch IsLandscape, so the flag can
// disagree with the stored size.
std::int32_t TOOPageStyle::Width() { return ToInt(Read("Width")); }
void TOOPageStyle::Width(std::int32_t value) { Write("Width", Any(static_cast<sal_Int32>(value))); }
std::int32_t TOOPageStyle::Height() { return ToInt(Read("Height")); }
void TOOPageStyle::Height(std::int32_t value) {
  Write("Height", Any(static_cast<sal_Int32>(value)));
}
bool TOOPageStyle::HeaderIsOn() { return ToBool(Read("HeaderIsOn")); }
void TOOPageStyle::HeaderIsOn(bool value) { Write("HeaderIsOn", Any(value)); }
bool TOOPageStyle::FooterIsOn() { return ToBool(Read("FooterIsOn")); }
void TOOPageStyle::FooterIsOn(bool value) { Write("FooterIsOn", Any(value)); }
// Colours are byte-swapped by SwapColorBytes on read and on write. The header and footer colours
// below do the same.
std::int32_t TOOPageStyle::BackColor() { return SwapColorBytes(ToInt(Read("BackColor"))); }
void TOOPageStyle::BackColor(std::int32_t value) {
  Write("BackColor", Any(static_cast<sal_Int32>(SwapColorBytes(value))));
}
bool TOOPageStyle::BackColorTransparent() { return ToBool(Read("BackTransparent")); }
void TOOPageStyle::BackColorTransparent(bool value) { Write("BackTransparent", Any(value)); }
// Read as a plain integer but written as a PageStyleLayout enum, with no range check on value.
std::int32_t TOOPageStyle::PageStyleLayout() { return ToInt(Read("PageStyleLayout")); }
void TOOPageStyle::PageStyleLayout(std::int32_t value) {
  Write("PageStyleLayout", EnumAny<css::style::PageStyleLayout>(value));
}
// Lengths here and below are read through ToInt and written as 32-bit integers.
std::int32_t TOOPageStyle::Distance() { return ToInt(Read("Distance")); }
void TOOPageStyle::Distance(std::int32_t value) {
  Write("Distance", Any(static_cast<sal_Int32>(value)));
}
std::int32_t TOOPageStyle::HeaderBackColor() {
  return SwapColorBytes(ToInt(Read("HeaderBackColor")));
}
void TOOPageStyle::HeaderBackColor(std::int32_t value) {
  Write("HeaderBackColor", Any(static_cast<sal_Int32>(SwapColorBytes(value))));
}
bool TOOPageStyle::HeaderBackColorTransparent() { return ToBool(Read("HeaderBackTransparent")); }
void TOOPageStyle::HeaderBackColorTransparent(bool value) {
  Write("HeaderBackTransparent", Any(value));
}
// The header margins and distances share one pattern; only the property name changes.
std::int32_t TOOPageStyle::HeaderLeftMargin() { return ToInt(Read("HeaderLeftMargin")); }
void TOOPageStyle::HeaderLeftMargin(std::int32_t value) {
  Write("HeaderLeftMargin", Any(static_cast<sal_Int32>(value)));
}
std::int32_t TOOPageStyle::HeaderRightMargin() { return ToInt(Read("HeaderRightMargin")); }
void TOOPageStyle::HeaderRightMargin(std::int32_t value) {
  Write("HeaderRightMargin", Any(static_cast<sal_Int32>(value)));
}
std::int32_t TOOPageStyle::HeaderLeftDistance() { return ToInt(Read("HeaderLeftDistance")); }
void TOOPageStyle::HeaderLeftDistance(std::int32_t value) {
  Write("HeaderLeftDistance", Any(static_cast<sal_Int32>(value)));
}
std::int32_t TOOPageStyle::HeaderRightDistance() { return ToInt(Read("HeaderRightDistance")); }
void TOOPageStyle::HeaderRightDistance(std::int32_t value) {
  Write("HeaderRightDistance", Any(static_cast<sal_Int32>(value)));
}
std::int32_t TOOPageStyle::HeaderTopDistance() { return ToInt(Read("HeaderTopDistance")); }
void TOOPageStyle::HeaderTopDistance(std::int32_t value) {
  Write("HeaderTopDistance", Any(static_cast<sal_Int32>(value)));
}
std::int32_t TOOPageStyle::HeaderBottomDistance() { return ToInt(Read("HeaderBottomDistance")); }
void TOOPageStyle::HeaderBottomDistance(std::int32_t value) {
  Write("HeaderBottomDistance", Any(static_cast<sal_Int32>(value)));
}
std::int32_t TOOPageStyle::HeaderDistance() { return ToInt(Read("HeaderDistance")); }
void TOOPageStyle::HeaderDistance(std::int32_t value) {
  Write("HeaderDistance", Any(static_cast<sal_Int32>(value)));
}
std::int32_t TOOPageStyle::HeaderBodyDistance() { return ToInt(Read("HeaderBodyDistance")); }
void TOOPageStyle::HeaderBodyDistance(std::int32_t value) {
  Write("HeaderBodyDistance", Any(static_cast<sal_Int32>(value)));
}
std::int32_t TOOPageStyle::HeaderHeight() { return ToInt(Read("HeaderHeight")); }
void TOOPageStyle::HeaderHeight(std::int32_t value) {
  Write("HeaderHeight", Any(static_cast<sal_Int32>(value)));
}
// Header flags are passed as Any(bool).
bool TOOPageStyle::HeaderIsDynamicHeight() { return ToBool(Read("HeaderIsDynamicHeight")); }
void TOOPageStyle::HeaderIsDynamicHeight(bool value) { Write("HeaderIsDynamicHeight", Any(value)); }
bool TOOPageStyle::HeaderIsShared() { return ToBool(Read("HeaderIsShared")); }
void TOOPageStyle::HeaderIsShared(bool value) { Write("HeaderIsShared", Any(value)); }
// The footer group mirrors the header group property for property, colour swap included.
std::int32_t TOOPageStyle::FooterBackColor() {
  return SwapColorBytes(ToInt(Read("FooterBackColor")));
}
void TOOPageStyle::FooterBackColor(std::int32_t value) {
  Write("FooterBackColor", Any(static_cast<sal_Int32>(SwapColorBytes(value))));
}
bool TOOPageStyle::FooterBackColorTransparent() { return ToBool(Read("FooterBackTransparent")); }
void TOOPageStyle::FooterBackColorTransparent(bool value) {
  Write("FooterBackTransparent", Any(value));
}
std::int32_t TOOPageStyle::FooterLeftMargin() { return ToInt(Read("FooterLeftMargin")); }
void TOOPageStyle::FooterLeftMargin(std::int32_t value) {
  Write("FooterLeftMargin", Any(static_cast<sal_Int32>(value)));
}
std::int32_t TOOPageStyle::FooterRightMargin() { return ToInt(Read("FooterRightMargin")); }
void TOOPageStyle::FooterRightMargin(std::int32_t value) {
  Write("FooterRightMargin", Any(static_cast<sal_Int32>(value)));
}
std::int32_t TOOPageStyle::FooterLeftDistance() { return ToInt(Read("FooterLeftDistance")); }
void TOOPageStyle::FooterLeftDistance(std::int32_t value) {
  Write("FooterLeftDistance", Any(static_cast<sal_Int32>(value)));
}
std::int32_t TOOPageStyle::FooterRightDistance() { return ToInt(Read("FooterRightDistance")); }
void TOOPageStyle::FooterRightDistance(std::int32_t value) {
  Write("FooterRightDistance", Any(static_cast<sal_Int32>(value)));
}
std::int32_t TOOPageStyle::FooterTopDistance() { return ToInt(Read("FooterTopDistance")); }
void TOOPageStyle::FooterTopDistance(std::int32_t value) {
  Write("FooterTopDistance", Any(static_cast<sal_Int32>(value)));
}
std::int32_t TOOPageStyle::FooterBottomDistance() { return ToInt(Read("FooterBottomDistance")); }
void TOOPageStyle::FooterBottomDistance(std::int32_t value) {
  Write("FooterBottomDistance", Any(static_cast<sal_Int32>(value)));
}
std::int32_t TOOPageStyle::FooterDistance() { return ToInt(Read("FooterDistance")); }
void TOOPageStyle::FooterDistance(std::int32_t value) {
  Write("FooterDistance", Any(static_cast<sal_Int32>(value)));
}
std::int32_t TOOPageStyle::FooterBodyDistance() { return ToInt(Read("FooterBodyDistance")); }
void TOOPageStyle::FooterBodyDistance(std::int32_t value) {
  Write("FooterBodyDistance", Any(static_cast<sal_Int32>(value)));
}
std::int32_t TOOPageStyle::FooterHeight() { return ToInt(Read("FooterHeight")); }
void TOOPageStyle::FooterHeight(std::int32_t value) {
  Write("FooterHeight", Any(static_cast<sal_Int32>(value)));
}
bool TOOPageStyle::FooterIsDynamicHeight() { return ToBool(Read("FooterIsDynamicHeight")); }
void TOOPageStyle::FooterIsDynamicHeight(bool value) { Write("FooterIsDynamicHeight", Any(value)); }
bool TOOPageStyle::FooterIsShared() { return ToBool(Read("FooterIsShared")); }
void TOOPageStyle::FooterIsShared(bool value) { Write("FooterIsShared", Any(value)); }

// Numeric print settings are written as 16-bit integers, so values outside -32768..32767 do not
// survive the cast. Reads still go through ToInt.
std::int32_t TOOCalcPageStyle::PageScale() { return ToInt(Read("PageScale")); }
void TOOCalcPageStyle::PageScale(std::int32_t value) {
  Write("PageScale", Any(static_cast<sal_Int16>(value)));
}
std::int32_t TOOCalcPageStyle::ScaleToPages() { return ToInt(Read("ScaleToPages")); }
void TOOCalcPageStyle::ScaleToPages(std::int32_t value) {
  Write("ScaleToPages", Any(static_cast<sal_Int16>(value)));
}
std::int32_t TOOCalcPageStyle::ScaleToPagesX() { return ToInt(Read("ScaleToPagesX")); }
void TOOCalcPageStyle::ScaleToPagesX(std::int32_t value) {
  Write("ScaleToPagesX", Any(static_cast<sal_Int16>(value)));
}
std::int32_t TOOCalcPageStyle::ScaleToPagesY() { return ToInt(Read("ScaleToPagesY")); }
void TOOCalcPageStyle::ScaleToPagesY(std::int32_t value) {
  Write("ScaleToPagesY", Any(static_cast<sal_Int16>(value)));
}
std::int32_t TOOCalcPageStyle::FirstPageNumber() { return ToInt(Read("FirstPageNumber")); }
void TOOCalcPageStyle::FirstPageNumber(std::int32_t value) {
  Write("FirstPageNumber", Any(static_cast<sal_Int16>(value)));
}
// Boolean print flags, written as Any(bool) and read through ToBool.
bool TOOCalcPageStyle::CenterHorizontally() { return ToBool(Read("CenterHorizontally")); }
void TOOCalcPageStyle::CenterHorizontally(bool value) { Write("CenterHorizontally", Any(value)); }
bool TOOCalcPageStyle::CenterVertically() { return ToBool(Read("CenterVertically")); }
void TOOCalcPageStyle::CenterVertically(bool value) { Write("CenterVertically", Any(value)); }
bool TOOCalcPageStyle::PrintAnnotations() { return ToBool(Read("PrintAnnotations")); }
void TOOCalcPageStyle::PrintAnnotations(bool value) { Write("PrintAnnotations", Any(value)); }
bool TOOCalcPageStyle::PrintGrid() { return ToBool(Read("PrintGrid")); }
void TOOCalcPageStyle::PrintGrid(bool value) { Write("PrintGrid", Any(value)); }
bool TOOCalcPageStyle::PrintHeaders() { return ToBool(Read("PrintHeaders")); }
void TOOCalcPageStyle::PrintHeaders(bool value) { Write("PrintHeaders", Any(value)); }
bool TOOCalcPageStyle::PrintCharts() { return ToBool(Read("PrintCharts")); }
void TOOCalcPageStyle::PrintCharts(bool value) { Write("PrintCharts", Any(value)); }
bool TOOCalcPageStyle::PrintObjects() { return ToBool(Read("PrintObjects")); }
void TOOCalcPageStyle::PrintObjects(bool value) { Write("PrintObjects", Any(value)); }
bool TOOCalcPageStyle::PrintDrawing() { return ToBool(Read("PrintDrawing")); }
void TOOCalcPageStyle::PrintDrawing(bool value) { Write("PrintDrawing", Any(value)); }
bool TOOCalcPageStyle::PrintFormulas() { return ToBool(Read("PrintFormulas")); }
void TOOCalcPageStyle::PrintFormulas(bool value) { Write("PrintFormulas", Any(value)); }
bool TOOCalcPageStyle::PrintZeroValues() { return ToBool(Read("PrintZeroValues")); }
void TOOCalcPageStyle::PrintZeroValues(bool value) { Write("PrintZeroValues", Any(value)); }
bool TOOCalcPageStyle::PrintDownFirst() { return ToBool(Read("PrintDownFirst")); }
void TOOCalcPageStyle::PrintDownFirst(bool value) { Write("PrintDownFirst", Any(value)); }

// Looked up afresh on every call, so the collection always sees the document's current styles. No
// family reference is stored.
OfficeRef TOOPageStyles::Family() {
  return Call([&] {
    auto families = As<css::style::XStyleFamiliesSupplier>(FDocument)->getStyleFamilies();
    return KeepAny(families->getByName(U("PageStyles")));
  });
}

// An empty name is refused before any office call. The new style is named before insertion, and
// the family gets it under that same name.
void TOOPageStyles::Append(const std::string& StyleName) {
  if (StyleName.empty()) throw LayerCheckError("Cannot append new page style with empty name.");
  Call([&] {
    auto style = As<css::lang::XMultiServiceFactory>(FDocument)->createInstance(
        U("com.sun.star.style.PageStyle"));
    As<css::container::XNamed>(Keep(style))->setName(U(StyleName));
    As<css::container::XNameContainer>(Family())->insertByName(U(StyleName), Any(style));
  });
}

std::int32_t TOOPageStyles::Count() {
  return Call([&] {
    return static_cast<std::int32_t>(As<css::container::XIndexAccess>(Family())->getCount());
  });
}

// Existence and the user-defined flag are checked first, so these two cases raise LayerCheckError
// with their own messages.
void TOOPageStyles::DeleteByName(const std::string& StyleName) {
  Call([&] {
    auto family = As<css::container::XNameContainer>(Family());
    if (!family->hasByName(U(StyleName))) {
      throw LayerCheckError("Page style with specified name not exist.");
    }
    // The style is fetched only to read its flag. A default style stays in the family untouched.
    if (!As<css::style::XStyle>(KeepAny(family->getByName(U(StyleName))))->isUserDefined()) {
      throw LayerCheckError("Specified page style is the default style.");
    }
    family->removeByName(U(StyleName));
  });
}

// The bounds check uses the current count: with 5 styles, indexes 0 to 4 pass and 5 or -1 raise
// the error. The family fetched once serves both the index lookup and the removal.
void TOOPageStyles::DeleteByIndex(std::int32_t Index) {
  Call([&] {
    const OfficeRef family = Family();
    auto indexed = As<css::container::XIndexAccess>(family);
    if (Index < 0 || Index >= indexed->getCount()) {
      throw LayerCheckError("Page style index out of bounds.");
    }
    auto style = As<css::style::XStyle>(KeepAny(indexed->getByIndex(Index)));
    if (!style->isUserDefined())
      throw LayerCheckError("Specified page style is the default style.");
    // The family removes by name only.
    As<css::container::XNameContainer>(family)->removeByName(style->getName());
  });
}

// Clears the inherited references first, then those of the shared FStyle.
void TOOCalcPageStyles::ClearReferences() {
  TOOPageStyles::ClearReferences();
  FStyle.ClearReferences();
}

// All three style fields are set on the one FStyle. Any reference returned by an earlier lookup
// now shows this style.
TOOCalcPageStyle& TOOCalcPageStyles::GetPageStyleByName(const std::string& StyleName) {
  const OfficeRef style = Call([&] {
    return KeepAny(As<css::container::XNameContainer>(Family())->getByName(U(StyleName)));
  });
  FStyle.FDocument = FDocument;
  FStyle.FStyleObj = style;
  // Kept as the property-set view of the style. Read and Write work on FStyleObj instead.
  FStyle.FStyleProperties = Call([&] { return Keep(As<css::beans::XPropertySet>(style)); });
  return FStyle;
}

// Unlike DeleteByIndex, no bounds check happens here, so an out-of-range Index goes straight to
// getByIndex.
TOOCalcPageStyle& TOOCalcPageStyles::GetPageStyle(std::int32_t Index) {
  const OfficeRef style =
      Call([&] { return KeepAny(As<css::container::XIndexAccess>(Family())->getByIndex(Index)); });
  FStyle.FDocument = FDocument;
  FStyle.FStyleObj = style;
  FStyle.FStyleProperties = Call([&] { return Keep(As<css::beans::XPropertySet>(style)); });
  return FStyle;
}

}  // namespace uoo
