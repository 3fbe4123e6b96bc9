/*
 * Maps each typed getter and setter to one named property of an office object, converting between
 * the library's plain values and UNO Any values on the way. Most groups go through
 * PropertyGroup::Write and Read, which call WriteProp and ReadProp on the group's target; Write
 * then raises the change callback. The fill and line groups have their own Write and Read with no
 * callback. Colours pass through SwapColorBytes in both directions, integer setters narrow to the
 * width each property is stored in, and structured values are unpacked from or packed into the
 * matching css struct. The paragraph group forwards the callbacks of its margin and border
 * children to its own.
 */
#include "uOpenOffice/PropertyGroups.h"

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/Gradient.hpp>
#include <com/sun/star/drawing/FillStyle.hpp>
#include <com/sun/star/drawing/Hatch.hpp>
#include <com/sun/star/drawing/LineDash.hpp>
#include <com/sun/star/drawing/LineJoint.hpp>
#include <com/sun/star/drawing/LineStyle.hpp>
#include <com/sun/star/style/BreakType.hpp>
#include <com/sun/star/style/DropCapFormat.hpp>
#include <com/sun/star/style/LineSpacing.hpp>
#include <com/sun/star/style/ParagraphAdjust.hpp>
#include <com/sun/star/table/BorderLine.hpp>
#include <com/sun/star/table/ShadowFormat.hpp>

#include "uOpenOffice/detail/Records.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

template <typename Group>
void PropertyGroup<Group>::Write(std::string_view name, const Any& value) {
  // WriteProp runs first, so the callback sees the object after the change. If WriteProp does not
  // return normally, the callback is skipped.
  WriteProp(FGroupObj, name, value);
  // The static_cast hands the callback the concrete group type. For TOOBorderDistance and
  // TOOHeaderBorderDistance that type is TOOBorder, the Group argument of the base they inherit.
  if (FOnChange) FOnChange(static_cast<Group&>(*this));
}

template <typename Group>
Any PropertyGroup<Group>::Read(std::string_view name) {
  // Reads raise no callback. The raw Any is left to the caller's To* conversion.
  return ReadProp(FGroupObj, name);
}

// The templates are defined only in this file, so every Group used with PropertyGroup needs an
// explicit instantiation here, or its Write and Read fail to link. The TOOBorder line also covers
// the two border-distance classes, because they inherit that base.
template class PropertyGroup<TOOMargin>;
template class PropertyGroup<TOOParaMargin>;
template class PropertyGroup<TOOBorder>;
template class PropertyGroup<TOOCharProperties>;
template class PropertyGroup<TOOParaProperties>;

template <typename Group>
std::int32_t MarginGroup<Group>::ReadSide(std::string_view side) {
  // The property name is prefix + side + "Margin". For TOOParaMargin and side "Left" that gives
  // "ParaLeftMargin"; for TOOMargin, with its empty prefix, it gives "LeftMargin". this-> is
  // needed because Read lives in a dependent base.
  return ToInt(this->Read(FPrefix + std::string(side) + "Margin"));
}
template <typename Group>
void MarginGroup<Group>::WriteSide(std::string_view side, std::int32_t value) {
  // Margins are stored as 32-bit integers, so the value passes through without narrowing.
  this->Write(FPrefix + std::string(side) + "Margin", Any(static_cast<sal_Int32>(value)));
}

// Only these two margin groups are instantiated; a group with another prefix needs its own line
// here.
template class MarginGroup<TOOMargin>;
template class MarginGroup<TOOParaMargin>;

// Goes through PropertyGroup::Write, so setting any side raises the border group's callback.
void TOOBorder::WriteLine(std::string_view name, const TOpenBorderLine& line) {
  Write(name, Any(ToOfficeBorderLine(line)));
}

TOpenBorderLine TOOBorder::ReadLine(std::string_view name) {
  // The line starts default-constructed. If the Any holds no BorderLine, >>= returns false and
  // leaves it untouched, so a missing or mistyped property comes back as the converted default
  // line rather than as an error.
  css::table::BorderLine line;
  Read(name) >>= line;
  return FromOfficeBorderLine(line);
}

