/*
 * Implements the shape wrappers over the office drawing shape held in FShapeObj. Most members read
 * or write one shape property by its office name through ReadProp and WriteProp. Many of them are
 * generated by three macros, for integer, boolean and enum properties. Position and size go
 * through the XShape interface instead. The line, text, shadow and fill groups are member objects
 * re-aimed at FShapeObj each time they are asked for. ClearReferences releases the shape and all
 * four groups.
 */
#include "uOpenOffice/TOOShape.h"

#include <com/sun/star/awt/Point.hpp>
#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/drawing/CircleKind.hpp>
#include <com/sun/star/drawing/ColorMode.hpp>
#include <com/sun/star/drawing/HomogenMatrix3.hpp>
#include <com/sun/star/drawing/MeasureKind.hpp>
#include <com/sun/star/drawing/MeasureTextHorzPos.hpp>
#include <com/sun/star/drawing/MeasureTextVertPos.hpp>
#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/drawing/XShapeDescriptor.hpp>

#include "uOpenOffice/TOOFrames.h"
#include "uOpenOffice/detail/Shapes.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

namespace {

// Wrap a value in the exact integer width a property is declared with; a value outside the 16-bit
// range does not fit through Int16.
Any Int16(std::int32_t value) { return Any(static_cast<sal_Int16>(value)); }
Any Int32(std::int32_t value) { return Any(static_cast<sal_Int32>(value)); }

// A property that is missing or holds no Point leaves the default-constructed 0, 0.
TOpenPoint ReadPoint(const OfficeRef& shape, std::string_view name) {
  css::awt::Point point;
  ReadProp(shape, name) >>= point;
  return {point.X, point.Y};
}

void WritePoint(const OfficeRef& shape, std::string_view name, const TOpenPoint& value) {
  WriteProp(shape, name, Any(css::awt::Point(value.X, value.Y)));
}

}  // namespace

// Each group holds its own reference to the shape, so each group is cleared as well as FShapeObj.
void TOOBaseShape::ClearReferences() {
  FShapeObj.Clear();
  FLine.ClearReferences();
  FText.ClearReferences();
  FShadow.ClearReferences();
  FFill.ClearReferences();
}

// Resolved inside Call, like the other office calls here, so a failure in ShapeTypeOf is handled
// the same way.
std::string TOOBaseShape::ShapeType() {
  return Call([&] { return ShapeTypeOf(FShapeObj); });
}

std::string TOOBaseShape::Name() { return ToString(ReadProp(FShapeObj, "Name")); }
void TOOBaseShape::Name(const std::string& value) { WriteProp(FShapeObj, "Name", Any(U(value))); }

// Read through XShape rather than a named property; the point is copied into TOpenPoint inside the
// Call.
TOpenPoint TOOBaseShape::Position() {
  return Call([&] {
    const auto point = As<css::drawing::XShape>(FShapeObj)->getPosition();
    return TOpenPoint{point.X, point.Y};
  });
}

void TOOBaseShape::Position(const TOpenPoint& value) {
  Call(
      [&] { As<css::drawing::XShape>(FShapeObj)->setPosition(css::awt::Point(value.X, value.Y)); });
}

TOpenSize TOOBaseShape::Size() {
  return Call([&] {
    const auto size = As<css::drawing::XShape>(FShapeObj)->getSize();
    return TOpenSize{size.Width, size.Height};
  });
}

void TOOBaseShape::Size(const TOpenSize& value) {
  Call([&] {
    As<css::drawing::XShape>(FShapeObj)->setSize(css::awt::Size(value.Width, value.Height));
  });
}

bool TOOBaseShape::PositionProtect() { return ToBool(ReadProp(FShapeObj, "MoveProtect")); }
void TOOBaseShape::PositionProtect(bool value) { WriteProp(FShapeObj, "MoveProtect", Any(value)); }
bool TOOBaseShape::SizeProtect() { return ToBool(ReadProp(FShapeObj, "SizeProtect")); }
void TOOBaseShape::SizeProtect(bool value) { WriteProp(FShapeObj, "SizeProtect", Any(value)); }
bool TOOBaseShape::Printable() { return ToBool(ReadProp(FShapeObj, "Printable")); }
void TOOBaseShape::Printable(bool value) { WriteProp(FShapeObj, "Printable", Any(value)); }

