#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "uOpenOffice/OfficeRef.h"
#include "uOpenOffice/OpenTypes.h"
#include "uOpenOffice/PropertyGroups.h"
#include "uOpenOffice/TextTypes.h"

namespace uoo {

class TOOModelCursor;

// One page style of the document; lengths in 1/100 mm.
class TOOPageStyle {
 public:
  TOOPageStyle() = default;
  TOOPageStyle(const TOOPageStyle&) = delete;
  TOOPageStyle& operator=(const TOOPageStyle&) = delete;
  virtual ~TOOPageStyle() = default;
  virtual void ClearReferences();

  TOOMargin& Margin();
  TOOHeaderBorderDistance& Border();
  std::string Name();
  // A built-in style keeps its name: renaming it raises an LayerCheckError.
  void Name(const std::string& value);
  // Exchanges Width and Height when the orientation changes.
  void Landscape(bool value);
  TOpenSize Size();
  void Size(const TOpenSize& value);
  bool IsUserDefined();
  bool IsInUse();
  TOpenShadowFormat ShadowFormat();
  void ShadowFormat(const TOpenShadowFormat& value);
  TOpenShadowFormat HeaderShadowFormat();
  void HeaderShadowFormat(const TOpenShadowFormat& value);
  TOpenShadowFormat FooterShadowFormat();
  void FooterShadowFormat(const TOpenShadowFormat& value);
  TOpenBorderLine HeaderLeftBorder();
  void HeaderLeftBorder(const TOpenBorderLine& value);
  TOpenBorderLine HeaderRightBorder();
  void HeaderRightBorder(const TOpenBorderLine& value);
  TOpenBorderLine HeaderTopBorder();
  void HeaderTopBorder(const TOpenBorderLine& value);
  TOpenBorderLine HeaderBottomBorder();
  void HeaderBottomBorder(const TOpenBorderLine& value);
  TOpenBorderLine FooterLeftBorder();
  void FooterLeftBorder(const TOpenBorderLine& value);
  TOpenBorderLine FooterRightBorder();
  void FooterRightBorder(const TOpenBorderLine& value);
  TOpenBorderLine FooterTopBorder();
  void FooterTopBorder(const TOpenBorderLine& value);
  TOpenBorderLine FooterBottomBorder();
  void FooterBottomBorder(const TOpenBorderLine& value);

  std::int32_t Width();
  void Width(std::int32_t value);
  std::int32_t Height();
  void Height(std::int32_t value);
  bool HeaderIsOn();
  void HeaderIsOn(bool value);
  bool FooterIsOn();
  void FooterIsOn(bool value);
  std::int32_t BackColor();
  void BackColor(std::int32_t value);
  bool BackColorTransparent();
  void BackColorTransparent(bool value);
  std::int32_t PageStyleLayout();
  void PageStyleLayout(std::int32_t value);
  std::int32_t Distance();
  void Distance(std::int32_t value);
  std::int32_t HeaderBackColor();
  void HeaderBackColor(std::int32_t value);
  bool HeaderBackColorTransparent();
  void HeaderBackColorTransparent(bool value);
  std::int32_t HeaderLeftMargin();
  void HeaderLeftMargin(std::int32_t value);
  std::int32_t HeaderRightMargin();
  void HeaderRightMargin(std::int32_t value);
  std::int32_t HeaderLeftDistance();
  void HeaderLeftDistance(std::int32_t value);
  std::int32_t HeaderRightDistance();
  void HeaderRightDistance(std::int32_t value);
  std::int32_t HeaderTopDistance();
  void HeaderTopDistance(std::int32_t value);
  std::int32_t HeaderBottomDistance();
  void HeaderBottomDistance(std::int32_t value);
  std::int32_t HeaderDistance();
  void HeaderDistance(std::int32_t value);
  std::int32_t HeaderBodyDistance();
  void HeaderBodyDistance(std::int32_t value);
  std::int32_t HeaderHeight();
  void HeaderHeight(std::int32_t value);
  bool HeaderIsDynamicHeight();
  void HeaderIsDynamicHeight(bool value);
  bool HeaderIsShared();
  void HeaderIsShared(bool value);
  std::int32_t FooterBackColor();
  void FooterBackColor(std::int32_t value);
  bool FooterBackColorTransparent();
  void FooterBackColorTransparent(bool value);
  std::int32_t FooterLeftMargin();
  void FooterLeftMargin(std::int32_t value);
  std::int32_t FooterRightMargin();
  void FooterRightMargin(std::int32_t value);
  std::int32_t FooterLeftDistance();
  void FooterLeftDistance(std::int32_t value);
  std::int32_t FooterRightDistance();
  void FooterRightDistance(std::int32_t value);
  std::int32_t FooterTopDistance();
  void FooterTopDistance(std::int32_t value);
  std::int32_t FooterBottomDistance();
  void FooterBottomDistance(std::int32_t value);
  std::int32_t FooterDistance();
  void FooterDistance(std::int32_t value);
  std::int32_t FooterBodyDistance();
  void FooterBodyDistance(std::int32_t value);
  std::int32_t FooterHeight();
  void FooterHeight(std::int32_t value);
  bool FooterIsDynamicHeight();
  void FooterIsDynamicHeight(bool value);
  bool FooterIsShared();
  void FooterIsShared(bool value);