// Each side maps to the office property named <Side>Border, e.g. "LeftBorder".
TOpenBorderLine TOOBorder::Left() { return ReadLine("LeftBorder"); }
void TOOBorder::Left(const TOpenBorderLine& value) { WriteLine("LeftBorder", value); }
TOpenBorderLine TOOBorder::Right() { return ReadLine("RightBorder"); }
void TOOBorder::Right(const TOpenBorderLine& value) { WriteLine("RightBorder", value); }
TOpenBorderLine TOOBorder::Top() { return ReadLine("TopBorder"); }
void TOOBorder::Top(const TOpenBorderLine& value) { WriteLine("TopBorder", value); }
TOpenBorderLine TOOBorder::Bottom() { return ReadLine("BottomBorder"); }
void TOOBorder::Bottom(const TOpenBorderLine& value) { WriteLine("BottomBorder", value); }

// Distances come from properties named <Side>Distance and are written as 32-bit integers. As
// TOOBorder members they share its target, and each write raises its callback.
std::int32_t TOOBorderDistance::LeftDistance() { return ToInt(Read("LeftDistance")); }
void TOOBorderDistance::LeftDistance(std::int32_t value) {
  Write("LeftDistance", Any(static_cast<sal_Int32>(value)));
}
std::int32_t TOOBorderDistance::RightDistance() { return ToInt(Read("RightDistance")); }
void TOOBorderDistance::RightDistance(std::int32_t value) {
  Write("RightDistance", Any(static_cast<sal_Int32>(value)));
}
std::int32_t TOOBorderDistance::TopDistance() { return ToInt(Read("TopDistance")); }
void TOOBorderDistance::TopDistance(std::int32_t value) {
  Write("TopDistance", Any(static_cast<sal_Int32>(value)));
}
std::int32_t TOOBorderDistance::BottomDistance() { return ToInt(Read("BottomDistance")); }
void TOOBorderDistance::BottomDistance(std::int32_t value) {
  Write("BottomDistance", Any(static_cast<sal_Int32>(value)));
}

// Works like TOOBorderDistance, but under the property names <Side>BorderDistance, e.g.
// "TopBorderDistance".
std::int32_t TOOHeaderBorderDistance::LeftBorderDistance() {
  return ToInt(Read("LeftBorderDistance"));
}
void TOOHeaderBorderDistance::LeftBorderDistance(std::int32_t value) {
  Write("LeftBorderDistance", Any(static_cast<sal_Int32>(value)));
}
std::int32_t TOOHeaderBorderDistance::RightBorderDistance() {
  return ToInt(Read("RightBorderDistance"));
}
void TOOHeaderBorderDistance::RightBorderDistance(std::int32_t value) {
  Write("RightBorderDistance", Any(static_cast<sal_Int32>(value)));
}
std::int32_t TOOHeaderBorderDistance::TopBorderDistance() {
  return ToInt(Read("TopBorderDistance"));
}
void TOOHeaderBorderDistance::TopBorderDistance(std::int32_t value) {
  Write("TopBorderDistance", Any(static_cast<sal_Int32>(value)));
}
std::int32_t TOOHeaderBorderDistance::BottomBorderDistance() {
  return ToInt(Read("BottomBorderDistance"));
}
void TOOHeaderBorderDistance::BottomBorderDistance(std::int32_t value) {
  Write("BottomBorderDistance", Any(static_cast<sal_Int32>(value)));
}