// Copies row by row, with Column1..Column3 becoming C1..C3. If the property cannot be extracted,
// the zero-initialised matrix is returned.
TOpenMatrix TOOBaseShape::Transformation() {
  css::drawing::HomogenMatrix3 matrix;
  ReadProp(FShapeObj, "Transformation") >>= matrix;
  const auto line = [](const css::drawing::HomogenMatrixLine3& l) {
    return TOpenLine{l.Column1, l.Column2, l.Column3};
  };
  return {line(matrix.Line1), line(matrix.Line2), line(matrix.Line3)};
}

// The reverse mapping: L1..L3 become Line1..Line3, and C1..C3 become Column1..Column3.
void TOOBaseShape::Transformation(const TOpenMatrix& value) {
  const auto line = [](const TOpenLine& l) {
    return css::drawing::HomogenMatrixLine3(l.C1, l.C2, l.C3);
  };
  const css::drawing::HomogenMatrix3 matrix(line(value.L1), line(value.L2), line(value.L3));
  WriteProp(FShapeObj, "Transformation", Any(matrix));
}

// Re-targets the group on every call, so it follows the current FShapeObj. Each call returns the
// same member object, so earlier references see the new target.
TOOShLine& TOOBaseShape::Line() {
  FLine.Target(FShapeObj);
  return FLine;
}

TOOShText& TOOBaseShape::Text() {
  FText.Target(FShapeObj);
  return FText;
}

TOOShShadow& TOOBaseShape::Shadow() {
  FShadow.Target(FShapeObj);
  return FShadow;
}

TOOShFill& TOOBaseShape::Fill() {
  FFill.Target(FShapeObj);
  return FFill;
}

// Integer members: Make chooses the width written, Int16 or Int32. Reads go through ToInt whatever
// the stored width.
#define KORVALD_SHAPE_INT(Class, Member, Office, Make)                        \
  std::int32_t Class::Member() { return ToInt(ReadProp(FShapeObj, Office)); } \
  void Class::Member(std::int32_t value) { WriteProp(FShapeObj, Office, Make(value)); }
#define KORVALD_SHAPE_BOOL(Class, Member, Office)                      \
  bool Class::Member() { return ToBool(ReadProp(FShapeObj, Office)); } \
  void Class::Member(bool value) { WriteProp(FShapeObj, Office, Any(value)); }
// Enum members are exposed as plain ints. EnumAny wraps the ordinal in the office enum Type, for
// example css::drawing::MeasureKind for Kind.
#define KORVALD_SHAPE_ENUM(Class, Member, Office, Type)                       \
  std::int32_t Class::Member() { return ToInt(ReadProp(FShapeObj, Office)); } \
  void Class::Member(std::int32_t value) { WriteProp(FShapeObj, Office, EnumAny<Type>(value)); }

KORVALD_SHAPE_INT(TOOTextShape, CornerRadius, "CornerRadius", Int32)
KORVALD_SHAPE_INT(TOORectangleShape, CornerRadius, "CornerRadius", Int32)

KORVALD_SHAPE_INT(TOOGraphicShape, Transparence, "Transparency", Int16)
KORVALD_SHAPE_INT(TOOGraphicShape, AdjustLuminance, "AdjustLuminance", Int16)
KORVALD_SHAPE_INT(TOOGraphicShape, AdjustContrast, "AdjustContrast", Int16)
KORVALD_SHAPE_INT(TOOGraphicShape, AdjustRed, "AdjustRed", Int16)
KORVALD_SHAPE_INT(TOOGraphicShape, AdjustGreen, "AdjustGreen", Int16)
KORVALD_SHAPE_INT(TOOGraphicShape, AdjustBlue, "AdjustBlue", Int16)

double TOOGraphicShape::Gamma() { return ToDouble(ReadProp(FShapeObj, "Gamma")); }
void TOOGraphicShape::Gamma(double value) { WriteProp(FShapeObj, "Gamma", Any(value)); }

// The office calls the colour mode of a picture shape GraphicColorMode.
TOpenCR TOOGraphicShape::ColorMode() {
  return static_cast<TOpenCR>(ToInt(ReadProp(FShapeObj, "GraphicColorMode")));
}
// The TOpenCR ordinal is passed through as the office ColorMode value.
void TOOGraphicShape::ColorMode(TOpenCR value) {
  WriteProp(FShapeObj, "GraphicColorMode",
            EnumAny<css::drawing::ColorMode>(static_cast<int>(value)));
}

