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

namespace com::sun::star::uno {
class Any;
}

namespace uoo {

class TOOMargin {
 public:
  std::function<void(TOOMargin&)> FOnChange;
  virtual ~TOOMargin() = default;
  virtual void ClearReferences() { FMarginObj.Clear(); }
  void Target(const OfficeRef& object) { FMarginObj = object; }

  std::int32_t Left();
  void Left(std::int32_t value);
  std::int32_t Right();
  void Right(std::int32_t value);
  std::int32_t Top();
  void Top(std::int32_t value);
  std::int32_t Bottom();
  void Bottom(std::int32_t value);

 private:
  void Write(std::string_view name, const com::sun::star::uno::Any& value);
  com::sun::star::uno::Any Read(std::string_view name);
  OfficeRef FMarginObj;
};

class TOOParaMargin {
 public:
  std::function<void(TOOParaMargin&)> FOnChange;
  virtual ~TOOParaMargin() = default;
  virtual void ClearReferences() { FMarginObj.Clear(); }
  void Target(const OfficeRef& object) { FMarginObj = object; }

  std::int32_t Left();
  void Left(std::int32_t value);
  std::int32_t Right();
  void Right(std::int32_t value);
  std::int32_t Top();
  void Top(std::int32_t value);
  std::int32_t Bottom();
  void Bottom(std::int32_t value);

 private:
  void Write(std::string_view name, const com::sun::star::uno::Any& value);
  com::sun::star::uno::Any Read(std::string_view name);
  OfficeRef FMarginObj;
};

// Border lines of the four sides; the colour travels converted to the office's
// byte order.
class TOOBorder {
 public:
  std::function<void(TOOBorder&)> FOnChange;
  virtual ~TOOBorder() = default;
  virtual void ClearReferences() { FBorderObj.Clear(); }
  void Target(const OfficeRef& object) { FBorderObj = object; }

  TOpenBorderLine Left();
  void Left(const TOpenBorderLine& value);
  TOpenBorderLine Right();
  void Right(const TOpenBorderLine& value);
  TOpenBorderLine Top();
  void Top(const TOpenBorderLine& value);
  TOpenBorderLine Bottom();
  void Bottom(const TOpenBorderLine& value);

 protected:
  void Write(std::string_view name, const com::sun::star::uno::Any& value);
  com::sun::star::uno::Any Read(std::string_view name);
  void WriteLine(std::string_view name, const TOpenBorderLine& line);
  TOpenBorderLine ReadLine(std::string_view name);
  OfficeRef FBorderObj;
};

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

class TOOCharProperties {
 public:
  std::function<void(TOOCharProperties&)> FOnChange;
  virtual ~TOOCharProperties() = default;
  virtual void ClearReferences() { FCharPropertiesObj.Clear(); }
  void Target(const OfficeRef& object) { FCharPropertiesObj = object; }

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

 private:
  void Write(std::string_view name, const com::sun::star::uno::Any& value);
  com::sun::star::uno::Any Read(std::string_view name);
  OfficeRef FCharPropertiesObj;
};

class TOOParaProperties {
 public:
  std::function<void(TOOParaProperties&)> FOnChange;
  TOOParaProperties();
  // The owned groups call back this object: a copy would call the original.
  TOOParaProperties(const TOOParaProperties&) = delete;
  TOOParaProperties& operator=(const TOOParaProperties&) = delete;
  virtual ~TOOParaProperties() = default;
  virtual void ClearReferences();
  void Target(const OfficeRef& object) { FParaPropertiesObj = object; }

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
  TOOParaMargin& Margin();
  TOOBorderDistance& Border();

 private:
  void Write(std::string_view name, const com::sun::star::uno::Any& value);
  com::sun::star::uno::Any Read(std::string_view name);
  OfficeRef FParaPropertiesObj;
  TOOParaMargin FMargin;
  TOOBorderDistance FBorder;
};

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

 private:
  void Write(std::string_view name, const com::sun::star::uno::Any& value);
  com::sun::star::uno::Any Read(std::string_view name);
  OfficeRef FObj;
  bool FChartSeries = false;
};

}  // namespace uoo