// Strings are converted with U on write and ToString on read.
std::string TOOCharProperties::FontName() { return ToString(Read("CharFontName")); }
void TOOCharProperties::FontName(const std::string& value) { Write("CharFontName", Any(U(value))); }
std::string TOOCharProperties::FontStyleName() { return ToString(Read("CharFontStyleName")); }
void TOOCharProperties::FontStyleName(const std::string& value) {
  Write("CharFontStyleName", Any(U(value)));
}
// Colour getters and setters apply SwapColorBytes on both sides. The int32 that callers see is
// therefore in the order SwapColorBytes converts from, not the office's stored order.
std::int32_t TOOCharProperties::Color() { return SwapColorBytes(ToInt(Read("CharColor"))); }
void TOOCharProperties::Color(std::int32_t value) {
  Write("CharColor", Any(static_cast<sal_Int32>(SwapColorBytes(value))));
}
std::int32_t TOOCharProperties::Escapement() { return ToInt(Read("CharEscapement")); }
void TOOCharProperties::Escapement(std::int32_t value) {
  // Written as a 16-bit integer, so values outside -32768..32767 do not survive the cast.
  Write("CharEscapement", Any(static_cast<sal_Int16>(value)));
}
std::int32_t TOOCharProperties::Height() {
  // CharHeight is held as a floating value. Adding 0.5 before truncation rounds non-negative
  // heights to the nearest whole number: 10.5 gives 11, and 10.4 gives 10.
  return static_cast<std::int32_t>(ToDouble(Read("CharHeight")) + 0.5);
}
void TOOCharProperties::Height(std::int32_t value) {
  // Only whole values can be set, because the int32 becomes a float with no fraction.
  Write("CharHeight", Any(static_cast<float>(value)));
}
std::int32_t TOOCharProperties::Underline() { return ToInt(Read("CharUnderline")); }
void TOOCharProperties::Underline(std::int32_t value) {
  Write("CharUnderline", Any(static_cast<sal_Int16>(value)));
}
std::int32_t TOOCharProperties::Weight() {
  // Uses the same rounding as Height: a stored 150.0 reads 150, and 100.4 reads 100.
  return static_cast<std::int32_t>(ToDouble(Read("CharWeight")) + 0.5);
}
void TOOCharProperties::Weight(std::int32_t value) {
  Write("CharWeight", Any(static_cast<float>(value)));
}
std::int32_t TOOCharProperties::Posture() { return ToInt(Read("CharPosture")); }
void TOOCharProperties::Posture(std::int32_t value) {
  // Enum-valued properties are written through EnumAny, typed as the office enum (here FontSlant).
  // They are read back through ToInt like the plain integers.
  Write("CharPosture", EnumAny<css::awt::FontSlant>(value));
}
bool TOOCharProperties::AutoKerning() { return ToBool(Read("CharAutoKerning")); }
void TOOCharProperties::AutoKerning(bool value) { Write("CharAutoKerning", Any(value)); }
std::int32_t TOOCharProperties::BackColor() { return SwapColorBytes(ToInt(Read("CharBackColor"))); }
void TOOCharProperties::BackColor(std::int32_t value) {
  Write("CharBackColor", Any(static_cast<sal_Int32>(SwapColorBytes(value))));
}
bool TOOCharProperties::BackColorTransparent() { return ToBool(Read("CharBackTransparent")); }
void TOOCharProperties::BackColorTransparent(bool value) {
  Write("CharBackTransparent", Any(value));
}
std::int32_t TOOCharProperties::CaseMap() { return ToInt(Read("CharCaseMap")); }
void TOOCharProperties::CaseMap(std::int32_t value) {
  Write("CharCaseMap", Any(static_cast<sal_Int16>(value)));
}
bool TOOCharProperties::CrossedOut() { return ToBool(Read("CharCrossedOut")); }
void TOOCharProperties::CrossedOut(bool value) { Write("CharCrossedOut", Any(value)); }
bool TOOCharProperties::Flash() { return ToBool(Read("CharFlash")); }
void TOOCharProperties::Flash(bool value) { Write("CharFlash", Any(value)); }
std::int32_t TOOCharProperties::Strikeout() { return ToInt(Read("CharStrikeout")); }
void TOOCharProperties::Strikeout(std::int32_t value) {
  Write("CharStrikeout", Any(static_cast<sal_Int16>(value)));
}
bool TOOCharProperties::WordMode() { return ToBool(Read("CharWordMode")); }
void TOOCharProperties::WordMode(bool value) { Write("CharWordMode", Any(value)); }
std::int32_t TOOCharProperties::Kerning() { return ToInt(Read("CharKerning")); }
void TOOCharProperties::Kerning(std::int32_t value) {
  Write("CharKerning", Any(static_cast<sal_Int16>(value)));
}
bool TOOCharProperties::KeepTogether() { return ToBool(Read("CharKeepTogether")); }
void TOOCharProperties::KeepTogether(bool value) { Write("CharKeepTogether", Any(value)); }
bool TOOCharProperties::NoLineBreak() { return ToBool(Read("CharNoLineBreak")); }
void TOOCharProperties::NoLineBreak(bool value) { Write("CharNoLineBreak", Any(value)); }
bool TOOCharProperties::Shadowed() { return ToBool(Read("CharShadowed")); }
void TOOCharProperties::Shadowed(bool value) { Write("CharShadowed", Any(value)); }
std::string TOOCharProperties::StyleName() { return ToString(Read("CharStyleName")); }
void TOOCharProperties::StyleName(const std::string& value) {
  Write("CharStyleName", Any(U(value)));
}
bool TOOCharProperties::Contoured() { return ToBool(Read("CharContoured")); }
void TOOCharProperties::Contoured(bool value) { Write("CharContoured", Any(value)); }
bool TOOCharProperties::CombineIsOn() { return ToBool(Read("CharCombineIsOn")); }
void TOOCharProperties::CombineIsOn(bool value) { Write("CharCombineIsOn", Any(value)); }
std::string TOOCharProperties::CombinePrefix() { return ToString(Read("CharCombinePrefix")); }
void TOOCharProperties::CombinePrefix(const std::string& value) {
  Write("CharCombinePrefix", Any(U(value)));
}
std::string TOOCharProperties::CombineSuffix() { return ToString(Read("CharCombineSuffix")); }
void TOOCharProperties::CombineSuffix(const std::string& value) {
  Write("CharCombineSuffix", Any(U(value)));
}
std::int32_t TOOCharProperties::Emphasis() { return ToInt(Read("CharEmphasis")); }
void TOOCharProperties::Emphasis(std::int32_t value) {
  Write("CharEmphasis", Any(static_cast<sal_Int16>(value)));
}
std::int32_t TOOCharProperties::Relief() { return ToInt(Read("CharRelief")); }
void TOOCharProperties::Relief(std::int32_t value) {
  Write("CharRelief", Any(static_cast<sal_Int16>(value)));
}
std::int32_t TOOCharProperties::Rotation() { return ToInt(Read("CharRotation")); }
void TOOCharProperties::Rotation(std::int32_t value) {
  Write("CharRotation", Any(static_cast<sal_Int16>(value)));
}
bool TOOCharProperties::RotationIsFitToLine() { return ToBool(Read("CharRotationIsFitToLine")); }
void TOOCharProperties::RotationIsFitToLine(bool value) {
  Write("CharRotationIsFitToLine", Any(value));
}
std::int32_t TOOCharProperties::ScaleWidth() { return ToInt(Read("CharScaleWidth")); }
void TOOCharProperties::ScaleWidth(std::int32_t value) {
  Write("CharScaleWidth", Any(static_cast<sal_Int16>(value)));
}
std::int32_t TOOCharProperties::EscapementHeight() { return ToInt(Read("CharEscapementHeight")); }
void TOOCharProperties::EscapementHeight(std::int32_t value) {
  // EscapementHeight is stored as an 8-bit integer, so only -128..127 survives the cast.
  Write("CharEscapementHeight", Any(static_cast<sal_Int8>(value)));
}
bool TOOCharProperties::NoHyphenation() { return ToBool(Read("CharNoHyphenation")); }
void TOOCharProperties::NoHyphenation(bool value) { Write("CharNoHyphenation", Any(value)); }
std::int32_t TOOCharProperties::UnderlineColor() {
  return SwapColorBytes(ToInt(Read("CharUnderlineColor")));
}
void TOOCharProperties::UnderlineColor(std::int32_t value) {
  Write("CharUnderlineColor", Any(static_cast<sal_Int32>(SwapColorBytes(value))));
}
bool TOOCharProperties::UnderlineHasColor() { return ToBool(Read("CharUnderlineHasColor")); }
void TOOCharProperties::UnderlineHasColor(bool value) {
  Write("CharUnderlineHasColor", Any(value));
}
bool TOOCharProperties::Hidden() { return ToBool(Read("CharHidden")); }
void TOOCharProperties::Hidden(bool value) { Write("CharHidden", Any(value)); }

