/*
 * Declares the property groups and how they relate. PropertyGroup is a CRTP base holding the
 * target reference and the typed change callback. MarginGroup adds the four sides under a name
 * prefix, and TOOBorder handles the side lines, with two subclasses adding distance properties
 * under different names. TOOParaProperties owns a paragraph margin group and a border-distance
 * group; it retargets both to its own object and forwards their callbacks. TOOShFill and
 * TOOBaseShLine stand alone with their own reference and no callback, and the line group also
 * carries a chart-series flag that changes how it writes.
 */
#pragma once

// Property groups: thin wrappers around an office object that carries the
// properties in question (a cell, a range, a page style, a chart part). Each
// member reads or writes one office property by name. The owner points a group
// at its object on every access; a group with a change callback calls it after
// every successful write, for owners that must push the object back.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "uOpenOffice/OfficeRef.h"
#include "uOpenOffice/OpenTypes.h"
#include "uOpenOffice/ShapeTypes.h"

namespace com::sun::star::uno {
class Any;
}

namespace uoo {

// What the groups with a change callback share: the office object they read
// and write, and the callback each write raises.
template <typename Group>
class PropertyGroup {
 public:
  // Called with the concrete group after each write through Write; when empty, no notification is
  // sent. Owners set it; TOOParaProperties sets it on its own children.
  std::function<void(Group&)> FOnChange;
  virtual ~PropertyGroup() = default;
  // Virtual so that TOOParaProperties can also clear the children that share its target.
  virtual void ClearReferences() { FGroupObj.Clear(); }
  // Replaces the target without raising the callback; later reads and writes go to the new object.
  void Target(const OfficeRef& object) { FGroupObj = object; }

 protected:
  // Both are defined in PropertyGroups.cpp and explicitly instantiated there for the five Group
  // types in use.
  void Write(std::string_view name, const com::sun::star::uno::Any& value);
  com::sun::star::uno::Any Read(std::string_view name);
  // Empty until Target is called, and empty again after ClearReferences.
  OfficeRef FGroupObj;
};

// The four margins of a page style or a paragraph: the same sides under
// property names with the group's prefix ("LeftMargin", "ParaLeftMargin").
template <typename Group>
class MarginGroup : public PropertyGroup<Group> {
 public:
  // Each side calls ReadSide or WriteSide with its name, and FPrefix turns that into the full
  // property name.
  std::int32_t Left() { return ReadSide("Left"); }
  void Left(std::int32_t value) { WriteSide("Left", value); }
  std::int32_t Right() { return ReadSide("Right"); }
  void Right(std::int32_t value) { WriteSide("Right", value); }
  std::int32_t Top() { return ReadSide("Top"); }
  void Top(std::int32_t value) { WriteSide("Top", value); }
  std::int32_t Bottom() { return ReadSide("Bottom"); }
  void Bottom(std::int32_t value) { WriteSide("Bottom", value); }

 protected:
  // Protected, so only the two prefix subclasses construct a margin group, each fixing its own
  // prefix.
  explicit MarginGroup(std::string_view prefix) : FPrefix(prefix) {}

 private:
  std::int32_t ReadSide(std::string_view side);
  void WriteSide(std::string_view side, std::int32_t value);
  // Prepended to "<Side>Margin": empty for TOOMargin, "Para" for TOOParaMargin.
  std::string FPrefix;
};

// Margins with no prefix: LeftMargin, RightMargin, TopMargin and BottomMargin.
class TOOMargin : public MarginGroup<TOOMargin> {
 public:
  TOOMargin() : MarginGroup("") {}
};

// Margins with the Para prefix: ParaLeftMargin, ParaRightMargin, ParaTopMargin and
// ParaBottomMargin.
class TOOParaMargin : public MarginGroup<TOOParaMargin> {
 public:
  TOOParaMargin() : MarginGroup("Para") {}
};

// Border lines of the four sides; the colour travels converted to the office's
// byte order.
class TOOBorder : public PropertyGroup<TOOBorder> {
 public:
  // Each getter and setter pair names one <Side>Border property.
  TOpenBorderLine Left();
  void Left(const TOpenBorderLine& value);
  TOpenBorderLine Right();
  void Right(const TOpenBorderLine& value);
  TOpenBorderLine Top();
  void Top(const TOpenBorderLine& value);
  TOpenBorderLine Bottom();
  void Bottom(const TOpenBorderLine& value);

