#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "uOpenOffice/OfficeRef.h"
#include "uOpenOffice/OpenTypes.h"
#include "uOpenOffice/PropertyGroups.h"
#include "uOpenOffice/ServiceMaker.h"
#include "uOpenOffice/TextTypes.h"

namespace uoo {

class TOOBaseCursor;
class TOOModelCursor;

// What text frames and graphic frames share; lengths in 1/100 mm.
class TOOBaseFrame {
 public:
  TOOBaseFrame() = default;
  TOOBaseFrame(const TOOBaseFrame&) = delete;
  TOOBaseFrame& operator=(const TOOBaseFrame&) = delete;
  virtual ~TOOBaseFrame() = default;
  virtual void ClearReferences();
  virtual void Name(const std::string& value);
  std::string Name();

  TOOMargin& Margin();
  TOOBorder& Border();

  std::int32_t Width();
  void Width(std::int32_t value);
  std::int32_t Height();
  void Height(std::int32_t value);
  std::int32_t RelativeWidth();
  void RelativeWidth(std::int32_t value);
  std::int32_t RelativeHeight();
  void RelativeHeight(std::int32_t value);
  TColor BackColor();
  void BackColor(TColor value);
  bool BackColorTransparent();
  void BackColorTransparent(bool value);
  std::int32_t Distance();
  void Distance(std::int32_t value);
  bool ContentProtected();
  void ContentProtected(bool value);
  bool PositionProtected();
  void PositionProtected(bool value);
  bool SizeProtected();
  void SizeProtected(bool value);
  bool SyncWidthToHeight();
  void SyncWidthToHeight(bool value);
  bool SyncHeightToWidth();
  void SyncHeightToWidth(bool value);
  bool Opaque();
  void Opaque(bool value);
  bool PageToggle();
  void PageToggle(bool value);
  bool Print();
  void Print(bool value);
  TOpenShadowFormat ShadowFormat();
  void ShadowFormat(const TOpenShadowFormat& value);
  TOpenFSR Surround();
  void Surround(TOpenFSR value);
  TOpenFHO HoriOrient();
  void HoriOrient(TOpenFHO value);
  std::int32_t HoriOrientPosition();
  void HoriOrientPosition(std::int32_t value);
  TOpenRO HoriOrientRelation();
  void HoriOrientRelation(TOpenRO value);
  TOpenFVO VertOrient();
  void VertOrient(TOpenFVO value);
  std::int32_t VertOrientPosition();
  void VertOrientPosition(std::int32_t value);
  TOpenRO VertOrientRelation();
  void VertOrientRelation(TOpenRO value);

 protected:
  friend class TOOTextFrames;
  friend class TOOGraphicFrames;
  void Aim(const OfficeRef& frame, const OfficeRef& document) {
    FFrameObj = frame;
    FDocument = document;
  }

  OfficeRef FDocument;
  TOOMargin FMargin;
  OfficeRef FFrameObj;
  TOOBorder FBorder;
};

class TOOTextFrame : public TOOBaseFrame {
 public:
  TOOTextFrame();
  ~TOOTextFrame() override;
  void ClearReferences() override;
  void Name(const std::string& value) override;
  using TOOBaseFrame::Name;

  bool AutoHeight();
  void AutoHeight(bool value);
  // A cursor in the frame's text, made again only when the frame's name has
  // changed.
  TOOModelCursor& ModelCursor();