// Each child group's callback is redirected to this object's FOnChange, so a margin or border
// write reaches whoever watches the paragraph group. The lambdas test FOnChange when they run, so
// a callback assigned after construction still takes effect.
TOOParaProperties::TOOParaProperties() {
  FMargin.FOnChange = [this](TOOParaMargin&) {
    if (FOnChange) FOnChange(*this);
  };
  FBorder.FOnChange = [this](TOOBorder&) {
    if (FOnChange) FOnChange(*this);
  };
}

// The children hold their own copies of the reference, set by Margin() and Border(). They must be
// cleared here too, or they would still point at the old object.
void TOOParaProperties::ClearReferences() {
  FGroupObj.Clear();
  FMargin.ClearReferences();
  FBorder.ClearReferences();
}

// The office value is cast straight to TOpenPHA, so the enum's numbers must equal the office's
// adjust numbers.
TOpenPHA TOOParaProperties::HoriAlignment() {
  return static_cast<TOpenPHA>(ToInt(Read("ParaAdjust")));
}
void TOOParaProperties::HoriAlignment(TOpenPHA value) {
  // Cells take the paragraph adjustment as a small integer only; text
  // paragraphs accept it in that form too.
  Write("ParaAdjust", Any(static_cast<sal_Int16>(value)));
}
std::int32_t TOOParaProperties::VertAlignment() { return ToInt(Read("ParaVertAlignment")); }
void TOOParaProperties::VertAlignment(std::int32_t value) {
  Write("ParaVertAlignment", Any(static_cast<sal_Int16>(value)));
}
std::int32_t TOOParaProperties::LastLineAlignment() { return ToInt(Read("ParaLastLineAdjust")); }
void TOOParaProperties::LastLineAlignment(std::int32_t value) {
  Write("ParaLastLineAdjust", Any(static_cast<sal_Int16>(value)));
}
std::int32_t TOOParaProperties::BackColor() { return SwapColorBytes(ToInt(Read("ParaBackColor"))); }
void TOOParaProperties::BackColor(std::int32_t value) {
  Write("ParaBackColor", Any(static_cast<sal_Int32>(SwapColorBytes(value))));
}
bool TOOParaProperties::BackColorTransparent() { return ToBool(Read("ParaBackTransparent")); }
void TOOParaProperties::BackColorTransparent(bool value) {
  Write("ParaBackTransparent", Any(value));
}
std::int32_t TOOParaProperties::FirstLineIndent() { return ToInt(Read("ParaFirstLineIndent")); }
void TOOParaProperties::FirstLineIndent(std::int32_t value) {
  Write("ParaFirstLineIndent", Any(static_cast<sal_Int32>(value)));
}
bool TOOParaProperties::IsAutoFirstLineIndent() {
  return ToBool(Read("ParaIsAutoFirstLineIndent"));
}
void TOOParaProperties::IsAutoFirstLineIndent(bool value) {
  Write("ParaIsAutoFirstLineIndent", Any(value));
}
bool TOOParaProperties::ExpandSingleWord() { return ToBool(Read("ParaExpandSingleWord")); }
void TOOParaProperties::ExpandSingleWord(bool value) { Write("ParaExpandSingleWord", Any(value)); }
bool TOOParaProperties::LineNumberCount() { return ToBool(Read("ParaLineNumberCount")); }
void TOOParaProperties::LineNumberCount(bool value) { Write("ParaLineNumberCount", Any(value)); }
std::int32_t TOOParaProperties::LineNumberStartValue() {
  return ToInt(Read("ParaLineNumberStartValue"));
}
void TOOParaProperties::LineNumberStartValue(std::int32_t value) {
  Write("ParaLineNumberStartValue", Any(static_cast<sal_Int32>(value)));
}
std::string TOOParaProperties::PageDescName() { return ToString(Read("PageDescName")); }
void TOOParaProperties::PageDescName(const std::string& value) {
  Write("PageDescName", Any(U(value)));
}
std::int32_t TOOParaProperties::PageNumberOffset() { return ToInt(Read("PageNumberOffset")); }
void TOOParaProperties::PageNumberOffset(std::int32_t value) {
  Write("PageNumberOffset", Any(static_cast<sal_Int16>(value)));
}
bool TOOParaProperties::RegisterModeActive() { return ToBool(Read("ParaRegisterModeActive")); }
void TOOParaProperties::RegisterModeActive(bool value) {
  Write("ParaRegisterModeActive", Any(value));
}
std::string TOOParaProperties::StyleName() { return ToString(Read("ParaStyleName")); }
void TOOParaProperties::StyleName(const std::string& value) {
  Write("ParaStyleName", Any(U(value)));
}
// Read-only: no setter is declared for PageStyleName.
std::string TOOParaProperties::PageStyleName() { return ToString(Read("PageStyleName")); }
bool TOOParaProperties::DropCapWholeWord() { return ToBool(Read("DropCapWholeWord")); }
void TOOParaProperties::DropCapWholeWord(bool value) { Write("DropCapWholeWord", Any(value)); }
std::string TOOParaProperties::DropCapCharStyleName() {
  return ToString(Read("DropCapCharStyleName"));
}
void TOOParaProperties::DropCapCharStyleName(const std::string& value) {
  Write("DropCapCharStyleName", Any(U(value)));
}
bool TOOParaProperties::KeepTogether() { return ToBool(Read("ParaKeepTogether")); }
void TOOParaProperties::KeepTogether(bool value) { Write("ParaKeepTogether", Any(value)); }
bool TOOParaProperties::Split() { return ToBool(Read("ParaSplit")); }
void TOOParaProperties::Split(bool value) { Write("ParaSplit", Any(value)); }
std::int32_t TOOParaProperties::NumberingLevel() { return ToInt(Read("NumberingLevel")); }
void TOOParaProperties::NumberingLevel(std::int32_t value) {
  Write("NumberingLevel", Any(static_cast<sal_Int16>(value)));
}
std::int32_t TOOParaProperties::NumberingStartValue() { return ToInt(Read("NumberingStartValue")); }
void TOOParaProperties::NumberingStartValue(std::int32_t value) {
  Write("NumberingStartValue", Any(static_cast<sal_Int16>(value)));
}
bool TOOParaProperties::IsNumberingRestart() { return ToBool(Read("ParaIsNumberingRestart")); }
void TOOParaProperties::IsNumberingRestart(bool value) {
  Write("ParaIsNumberingRestart", Any(value));
}
std::string TOOParaProperties::NumberingStyleName() { return ToString(Read("NumberingStyleName")); }
void TOOParaProperties::NumberingStyleName(const std::string& value) {
  Write("NumberingStyleName", Any(U(value)));
}
std::int32_t TOOParaProperties::Orphans() { return ToInt(Read("ParaOrphans")); }
void TOOParaProperties::Orphans(std::int32_t value) {
  // Orphans and Widows are stored as 8-bit integers, so only -128..127 survives the cast.
  Write("ParaOrphans", Any(static_cast<sal_Int8>(value)));
}
std::int32_t TOOParaProperties::Widows() { return ToInt(Read("ParaWidows")); }
void TOOParaProperties::Widows(std::int32_t value) {
  Write("ParaWidows", Any(static_cast<sal_Int8>(value)));
}
std::int32_t TOOParaProperties::BorderDistance() { return ToInt(Read("BorderDistance")); }
void TOOParaProperties::BorderDistance(std::int32_t value) {
  Write("BorderDistance", Any(static_cast<sal_Int32>(value)));
}
std::int32_t TOOParaProperties::BreakType() { return ToInt(Read("BreakType")); }
void TOOParaProperties::BreakType(std::int32_t value) {
  // Written through EnumAny as a css::style::BreakType and read back as its integer value.
  Write("BreakType", EnumAny<css::style::BreakType>(value));
}
bool TOOParaProperties::IsHyphenation() { return ToBool(Read("ParaIsHyphenation")); }
void TOOParaProperties::IsHyphenation(bool value) { Write("ParaIsHyphenation", Any(value)); }
std::int32_t TOOParaProperties::HyphenationMaxHyphens() {
  return ToInt(Read("ParaHyphenationMaxHyphens"));
}
void TOOParaProperties::HyphenationMaxHyphens(std::int32_t value) {
  Write("ParaHyphenationMaxHyphens", Any(static_cast<sal_Int16>(value)));
}
std::int32_t TOOParaProperties::HyphenationMaxLeadingChars() {
  return ToInt(Read("ParaHyphenationMaxLeadingChars"));
}
void TOOParaProperties::HyphenationMaxLeadingChars(std::int32_t value) {
  Write("ParaHyphenationMaxLeadingChars", Any(static_cast<sal_Int16>(value)));
}
std::int32_t TOOParaProperties::HyphenationMaxTrailingChars() {
  return ToInt(Read("ParaHyphenationMaxTrailingChars"));
}
void TOOParaProperties::HyphenationMaxTrailingChars(std::int32_t value) {
  Write("ParaHyphenationMaxTrailingChars", Any(static_cast<sal_Int16>(value)));
}
bool TOOParaProperties::IsConnectBorder() { return ToBool(Read("ParaIsConnectBorder")); }
void TOOParaProperties::IsConnectBorder(bool value) { Write("ParaIsConnectBorder", Any(value)); }