 protected:
  // Convert between TOpenBorderLine and the office BorderLine struct. They are protected, so
  // subclasses reach the same target through them.
  void WriteLine(std::string_view name, const TOpenBorderLine& line);
  TOpenBorderLine ReadLine(std::string_view name);
};

// Adds the <Side>Distance properties. It inherits TOOBorder's Group type, so its callback receives
// a TOOBorder&.
class TOOBorderDistance : public TOOBorder {
 public:
  std::int32_t LeftDistance();
  void LeftDistance(std::int32_t value);
  std::int32_t RightDistance();
  void RightDistance(std::int32_t value);
  std::int32_t TopDistance();
  void TopDistance(std::int32_t value);
  std::int32_t BottomDistance();
  void BottomDistance(std::int32_t value);
};

// Adds the distance properties under <Side>BorderDistance names and otherwise behaves like
// TOOBorderDistance.
class TOOHeaderBorderDistance : public TOOBorder {
 public:
  std::int32_t LeftBorderDistance();
  void LeftBorderDistance(std::int32_t value);
  std::int32_t RightBorderDistance();
  void RightBorderDistance(std::int32_t value);
  std::int32_t TopBorderDistance();
  void TopBorderDistance(std::int32_t value);
  std::int32_t BottomBorderDistance();
  void BottomBorderDistance(std::int32_t value);
};

// Character properties, each stored under a Char-prefixed office name. Colours pass through
// SwapColorBytes and the posture through EnumAny.
class TOOCharProperties : public PropertyGroup<TOOCharProperties> {
 public:
  // Height in points, Weight as the office's weight (100 normal, 150 bold).
  std::string FontName();
  void FontName(const std::string& value);
  std::string FontStyleName();
  void FontStyleName(const std::string& value);
  std::int32_t Color();
  void Color(std::int32_t value);
  std::int32_t Escapement();
  void Escapement(std::int32_t value);
  std::int32_t Height();
  void Height(std::int32_t value);
  std::int32_t Underline();
  void Underline(std::int32_t value);
  std::int32_t Weight();
  void Weight(std::int32_t value);
  std::int32_t Posture();
  void Posture(std::int32_t value);
  bool AutoKerning();
  void AutoKerning(bool value);
  std::int32_t BackColor();
  void BackColor(std::int32_t value);
  bool BackColorTransparent();
  void BackColorTransparent(bool value);
  std::int32_t CaseMap();
  void CaseMap(std::int32_t value);
  bool CrossedOut();
  void CrossedOut(bool value);
  bool Flash();
  void Flash(bool value);
  std::int32_t Strikeout();
  void Strikeout(std::int32_t value);
  bool WordMode();
  void WordMode(bool value);
  std::int32_t Kerning();
  void Kerning(std::int32_t value);
  bool KeepTogether();
  void KeepTogether(bool value);
  bool NoLineBreak();
  void NoLineBreak(bool value);
  bool Shadowed();
  void Shadowed(bool value);
  std::string StyleName();
  void StyleName(const std::string& value);
  bool Contoured();
  void Contoured(bool value);
  bool CombineIsOn();
  void CombineIsOn(bool value);
  std::string CombinePrefix();
  void CombinePrefix(const std::string& value);
  std::string CombineSuffix();
  void CombineSuffix(const std::string& value);
  std::int32_t Emphasis();
  void Emphasis(std::int32_t value);
  std::int32_t Relief();
  void Relief(std::int32_t value);
  std::int32_t Rotation();
  void Rotation(std::int32_t value);
  bool RotationIsFitToLine();
  void RotationIsFitToLine(bool value);
  std::int32_t ScaleWidth();
  void ScaleWidth(std::int32_t value);
  std::int32_t EscapementHeight();
  void EscapementHeight(std::int32_t value);
  bool NoHyphenation();
  void NoHyphenation(bool value);
  std::int32_t UnderlineColor();
  void UnderlineColor(std::int32_t value);
  bool UnderlineHasColor();
  void UnderlineHasColor(bool value);
  bool Hidden();
  void Hidden(bool value);
};

// Paragraph properties on one target. Margin() and Border() expose child groups that follow this
// target and report their writes through this object's callback.
class TOOParaProperties : public PropertyGroup<TOOParaProperties> {
 public:
  TOOParaProperties();
  // The owned groups call back this object: a copy would call the original.
  TOOParaProperties(const TOOParaProperties&) = delete;
  TOOParaProperties& operator=(const TOOParaProperties&) = delete;
  // Clears both child groups as well as this group's own target.
  void ClearReferences() override;