 private:
  std::unique_ptr<TOOModelCursor> FModelCursor;
  std::string FOldName;
};

class TOOGraphicFrame : public TOOBaseFrame {
 public:
  bool SurroundContour();
  void SurroundContour(bool value);
  bool ContourOutside();
  void ContourOutside(bool value);
  bool HoriMirroredOnEvenPages();
  void HoriMirroredOnEvenPages(bool value);
  bool HoriMirroredOnOddPages();
  void HoriMirroredOnOddPages(bool value);
  bool VertMirrored();
  void VertMirrored(bool value);
  std::int32_t AdjustLuminance();
  void AdjustLuminance(std::int32_t value);
  std::int32_t AdjustContrast();
  void AdjustContrast(std::int32_t value);
  std::int32_t AdjustRed();
  void AdjustRed(std::int32_t value);
  std::int32_t AdjustGreen();
  void AdjustGreen(std::int32_t value);
  std::int32_t AdjustBlue();
  void AdjustBlue(std::int32_t value);
  double Gamma();
  void Gamma(double value);
  std::int32_t Transparency();
  void Transparency(std::int32_t value);
  bool IsInverted();
  void IsInverted(bool value);
  TOpenCR ColorMode();
  void ColorMode(TOpenCR value);
  TOpenGraphicCrop Crop();
  void Crop(const TOpenGraphicCrop& value);
  TOpenSize ActualSize();
  void ActualSize(const TOpenSize& value);
  // Loads the picture of the file into the frame. A missing file raises
  // "File not found.", a format the office does not know "File format not
  // support.", and the frame keeps its picture in both cases.
  void LoadFromFile(const std::string& FileName);

 private:
  friend class TOOGraphicFrames;
  OfficeServiceMaker FServices;
};

// The text frames of a text document.
class TOOTextFrames {
 public:
  TOOTextFrames() = default;
  TOOTextFrames(const TOOTextFrames&) = delete;
  TOOTextFrames& operator=(const TOOTextFrames&) = delete;
  virtual ~TOOTextFrames() = default;
  virtual void ClearReferences();

  std::int32_t Count();
  TOOTextFrame& GetTextFrame(std::int32_t Index);
  TOOTextFrame& Items(std::int32_t Index) { return GetTextFrame(Index); }
  TOOTextFrame& GetTextFrameByName(const std::string& TextFrameName);
  TOOTextFrame& ItemsByName(const std::string& TextFrameName) {
    return GetTextFrameByName(TextFrameName);
  }
  bool IsExist(const std::string& TextFrameName);
  // A frame around the cursor's selection in the body text. Text frames and
  // pictures share one name space: a name used by either raises an
  // LayerCheckError, as does a cursor that is no text cursor.
  void Append(const std::string& TextFrameName, TOOBaseCursor& Cursor);

  void Aim(const OfficeRef& document) { FDocument = document; }

 private:
  OfficeRef FDocument;
  TOOTextFrame FTextFrame;
};

// The pictures of a text document.
class TOOGraphicFrames {
 public:
  TOOGraphicFrames() = default;
  TOOGraphicFrames(const TOOGraphicFrames&) = delete;
  TOOGraphicFrames& operator=(const TOOGraphicFrames&) = delete;
  virtual ~TOOGraphicFrames() = default;
  virtual void ClearReferences();

  std::int32_t Count();
  TOOGraphicFrame& GetGraphicFrame(std::int32_t Index);
  TOOGraphicFrame& Items(std::int32_t Index) { return GetGraphicFrame(Index); }
  TOOGraphicFrame& GetGraphicFrameByName(const std::string& GraphicFrameName);
  TOOGraphicFrame& ItemsByName(const std::string& GraphicFrameName) {
    return GetGraphicFrameByName(GraphicFrameName);
  }
  bool IsExist(const std::string& GraphicFrameName);
  // An empty picture at the cursor, in whatever text the cursor stands in.
  void Append(const std::string& GraphicFrameName, TOOBaseCursor& Cursor);

  void Aim(const OfficeRef& document, OfficeServiceMaker services) {
    FDocument = document;
    FGraphicFrame.FServices = std::move(services);
  }

 private:
  OfficeRef FDocument;
  TOOGraphicFrame FGraphicFrame;
};

// Loads a picture file into the Graphic property of a frame or shape: the
// provider's answer, or "File format not support." for a file the office
// cannot read. Empties the old picture first when emptyFirst.
void LoadGraphicInto(const OfficeRef& target, const OfficeRef& provider,
                     const std::string& FileName, bool emptyFirst);

}  // namespace uoo