 protected:
  friend class TOOCalcPageStyles;
  void Write(std::string_view name, const com::sun::star::uno::Any& value);
  com::sun::star::uno::Any Read(std::string_view name);
  TOpenBorderLine ReadLine(std::string_view name);
  void WriteLine(std::string_view name, const TOpenBorderLine& value);

  OfficeRef FDocument;
  OfficeRef FStyleObj;
  // The style's property set, kept while the style is aimed at: the office's
  // bridge then answers the queries for it without a message of their own.
  OfficeRef FStyleProperties;
  TOOHeaderBorderDistance FBorder;
  TOOMargin FMargin;
};

class TOOCalcPageStyle : public TOOPageStyle {
 public:
  TOOCalcPageStyle();
  ~TOOCalcPageStyle() override;
  void ClearReferences() override;

  // A cursor in one of the twelve header and footer parts (TOOCalcPageStyleHeaders.cpp).
  // The office hands the parts out as copies: text, font and paragraph changes
  // through the cursor are written back to the style at once. Asking for the
  // part the cursor stands in returns it untouched; ochNone raises an
  // LayerCheckError.
  TOOModelCursor& GetModelCursor(TOpenCH CursorType);
  TOOModelCursor& ModelCursor(TOpenCH CursorType) { return GetModelCursor(CursorType); }

  std::int32_t PageScale();
  void PageScale(std::int32_t value);
  std::int32_t ScaleToPages();
  void ScaleToPages(std::int32_t value);
  std::int32_t ScaleToPagesX();
  void ScaleToPagesX(std::int32_t value);
  std::int32_t ScaleToPagesY();
  void ScaleToPagesY(std::int32_t value);
  std::int32_t FirstPageNumber();
  void FirstPageNumber(std::int32_t value);
  bool CenterHorizontally();
  void CenterHorizontally(bool value);
  bool CenterVertically();
  void CenterVertically(bool value);
  bool PrintAnnotations();
  void PrintAnnotations(bool value);
  bool PrintGrid();
  void PrintGrid(bool value);
  bool PrintHeaders();
  void PrintHeaders(bool value);
  bool PrintCharts();
  void PrintCharts(bool value);
  bool PrintObjects();
  void PrintObjects(bool value);
  bool PrintDrawing();
  void PrintDrawing(bool value);
  bool PrintFormulas();
  void PrintFormulas(bool value);
  bool PrintZeroValues();
  void PrintZeroValues(bool value);
  bool PrintDownFirst();
  void PrintDownFirst(bool value);

 private:
  void WriteBackContent();

  std::unique_ptr<TOOModelCursor> FModelCursor;
  TOpenCH FOldCursorType = ochNone;
  OfficeRef FOldContent;
  // The style FOldContent came from: it goes back there even after a re-aim.
  OfficeRef FContentStyleObj;
};

// The page styles of the document ("PageStyles" of its style families).
class TOOPageStyles {
 public:
  TOOPageStyles() = default;
  TOOPageStyles(const TOOPageStyles&) = delete;
  TOOPageStyles& operator=(const TOOPageStyles&) = delete;
  virtual ~TOOPageStyles() = default;
  virtual void ClearReferences() { FDocument.Clear(); }

  // A new style with the office's defaults; an empty name raises an
  // LayerCheckError, a name in use fails in the office.
  void Append(const std::string& StyleName);
  std::int32_t Count();
  void DeleteByName(const std::string& StyleName);
  void DeleteByIndex(std::int32_t Index);

 protected:
  friend class TOOCalc;
  OfficeRef Family();
  OfficeRef FDocument;
};

class TOOCalcPageStyles : public TOOPageStyles {
 public:
  void ClearReferences() override;
  TOOCalcPageStyle& GetPageStyleByName(const std::string& StyleName);
  TOOCalcPageStyle& ItemsByName(const std::string& StyleName) {
    return GetPageStyleByName(StyleName);
  }
  TOOCalcPageStyle& GetPageStyle(std::int32_t Index);
  TOOCalcPageStyle& Items(std::int32_t Index) { return GetPageStyle(Index); }

 private:
  TOOCalcPageStyle FStyle;
};

}  // namespace uoo