// An empty FServices raises before any office call. FServices then supplies the graphic provider
// that loads the file into the shape.
void TOOGraphicShape::LoadFromFile(const std::string& FileName) {
  if (!FServices) ThrowEmptyReference();
  LoadGraphicInto(FShapeObj, FServices("com.sun.star.graphic.GraphicProvider"), FileName, false);
}

// The office CircleKind ordinal is cast to TOpenSCK, and the setter casts it back.
TOpenSCK TOOEllipseShape::Kind() {
  return static_cast<TOpenSCK>(ToInt(ReadProp(FShapeObj, "CircleKind")));
}
void TOOEllipseShape::Kind(TOpenSCK value) {
  WriteProp(FShapeObj, "CircleKind", EnumAny<css::drawing::CircleKind>(static_cast<int>(value)));
}
// The start and end angles are read and written as 32-bit integers, passed through unchanged.
KORVALD_SHAPE_INT(TOOEllipseShape, StartAngle, "CircleStartAngle", Int32)
KORVALD_SHAPE_INT(TOOEllipseShape, EndAngle, "CircleEndAngle", Int32)

TOpenPoint TOOMeasureShape::StartPosition() { return ReadPoint(FShapeObj, "StartPosition"); }
// Written as one Point property; the measure ends are not set through setPosition.
void TOOMeasureShape::StartPosition(const TOpenPoint& value) {
  WritePoint(FShapeObj, "StartPosition", value);
}
TOpenPoint TOOMeasureShape::EndPosition() { return ReadPoint(FShapeObj, "EndPosition"); }
void TOOMeasureShape::EndPosition(const TOpenPoint& value) {
  WritePoint(FShapeObj, "EndPosition", value);
}
// Measure properties all carry the "Measure" prefix in the office, while the members drop it.
KORVALD_SHAPE_BOOL(TOOMeasureShape, BelowReferenceEdge, "MeasureBelowReferenceEdge")
KORVALD_SHAPE_INT(TOOMeasureShape, HelpLine1Length, "MeasureHelpLine1Length", Int32)
KORVALD_SHAPE_INT(TOOMeasureShape, HelpLine2Length, "MeasureHelpLine2Length", Int32)
KORVALD_SHAPE_INT(TOOMeasureShape, HelpLineDistance, "MeasureHelpLineDistance", Int32)
KORVALD_SHAPE_INT(TOOMeasureShape, HelpLineOverhang, "MeasureHelpLineOverhang", Int32)
KORVALD_SHAPE_ENUM(TOOMeasureShape, Kind, "MeasureKind", css::drawing::MeasureKind)
KORVALD_SHAPE_INT(TOOMeasureShape, LineDistance, "MeasureLineDistance", Int32)
KORVALD_SHAPE_INT(TOOMeasureShape, Overhang, "MeasureOverhang", Int32)
KORVALD_SHAPE_BOOL(TOOMeasureShape, ShowUnit, "MeasureShowUnit")
KORVALD_SHAPE_BOOL(TOOMeasureShape, TextAutoAngle, "MeasureTextAutoAngle")
KORVALD_SHAPE_BOOL(TOOMeasureShape, TextAutoAngleView, "MeasureTextAutoAngleView")
KORVALD_SHAPE_INT(TOOMeasureShape, TextFixedAngle, "MeasureTextFixedAngle", Int32)
KORVALD_SHAPE_ENUM(TOOMeasureShape, TextHorizontalPosition, "MeasureTextHorizontalPosition",
                   css::drawing::MeasureTextHorzPos)
KORVALD_SHAPE_ENUM(TOOMeasureShape, TextVerticalPosition, "MeasureTextVerticalPosition",
                   css::drawing::MeasureTextVertPos)
KORVALD_SHAPE_BOOL(TOOMeasureShape, TextIsFixedAngle, "MeasureTextIsFixedAngle")
KORVALD_SHAPE_BOOL(TOOMeasureShape, TextRotate90, "MeasureTextRotate90")
KORVALD_SHAPE_BOOL(TOOMeasureShape, TextUpsideDown, "MeasureTextUpsideDown")
KORVALD_SHAPE_INT(TOOMeasureShape, DecimalPlaces, "MeasureDecimalPlaces", Int16)

#undef KORVALD_SHAPE_INT
#undef KORVALD_SHAPE_BOOL
#undef KORVALD_SHAPE_ENUM

}  // namespace uoo