TOpenLineSpacing TOOParaProperties::LineSpacing() {
  css::style::LineSpacing spacing;
  // A property that holds no LineSpacing leaves the default-constructed struct, so its initial
  // Mode and Height are returned.
  Read("ParaLineSpacing") >>= spacing;
  // Mode is cast straight to TOpenLS, so both enumerations must number their modes alike.
  return {static_cast<TOpenLS>(spacing.Mode), spacing.Height};
}

void TOOParaProperties::LineSpacing(const TOpenLineSpacing& value) {
  css::style::LineSpacing spacing;
  spacing.Mode = static_cast<sal_Int16>(value.Mode);
  // Height is narrowed to 16 bits on write, so a value above 32767 does not round-trip.
  spacing.Height = static_cast<sal_Int16>(value.Height);
  Write("ParaLineSpacing", Any(spacing));
}

TOpenDropCapFormat TOOParaProperties::DropCapFormat() {
  css::style::DropCapFormat format;
  // The defaults stand when the Any holds no DropCapFormat.
  Read("DropCapFormat") >>= format;
  return {format.Lines, format.Count, format.Distance};
}

void TOOParaProperties::DropCapFormat(const TOpenDropCapFormat& value) {
  css::style::DropCapFormat format;
  // Lines and Count become 8-bit and Distance becomes 16-bit, so larger inputs do not round-trip.
  format.Lines = static_cast<sal_Int8>(value.Lines);
  format.Count = static_cast<sal_Int8>(value.Count);
  format.Distance = static_cast<sal_Int16>(value.Distance);
  Write("DropCapFormat", Any(format));
}

