/*
 * Wraps the title, legend, data points and series of an office chart, reading and writing each
 * setting as a named property of the held object FObj. Font, line and fill groups are aimed at
 * FObj only when their accessor runs, so they follow whatever object is held at that moment. A
 * series passes its own object to its single data-point wrapper in the same lazy way.
 */
#include "uOpenOffice/TOOChartParts.h"

#include <com/sun/star/awt/Point.hpp>
#include <com/sun/star/chart/ChartLegendPosition.hpp>
#include <com/sun/star/drawing/XShape.hpp>

#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

void TOOBaseChartObj::ClearReferences() {
  FObj.Clear();
  FFont.ClearReferences();
  FLine.ClearReferences();
}

TOpenPoint TOOBaseChartObj::Position() {
  return Call([&] {
    // Title and legend are reached through XShape, so position goes through getPosition and
    // setPosition rather than a named property.
    const auto point = As<css::drawing::XShape>(FObj)->getPosition();
    return TOpenPoint{point.X, point.Y};
  });
}

void TOOBaseChartObj::Position(const TOpenPoint& value) {
  Call([&] { As<css::drawing::XShape>(FObj)->setPosition(css::awt::Point(value.X, value.Y)); });
}

TOOCharProperties& TOOBaseChartObj::Font() {
  // Re-aimed on every call, so the returned group acts on the FObj held now; a reference kept from
  // an earlier call follows a later re-aim too.
  FFont.Target(FObj);
  return FFont;
}

TOOBaseShLine& TOOBaseChartObj::Line() {
  FLine.Target(FObj);
  return FLine;
}

std::string TOOChartTitle::Text() { return ToString(ReadProp(FObj, "String")); }
void TOOChartTitle::Text(const std::string& value) { WriteProp(FObj, "String", Any(U(value))); }
std::int32_t TOOChartTitle::Rotation() { return ToInt(ReadProp(FObj, "TextRotation")); }
void TOOChartTitle::Rotation(std::int32_t value) {
  WriteProp(FObj, "TextRotation", Any(static_cast<sal_Int32>(value)));
}

TOpenCLP TOOChartLegend::Alignment() {
  // The integer read back is cast straight to TOpenCLP, and the setter turns the ordinal into
  // ChartLegendPosition, so both directions rely on the two enumerations sharing their values.
  return static_cast<TOpenCLP>(ToInt(ReadProp(FObj, "Alignment")));
}

void TOOChartLegend::Alignment(TOpenCLP value) {
  WriteProp(FObj, "Alignment", EnumAny<css::chart::ChartLegendPosition>(static_cast<int>(value)));
}

void TOOChartDataPoint::ClearReferences() {
  FObj.Clear();
  FFont.ClearReferences();
  FLine.ClearReferences();
  FFill.ClearReferences();
}

namespace {

// Shared helpers for the sal_Int32 properties below: values go out as sal_Int32 and come back
// through ToInt.
std::int32_t ReadInt(const OfficeRef& object, std::string_view name) {
  return ToInt(ReadProp(object, name));
}

void WriteInt(const OfficeRef& object, std::string_view name, std::int32_t value) {
  WriteProp(object, name, Any(static_cast<sal_Int32>(value)));
}

}  // namespace

std::int32_t TOOChartDataPoint::DataCaption() { return ReadInt(FObj, "DataCaption"); }
void TOOChartDataPoint::DataCaption(std::int32_t value) { WriteInt(FObj, "DataCaption", value); }

TOOCharProperties& TOOChartDataPoint::Font() {
  FFont.Target(FObj);
  return FFont;
}

TOOBaseShLine& TOOChartDataPoint::Line() {
  // Unlike the other Line accessors here, the data point passes true as the second Target
  // argument.
  FLine.Target(FObj, true);
  return FLine;
}

TOOShFill& TOOChartDataPoint::Fill() {
  FFill.Target(FObj);
  return FFill;
}

std::string TOOChartDataPoint::LabelSeparator() {
  return ToString(ReadProp(FObj, "LabelSeparator"));
}
void TOOChartDataPoint::LabelSeparator(const std::string& value) {
  WriteProp(FObj, "LabelSeparator", Any(U(value)));
}
std::int32_t TOOChartDataPoint::NumberFormat() { return ReadInt(FObj, "NumberFormat"); }
void TOOChartDataPoint::NumberFormat(std::int32_t value) { WriteInt(FObj, "NumberFormat", value); }
std::int32_t TOOChartDataPoint::PercentNumberFormat() {
  return ReadInt(FObj, "PercentageNumberFormat");
}
void TOOChartDataPoint::PercentNumberFormat(std::int32_t value) {
  WriteInt(FObj, "PercentageNumberFormat", value);
}
std::int32_t TOOChartDataPoint::LabelPlacement() { return ReadInt(FObj, "LabelPlacement"); }
void TOOChartDataPoint::LabelPlacement(std::int32_t value) {
  WriteInt(FObj, "LabelPlacement", value);
}
// Public names differ from the office property names: LabelRotation maps to TextRotation,
// PercentNumberFormat above to PercentageNumberFormat, and Bar3DType below to SolidType.
std::int32_t TOOChartDataPoint::LabelRotation() { return ReadInt(FObj, "TextRotation"); }
void TOOChartDataPoint::LabelRotation(std::int32_t value) { WriteInt(FObj, "TextRotation", value); }
std::int32_t TOOChartDataPoint::SymbolType() { return ReadInt(FObj, "SymbolType"); }
void TOOChartDataPoint::SymbolType(std::int32_t value) { WriteInt(FObj, "SymbolType", value); }
std::int32_t TOOChartDataPoint::SegmentOffset() { return ReadInt(FObj, "SegmentOffset"); }
void TOOChartDataPoint::SegmentOffset(std::int32_t value) {
  WriteInt(FObj, "SegmentOffset", value);
}
std::int32_t TOOChartDataPoint::Bar3DType() { return ReadInt(FObj, "SolidType"); }
void TOOChartDataPoint::Bar3DType(std::int32_t value) { WriteInt(FObj, "SolidType", value); }

void TOOChartDataRow::ClearReferences() {
  FObj.Clear();
  FDataPoint.ClearReferences();
}

TOOChartDataPoint& TOOChartDataRow::DataPoints() {
  // FObj is copied straight in rather than through Target; the point's font, line and fill groups
  // are aimed at the series only when their accessors run.
  FDataPoint.FObj = FObj;
  return FDataPoint;
}

}  // namespace uoo