  TOpenPHA HoriAlignment();
  void HoriAlignment(TOpenPHA value);
  std::int32_t VertAlignment();
  void VertAlignment(std::int32_t value);
  std::int32_t LastLineAlignment();
  void LastLineAlignment(std::int32_t value);
  std::int32_t BackColor();
  void BackColor(std::int32_t value);
  bool BackColorTransparent();
  void BackColorTransparent(bool value);
  std::int32_t FirstLineIndent();
  void FirstLineIndent(std::int32_t value);
  bool IsAutoFirstLineIndent();
  void IsAutoFirstLineIndent(bool value);
  bool ExpandSingleWord();
  void ExpandSingleWord(bool value);
  bool LineNumberCount();
  void LineNumberCount(bool value);
  std::int32_t LineNumberStartValue();
  void LineNumberStartValue(std::int32_t value);
  std::string PageDescName();
  void PageDescName(const std::string& value);
  std::int32_t PageNumberOffset();
  void PageNumberOffset(std::int32_t value);
  bool RegisterModeActive();
  void RegisterModeActive(bool value);
  std::string StyleName();
  void StyleName(const std::string& value);
  // Getter only; there is no matching setter.
  std::string PageStyleName();
  bool DropCapWholeWord();
  void DropCapWholeWord(bool value);
  std::string DropCapCharStyleName();
  void DropCapCharStyleName(const std::string& value);
  bool KeepTogether();
  void KeepTogether(bool value);
  bool Split();
  void Split(bool value);
  std::int32_t NumberingLevel();
  void NumberingLevel(std::int32_t value);
  std::int32_t NumberingStartValue();
  void NumberingStartValue(std::int32_t value);
  bool IsNumberingRestart();
  void IsNumberingRestart(bool value);
  std::string NumberingStyleName();
  void NumberingStyleName(const std::string& value);
  std::int32_t Orphans();
  void Orphans(std::int32_t value);
  std::int32_t Widows();
  void Widows(std::int32_t value);
  std::int32_t BorderDistance();
  void BorderDistance(std::int32_t value);
  std::int32_t BreakType();
  void BreakType(std::int32_t value);
  bool IsHyphenation();
  void IsHyphenation(bool value);
  std::int32_t HyphenationMaxHyphens();
  void HyphenationMaxHyphens(std::int32_t value);
  std::int32_t HyphenationMaxLeadingChars();
  void HyphenationMaxLeadingChars(std::int32_t value);
  std::int32_t HyphenationMaxTrailingChars();
  void HyphenationMaxTrailingChars(std::int32_t value);
  bool IsConnectBorder();
  void IsConnectBorder(bool value);
  TOpenLineSpacing LineSpacing();
  void LineSpacing(const TOpenLineSpacing& value);
  TOpenDropCapFormat DropCapFormat();
  void DropCapFormat(const TOpenDropCapFormat& value);
  TOpenShadowFormat ShadowFormat();
  void ShadowFormat(const TOpenShadowFormat& value);
  // Each call aims the child at this group's current target before returning it.
  TOOParaMargin& Margin();
  TOOBorderDistance& Border();

 private:
  // Owned by value and wired to this object's callback in the constructor.
  TOOParaMargin FMargin;
  TOOBorderDistance FBorder;
};

// Fill properties of a shape; its writes raise no callback.
class TOOShFill {
 public:
  virtual ~TOOShFill() = default;
  virtual void ClearReferences() { FObj.Clear(); }
  void Target(const OfficeRef& object) { FObj = object; }

  std::int32_t Style();
  void Style(std::int32_t value);
  std::int32_t Color();
  void Color(std::int32_t value);
  std::int32_t Transparence();
  void Transparence(std::int32_t value);
  std::string TransparenceGradientName();
  void TransparenceGradientName(const std::string& value);
  std::string GradientName();
  void GradientName(const std::string& value);
  std::string HatchName();
  void HatchName(const std::string& value);
  bool Background();
  void Background(bool value);
  TOpenGradient Gradient();
  void Gradient(const TOpenGradient& value);
  TOpenGradient TransparenceGradient();
  void TransparenceGradient(const TOpenGradient& value);
  TOpenHatch Hatch();
  void Hatch(const TOpenHatch& value);

 private:
  void Write(std::string_view name, const com::sun::star::uno::Any& value);
  com::sun::star::uno::Any Read(std::string_view name);
  OfficeRef FObj;
};

// Line properties of shapes and chart parts.
class TOOBaseShLine {
 public:
  virtual ~TOOBaseShLine() = default;
  virtual void ClearReferences() { FObj.Clear(); }
  // A plain Target resets the chart-series flag, so retargeting a group from a series to another
  // object stops the Lines writes.
  void Target(const OfficeRef& object) { Target(object, false); }
  // The property set of a chart series or point keeps LineColor and LineStyle
  // to itself (a style becomes no line at all) until its Lines switch is on;
  // a group aimed at one switches it on before each write.
  void Target(const OfficeRef& object, bool chartSeries) {
    FObj = object;
    FChartSeries = chartSeries;
  }

  std::int32_t Color();
  void Color(std::int32_t value);
  std::int32_t Width();
  void Width(std::int32_t value);
  std::int32_t Transparence();
  void Transparence(std::int32_t value);
  std::int32_t Style();
  void Style(std::int32_t value);
  std::string DashName();
  void DashName(const std::string& value);
  std::int32_t Joint();
  void Joint(std::int32_t value);
  TOpenLineDash Dash();
  void Dash(const TOpenLineDash& value);

 protected:
  // Protected, so subclasses can add properties that go through the same Lines switch.
  void Write(std::string_view name, const com::sun::star::uno::Any& value);
  com::sun::star::uno::Any Read(std::string_view name);

 private:
  OfficeRef FObj;
  // Set only by Target, and false until then.
  bool FChartSeries = false;
};

}  // namespace uoo