TOpenShadowFormat TOOParaProperties::ShadowFormat() {
  // The shadow conversion works on the Any itself, so extraction from it happens inside
  // FromOfficeShadow and ToOfficeShadow.
  return FromOfficeShadow(Read("ShadowFormat"));
}

void TOOParaProperties::ShadowFormat(const TOpenShadowFormat& value) {
  Write("ShadowFormat", ToOfficeShadow(value));
}

TOOParaMargin& TOOParaProperties::Margin() {
  // The child is re-aimed at this group's current object on every call. A reference kept from an
  // earlier call still points at the old object after this group is retargeted, until Margin() is
  // called again.
  FMargin.Target(FGroupObj);
  return FMargin;
}

TOOBorderDistance& TOOParaProperties::Border() {
  // Retargets the child the same way Margin() does. The returned group writes through TOOBorder's
  // Write, which raises the forwarding callback set in the constructor.
  FBorder.Target(FGroupObj);
  return FBorder;
}

// Writes go straight to WriteProp, because the fill group has no change callback.
void TOOShFill::Write(std::string_view name, const Any& value) { WriteProp(FObj, name, value); }

Any TOOShFill::Read(std::string_view name) { return ReadProp(FObj, name); }

// FillStyle is an enum property, written through EnumAny as css::drawing::FillStyle.
std::int32_t TOOShFill::Style() { return ToInt(Read("FillStyle")); }
void TOOShFill::Style(std::int32_t value) {
  Write("FillStyle", EnumAny<css::drawing::FillStyle>(value));
}
std::int32_t TOOShFill::Color() { return SwapColorBytes(ToInt(Read("FillColor"))); }
void TOOShFill::Color(std::int32_t value) {
  Write("FillColor", Any(static_cast<sal_Int32>(SwapColorBytes(value))));
}
std::int32_t TOOShFill::Transparence() { return ToInt(Read("FillTransparence")); }
void TOOShFill::Transparence(std::int32_t value) {
  Write("FillTransparence", Any(static_cast<sal_Int16>(value)));
}
std::string TOOShFill::TransparenceGradientName() {
  return ToString(Read("FillTransparenceGradientName"));
}
void TOOShFill::TransparenceGradientName(const std::string& value) {
  Write("FillTransparenceGradientName", Any(U(value)));
}
std::string TOOShFill::GradientName() { return ToString(Read("FillGradientName")); }
void TOOShFill::GradientName(const std::string& value) { Write("FillGradientName", Any(U(value))); }
std::string TOOShFill::HatchName() { return ToString(Read("FillHatchName")); }
void TOOShFill::HatchName(const std::string& value) { Write("FillHatchName", Any(U(value))); }
bool TOOShFill::Background() { return ToBool(Read("FillBackground")); }
void TOOShFill::Background(bool value) { Write("FillBackground", Any(value)); }

