/*
 * Declares one shape class per drawing-shape kind over a common base that holds the office service
 * name, the office object the shape is aimed at, and one object per property group (line, text,
 * shadow, fill). The base keeps the group accessors protected, and each kind makes public only the
 * groups it supports through using-declarations. For example, a line shape offers Line, Shadow and
 * Text but no Fill, and a graphic shape offers only Shadow and Text. A collection holds a single
 * shape object, aims it at a different office shape on each lookup and returns it, so a reference
 * taken earlier follows the latest aim.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "uOpenOffice/OfficeRef.h"
#include "uOpenOffice/OpenTypes.h"
#include "uOpenOffice/PropertyGroups.h"
#include "uOpenOffice/ServiceMaker.h"
#include "uOpenOffice/ShapeTypes.h"
#include "uOpenOffice/TOOShapeGroups.h"
#include "uOpenOffice/TextTypes.h"

namespace uoo {

// A drawing shape on a sheet; positions and sizes in 1/100 mm. Each kind
// shows the property groups it has.
class TOOBaseShape {
 public:
  // Each derived constructor passes its kind's office service name, and the collection for that
  // kind is built with the same name.
  explicit TOOBaseShape(std::string shapeType) : FSType(std::move(shapeType)) {}
  // Copying is deleted here, and the TOOShText and TOOShShadow members cannot be copied either.
  TOOBaseShape(const TOOBaseShape&) = delete;
  TOOBaseShape& operator=(const TOOBaseShape&) = delete;
  virtual ~TOOBaseShape() = default;
  virtual void ClearReferences();

  std::string ShapeType();
  std::string Name();
  void Name(const std::string& value);
  TOpenPoint Position();
  void Position(const TOpenPoint& value);
  TOpenSize Size();
  void Size(const TOpenSize& value);
  bool PositionProtect();
  void PositionProtect(bool value);
  bool SizeProtect();
  void SizeProtect(bool value);
  bool Printable();
  void Printable(bool value);
  TOpenMatrix Transformation();
  void Transformation(const TOpenMatrix& value);

  // Only replaces the stored office reference. Nothing else in the shape is retargeted here.
  void Aim(const OfficeRef& shape) { FShapeObj = shape; }

 protected:
  // These are protected so that each kind decides which groups to expose. Using a group that a
  // kind lacks is a compile error, not an office error.
  TOOShLine& Line();
  TOOShText& Text();
  TOOShShadow& Shadow();
  TOOShFill& Fill();

  std::string FSType;
  // This is the office shape this object currently stands for. It stays empty until Aim is called.
  OfficeRef FShapeObj;
  // There is one object per property group, built with the shape and reused across every aim.
  TOOShLine FLine;
  TOOShText FText;
  TOOShShadow FShadow;
  TOOShFill FFill;
};

class TOOTextShape : public TOOBaseShape {
 public:
  TOOTextShape() : TOOBaseShape("com.sun.star.drawing.TextShape") {}
  using TOOBaseShape::Fill;
  using TOOBaseShape::Line;
  using TOOBaseShape::Shadow;
  using TOOBaseShape::Text;
  std::int32_t CornerRadius();
  void CornerRadius(std::int32_t value);
};

class TOOLineShape : public TOOBaseShape {
 public:
  TOOLineShape() : TOOBaseShape("com.sun.star.drawing.LineShape") {}
  using TOOBaseShape::Line;
  using TOOBaseShape::Shadow;
  using TOOBaseShape::Text;
};

class TOOGraphicShape : public TOOBaseShape {
 public:
  TOOGraphicShape() : TOOBaseShape("com.sun.star.drawing.GraphicObjectShape") {}
  using TOOBaseShape::Shadow;
  using TOOBaseShape::Text;
  // The graphic adjustments are read and written as whole numbers. Gamma alone is a double.
  std::int32_t Transparence();
  void Transparence(std::int32_t value);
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
  TOpenCR ColorMode();
  void ColorMode(TOpenCR value);
  // The picture of the file; a format the office does not know raises
  // "File format not support." and leaves the shape as it was.
  void LoadFromFile(const std::string& FileName);

  // TOOGraphicShapes::ServiceMaker moves a maker into this field, which is why it is left public.
  OfficeServiceMaker FServices;
};

class TOOEllipseShape : public TOOBaseShape {
 public:
  TOOEllipseShape() : TOOBaseShape("com.sun.star.drawing.EllipseShape") {}
  using TOOBaseShape::Fill;
  using TOOBaseShape::Line;
  using TOOBaseShape::Shadow;
  using TOOBaseShape::Text;
  TOpenSCK Kind();
  void Kind(TOpenSCK value);
  // Angles in 1/100 degree.
  std::int32_t StartAngle();
  void StartAngle(std::int32_t value);
  // Uses the same 1/100 degree unit as StartAngle.
  std::int32_t EndAngle();
  void EndAngle(std::int32_t value);
};

class TOORectangleShape : public TOOBaseShape {
 public:
  TOORectangleShape() : TOOBaseShape("com.sun.star.drawing.RectangleShape") {}
  using TOOBaseShape::Fill;
  using TOOBaseShape::Line;
  using TOOBaseShape::Shadow;
  using TOOBaseShape::Text;
  std::int32_t CornerRadius();
  void CornerRadius(std::int32_t value);
};

// A dimension line; enumerated members are the office's ordinals.
class TOOMeasureShape : public TOOBaseShape {
 public:
  TOOMeasureShape() : TOOBaseShape("com.sun.star.drawing.MeasureShape") {}
  using TOOBaseShape::Line;
  using TOOBaseShape::Shadow;
  using TOOBaseShape::Text;
  // The end points of the measured line, in the same 1/100 mm as Position.
  TOpenPoint StartPosition();
  void StartPosition(const TOpenPoint& value);
  TOpenPoint EndPosition();
  void EndPosition(const TOpenPoint& value);
  bool BelowReferenceEdge();
  void BelowReferenceEdge(bool value);
  std::int32_t HelpLine1Length();
  void HelpLine1Length(std::int32_t value);
  std::int32_t HelpLine2Length();
  void HelpLine2Length(std::int32_t value);
  std::int32_t HelpLineDistance();
  void HelpLineDistance(std::int32_t value);
  std::int32_t HelpLineOverhang();
  void HelpLineOverhang(std::int32_t value);
  // A plain int ordinal, unlike the typed TOpenSCK Kind of the ellipse.
  std::int32_t Kind();
  void Kind(std::int32_t value);
  std::int32_t LineDistance();
  void LineDistance(std::int32_t value);
  std::int32_t Overhang();
  void Overhang(std::int32_t value);
  bool ShowUnit();
  void ShowUnit(bool value);
  bool TextAutoAngle();
  void TextAutoAngle(bool value);
  bool TextAutoAngleView();
  void TextAutoAngleView(bool value);
  std::int32_t TextFixedAngle();
  void TextFixedAngle(std::int32_t value);
  std::int32_t TextHorizontalPosition();
  void TextHorizontalPosition(std::int32_t value);
  std::int32_t TextVerticalPosition();
  void TextVerticalPosition(std::int32_t value);
  bool TextIsFixedAngle();
  void TextIsFixedAngle(bool value);
  bool TextRotate90();
  void TextRotate90(bool value);
  bool TextUpsideDown();
  void TextUpsideDown(bool value);
  std::int32_t DecimalPlaces();
  void DecimalPlaces(std::int32_t value);
};

}  // namespace uoo