// Gradients are converted by FromOfficeGradient and ToOfficeGradient, which work on the Any
// itself.
TOpenGradient TOOShFill::Gradient() { return FromOfficeGradient(Read("FillGradient")); }
void TOOShFill::Gradient(const TOpenGradient& value) {
  Write("FillGradient", ToOfficeGradient(value));
}
TOpenGradient TOOShFill::TransparenceGradient() {
  return FromOfficeGradient(Read("FillTransparenceGradient"));
}
void TOOShFill::TransparenceGradient(const TOpenGradient& value) {
  Write("FillTransparenceGradient", ToOfficeGradient(value));
}

TOpenHatch TOOShFill::Hatch() {
  // A missing hatch leaves the default-constructed struct. Unlike FillColor, the hatch colour is
  // copied without SwapColorBytes in either direction. Style is cast straight between TOpenSHS and
  // the office HatchStyle.
  css::drawing::Hatch hatch;
  Read("FillHatch") >>= hatch;
  return {static_cast<TOpenSHS>(hatch.Style), hatch.Color, hatch.Distance, hatch.Angle};
}

void TOOShFill::Hatch(const TOpenHatch& value) {
  css::drawing::Hatch hatch;
  hatch.Style = static_cast<css::drawing::HatchStyle>(value.Style);
  hatch.Color = value.Color;
  hatch.Distance = value.Distance;
  hatch.Angle = value.Angle;
  Write("FillHatch", Any(hatch));
}

void TOOBaseShLine::Write(std::string_view name, const Any& value) {
  // For a chart series or point, the Lines switch is set before every write, not once per Target,
  // even for properties such as LineWidth. Read never sets it.
  if (FChartSeries) WriteProp(FObj, "Lines", Any(true));
  WriteProp(FObj, name, value);
}

Any TOOBaseShLine::Read(std::string_view name) { return ReadProp(FObj, name); }

std::int32_t TOOBaseShLine::Color() { return SwapColorBytes(ToInt(Read("LineColor"))); }
void TOOBaseShLine::Color(std::int32_t value) {
  Write("LineColor", Any(static_cast<sal_Int32>(SwapColorBytes(value))));
}
std::int32_t TOOBaseShLine::Width() { return ToInt(Read("LineWidth")); }
void TOOBaseShLine::Width(std::int32_t value) {
  Write("LineWidth", Any(static_cast<sal_Int32>(value)));
}
std::int32_t TOOBaseShLine::Transparence() { return ToInt(Read("LineTransparence")); }
void TOOBaseShLine::Transparence(std::int32_t value) {
  Write("LineTransparence", Any(static_cast<sal_Int16>(value)));
}
std::int32_t TOOBaseShLine::Style() { return ToInt(Read("LineStyle")); }
void TOOBaseShLine::Style(std::int32_t value) {
  Write("LineStyle", EnumAny<css::drawing::LineStyle>(value));
}
std::string TOOBaseShLine::DashName() { return ToString(Read("LineDashName")); }
void TOOBaseShLine::DashName(const std::string& value) { Write("LineDashName", Any(U(value))); }
std::int32_t TOOBaseShLine::Joint() { return ToInt(Read("LineJoint")); }
void TOOBaseShLine::Joint(std::int32_t value) {
  Write("LineJoint", EnumAny<css::drawing::LineJoint>(value));
}
TOpenLineDash TOOBaseShLine::Dash() {
  // A missing dash leaves the default-constructed struct.
  css::drawing::LineDash dash;
  Read("LineDash") >>= dash;
  // Style is cast straight from the office DashStyle to TOpenSDS, so both must number their styles
  // alike.
  return {static_cast<TOpenSDS>(dash.Style),
          dash.Dots,
          dash.DotLen,
          dash.Dashes,
          dash.DashLen,
          dash.Distance};
}
void TOOBaseShLine::Dash(const TOpenLineDash& value) {
  css::drawing::LineDash dash;
  dash.Style = static_cast<css::drawing::DashStyle>(value.Style);
  // Dots and Dashes become 16-bit; the lengths and the distance are copied without a cast.
  dash.Dots = static_cast<sal_Int16>(value.Dots);
  dash.DotLen = value.DotLen;
  dash.Dashes = static_cast<sal_Int16>(value.Dashes);
  dash.DashLen = value.DashLen;
  dash.Distance = value.Distance;
  Write("LineDash", Any(dash));
}

}  // namespace uoo
