/*
 * Wraps a chart document of the office's older chart API. Title, legend and diagram settings are
 * read and written as named properties, and axes through the diagram's axis suppliers. Aim points
 * a chart wrapper at a chart and drops the cached diagram, which Diagram then fetches once per
 * aim. The title, legend, data-row and data-point wrappers are single members that are re-pointed
 * on each request. Series and point property sets are disposed before they are released.
 */
#include "uOpenOffice/TOOChart.h"

#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/chart/ChartAxisLabelPosition.hpp>
#include <com/sun/star/chart/ChartDataRowSource.hpp>
#include <com/sun/star/chart/XAxisXSupplier.hpp>
#include <com/sun/star/chart/XAxisYSupplier.hpp>
#include <com/sun/star/chart/XChartDocument.hpp>
#include <com/sun/star/chart/XDiagram.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <functional>

#include "uOpenOffice/OfficeError.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

namespace {

// The chart object is queried anew on every call; the chart-document interface is not kept.
Reference<css::chart::XChartDocument> ChartDocument(const OfficeRef& chart) {
  return As<css::chart::XChartDocument>(chart);
}

// The property set of a series or of a point is made by the office for each
// request and kept by nothing but us. The office destroys what we let go of
// on a thread of its own, and such a property set destroyed there while one
// of our requests creates or stores a document deadlocks the office (each
// thread holds the lock the other waits for). Disposed in our own request
// first, it has nothing left to tear down that takes a lock.
void Dispose(const Reference<XInterface>& part) noexcept {
  // A part without XComponent is left alone, and any exception from the query or from dispose is
  // swallowed, keeping the function noexcept.
  try {
    Reference<css::lang::XComponent> component(part, css::uno::UNO_QUERY);
    if (component.is()) component->dispose();
  } catch (...) {
    // An office that went away keeps nothing to dispose.
  }
}

// Disposes before clearing, so the office object is torn down in this request; the reference is
// cleared even when it was already empty.
void LetGo(OfficeRef& part) noexcept {
  if (!part.Empty()) Dispose(Reference<XInterface>(part.get()));
  part.Clear();
}

}  // namespace

TOOBaseChart::TOOBaseChart(std::string diagramType) : FDType(std::move(diagramType)) {}

// Only the data row and data point are disposed; the other references are plainly cleared.
void TOOBaseChart::ClearReferences() {
  FDocument.Clear();
  FObj.Clear();
  FObjProperties.Clear();
  FDiagram.Clear();
  FDiagramProperties.Clear();
  FMainTitle.ClearReferences();
  FSubTitle.ClearReferences();
  FLegend.ClearReferences();
  LetGo(FDataRow.FObj);
  FDataRow.ClearReferences();
  LetGo(FDataPoint.FObj);
  FDataPoint.ClearReferences();
}

// These flags belong to the chart document itself, so they are read and written on FObj rather
// than on the diagram.
bool TOOBaseChart::HasMainTitle() { return ToBool(ReadProp(FObj, "HasMainTitle")); }
void TOOBaseChart::HasMainTitle(bool value) { WriteProp(FObj, "HasMainTitle", Any(value)); }
bool TOOBaseChart::HasSubTitle() { return ToBool(ReadProp(FObj, "HasSubTitle")); }
void TOOBaseChart::HasSubTitle(bool value) { WriteProp(FObj, "HasSubTitle", Any(value)); }
bool TOOBaseChart::HasLegend() { return ToBool(ReadProp(FObj, "HasLegend")); }
void TOOBaseChart::HasLegend(bool value) { WriteProp(FObj, "HasLegend", Any(value)); }

// The title wrapper's FObj is replaced on each call, so repeated calls return the same object,
// pointed at the current title.
TOOChartTitle& TOOBaseChart::MainTitle() {
  FMainTitle.FObj = Call([&] { return Keep(ChartDocument(FObj)->getTitle()); });
  return FMainTitle;
}

TOOChartTitle& TOOBaseChart::SubTitle() {
  FSubTitle.FObj = Call([&] { return Keep(ChartDocument(FObj)->getSubTitle()); });
  return FSubTitle;
}

TOOChartLegend& TOOBaseChart::Legend() {
  FLegend.FObj = Call([&] { return Keep(ChartDocument(FObj)->getLegend()); });
  return FLegend;
}

// Clearing the diagram caches makes the next Diagram() call fetch from the new chart; an empty
// chart leaves FObjProperties empty instead of being queried.
void TOOBaseChart::Aim(const OfficeRef& chart, const OfficeRef& document) {
  FDocument = document;
  FObj = chart;
  FDiagram.Clear();
  FDiagramProperties.Clear();
  FObjProperties.Clear();
  if (!chart.Empty()) {
    FObjProperties = Call([&] { return Keep(As<css::beans::XPropertySet>(chart)); });
  }
}

// Fetches the diagram and its property set together on first use after Aim, then reuses them until
// the next Aim or ClearReferences.
OfficeRef TOOBaseChart::Diagram() {
  if (FDiagram.Empty()) {
    FDiagram = Call([&] { return Keep(ChartDocument(FObj)->getDiagram()); });
    FDiagramProperties = Call([&] { return Keep(As<css::beans::XPropertySet>(FDiagram)); });
  }
  return FDiagram;
}

// Asks the office each time instead of using the cached diagram, and does not compare the answer
// with FDType.
std::string TOOBaseChart::DiagramType() {
  return Call([&] { return S(ChartDocument(FObj)->getDiagram()->getDiagramType()); });
}

// Shared by all the typed diagram switches; each one goes through Diagram(), so the diagram is
// fetched on first use.
bool TOOBaseChart::ReadDiagramBool(const char* name) { return ToBool(ReadProp(Diagram(), name)); }
void TOOBaseChart::WriteDiagramBool(const char* name, bool value) {
  WriteProp(Diagram(), name, Any(value));
}
std::int32_t TOOBaseChart::ReadDiagramInt(const char* name) {
  return ToInt(ReadProp(Diagram(), name));
}
void TOOBaseChart::WriteDiagramInt(const char* name, std::int32_t value) {
  WriteProp(Diagram(), name, Any(static_cast<sal_Int32>(value)));
}

// EnumAny builds an Any of the office enum type from its integer value, here OUTSIDE_START.
void TOOBaseChart::XAxisLabelsBelow() {
  const OfficeRef axis =
      Call([&] { return Keep(As<css::chart::XAxisXSupplier>(Diagram())->getXAxis()); });
  WriteProp(axis, "LabelPosition",
            EnumAny<css::chart::ChartAxisLabelPosition>(
                static_cast<int>(css::chart::ChartAxisLabelPosition_OUTSIDE_START)));
}

// Both automatic flags are switched off before Min and Max are written as fixed ends.
void TOOBaseChart::XAxisRange(double minimum, double maximum) {
  const OfficeRef axis =
      Call([&] { return Keep(As<css::chart::XAxisXSupplier>(Diagram())->getXAxis()); });
  WriteProp(axis, "AutoMin", Any(false));
  WriteProp(axis, "AutoMax", Any(false));
  WriteProp(axis, "Min", Any(minimum));
  WriteProp(axis, "Max", Any(maximum));
}

// The link to the source format is cut first; while it stays linked, the axis takes the cells'
// format instead of key.
void TOOBaseChart::XAxisNumberFormat(std::int32_t key) {
  const OfficeRef axis =
      Call([&] { return Keep(As<css::chart::XAxisXSupplier>(Diagram())->getXAxis()); });
  WriteProp(axis, "LinkNumberFormatToSource", Any(false));
  WriteProp(axis, "NumberFormat", Any(static_cast<sal_Int32>(key)));
}

// Example: 45 degrees is written as 4500.
void TOOBaseChart::XAxisLabelRotation(std::int32_t degrees) {
  const OfficeRef axis =
      Call([&] { return Keep(As<css::chart::XAxisXSupplier>(Diagram())->getXAxis()); });
  // Hundredths of a degree.
  WriteProp(axis, "TextRotation", Any(static_cast<sal_Int32>(degrees * 100)));
}

// The title is switched on first, then its object is fetched from the diagram and its String
// written.
void TOOBaseChart::XAxisTitle(const std::string& text) {
  WriteDiagramBool("HasXAxisTitle", true);
  const OfficeRef title =
      Call([&] { return Keep(As<css::chart::XAxisXSupplier>(Diagram())->getXAxisTitle()); });
  WriteProp(title, "String", Any(U(text)));
}

void TOOBaseChart::YAxisTitle(const std::string& text) {
  WriteDiagramBool("HasYAxisTitle", true);
  const OfficeRef title =
      Call([&] { return Keep(As<css::chart::XAxisYSupplier>(Diagram())->getYAxisTitle()); });
  WriteProp(title, "String", Any(U(text)));
}

void TOOBaseChart::YAxisNumberFormat(std::int32_t key) {
  const OfficeRef axis =
      Call([&] { return Keep(As<css::chart::XAxisYSupplier>(Diagram())->getYAxis()); });
  WriteProp(axis, "LinkNumberFormatToSource", Any(false));
  WriteProp(axis, "NumberFormat", Any(static_cast<sal_Int32>(key)));
}

std::int32_t TOOBaseChart::DataCaption() { return ReadDiagramInt("DataCaption"); }
void TOOBaseChart::DataCaption(std::int32_t value) { WriteDiagramInt("DataCaption", value); }

// The office's integer is cast straight to TOpenCDS, so both must use the same numbering for the
// same values.
TOpenCDS TOOBaseChart::DataSource() {
  return static_cast<TOpenCDS>(ToInt(ReadProp(Diagram(), "DataRowSource")));
}

void TOOBaseChart::DataSource(TOpenCDS value) {
  WriteProp(Diagram(), "DataRowSource",
            EnumAny<css::chart::ChartDataRowSource>(static_cast<int>(value)));
}

bool TOOBaseChart::Dim3D() { return ReadDiagramBool("Dim3D"); }
void TOOBaseChart::Dim3D(bool value) { WriteDiagramBool("Dim3D", value); }
std::int32_t TOOBaseChart::RotationHorizontal() { return ReadDiagramInt("RotationHorizontal"); }
void TOOBaseChart::RotationHorizontal(std::int32_t value) {
  WriteDiagramInt("RotationHorizontal", value);
}
std::int32_t TOOBaseChart::RotationVertical() { return ReadDiagramInt("RotationVertical"); }
void TOOBaseChart::RotationVertical(std::int32_t value) {
  WriteDiagramInt("RotationVertical", value);
}
bool TOOBaseChart::Percent() { return ReadDiagramBool("Percent"); }
void TOOBaseChart::Percent(bool value) { WriteDiagramBool("Percent", value); }
bool TOOBaseChart::Stacked() { return ReadDiagramBool("Stacked"); }
void TOOBaseChart::Stacked(bool value) { WriteDiagramBool("Stacked", value); }
bool TOOBaseChart::Perspective() { return ReadDiagramBool("Perspective"); }
void TOOBaseChart::Perspective(bool value) { WriteDiagramBool("Perspective", value); }

namespace {

// A series' or a point's property set, tried by reading from it: the office
// hands one out even for a series or point it does not have. One that fails
// the try is disposed before it is let go.
OfficeRef TriedPart(const std::function<Reference<css::beans::XPropertySet>()>& request) {
  // Reading DataCaption is the test: for a missing series or point, the read throws, the set is
  // disposed and the exception is rethrown to the caller.
  return Call([&] {
    auto properties = request();
    try {
      properties->getPropertyValue(U("DataCaption"));
    } catch (...) {
      Dispose(properties);
      throw;
    }
    return Keep(properties);
  });
}

}  // namespace

// The new part is tried before the old one is let go, so a failure keeps the previous row; any
// exception at all, not only a bad index, becomes LayerCheckError.
TOOChartDataRow& TOOBaseChart::GetDataRow(std::int32_t Index) {
  try {
    OfficeRef row =
        TriedPart([&] { return As<css::chart::XDiagram>(Diagram())->getDataRowProperties(Index); });
    LetGo(FDataRow.FObj);
    FDataRow.FObj = std::move(row);
  } catch (...) {
    throw LayerCheckError("Data row index out of bounds.");
  }
  return FDataRow;
}

// Example: GetDataPoint(2, 5) calls getDataPointProperties(5, 2), giving point 5 of series 2.
TOOChartDataPoint& TOOBaseChart::GetDataPoint(std::int32_t DataRow, std::int32_t PointIndex) {
  try {
    OfficeRef point = TriedPart([&] {
      return As<css::chart::XDiagram>(Diagram())->getDataPointProperties(PointIndex, DataRow);
    });
    LetGo(FDataPoint.FObj);
    FDataPoint.FObj = std::move(point);
  } catch (...) {
    throw LayerCheckError("Data point index out of bounds.");
  }
  return FDataPoint;
}

// The diagram service name handed to the base is kept in FDType.
TOOBarChart::TOOBarChart() : TOOBaseChart("com.sun.star.chart.BarDiagram") {}
// Negated both ways: Vertical(true) writes false to the office's Vertical, and an office value of
// false reads back as true.
bool TOOBarChart::Vertical() { return !ReadDiagramBool("Vertical"); }
void TOOBarChart::Vertical(bool value) { WriteDiagramBool("Vertical", !value); }
bool TOOBarChart::Deep() { return ReadDiagramBool("Deep"); }
void TOOBarChart::Deep(bool value) { WriteDiagramBool("Deep", value); }

TOOLineChart::TOOLineChart() : TOOBaseChart("com.sun.star.chart.XYDiagram") {}
std::int32_t TOOLineChart::SymbolType() { return ReadDiagramInt("SymbolType"); }
void TOOLineChart::SymbolType(std::int32_t value) { WriteDiagramInt("SymbolType", value); }
bool TOOLineChart::ShowLines() { return ReadDiagramBool("Lines"); }
void TOOLineChart::ShowLines(bool value) { WriteDiagramBool("Lines", value); }

// A stored value that is not a Size leaves size at its default, so the result is then 0 by 0.
TOpenSize TOOLineChart::SymbolSize() {
  css::awt::Size size;
  ReadProp(Diagram(), "SymbolSize") >>= size;
  return {size.Width, size.Height};
}

void TOOLineChart::SymbolSize(const TOpenSize& value) {
  WriteProp(Diagram(), "SymbolSize", Any(css::awt::Size(value.Width, value.Height)));
}

// The office's integer is cast to TOpenSPT, so both must use the same numbering.
TOpenSPT TOOLineChart::SplineType() { return static_cast<TOpenSPT>(ReadDiagramInt("SplineType")); }
void TOOLineChart::SplineType(TOpenSPT value) {
  WriteDiagramInt("SplineType", static_cast<std::int32_t>(value));
}
std::int32_t TOOLineChart::SplineOrder() { return ReadDiagramInt("SplineOrder"); }
void TOOLineChart::SplineOrder(std::int32_t value) { WriteDiagramInt("SplineOrder", value); }
std::int32_t TOOLineChart::SplineResolution() { return ReadDiagramInt("SplineResolution"); }
void TOOLineChart::SplineResolution(std::int32_t value) {
  WriteDiagramInt("SplineResolution", value);
}

std::int32_t TOOLineChart::MissingValueTreatment() {
  return ReadDiagramInt("MissingValueTreatment");
}
void TOOLineChart::MissingValueTreatment(std::int32_t value) {
  WriteDiagramInt("MissingValueTreatment", value);
}

// A pie chart adds nothing of its own; it only makes Stacked public.
TOOPieChart::TOOPieChart() : TOOBaseChart("com.sun.star.chart.PieDiagram") {}

TOOAreaChart::TOOAreaChart() : TOOBaseChart("com.sun.star.chart.AreaDiagram") {}
// The office's Vertical is negated both ways here, just as for bar charts.
bool TOOAreaChart::Vertical() { return !ReadDiagramBool("Vertical"); }
void TOOAreaChart::Vertical(bool value) { WriteDiagramBool("Vertical", !value); }
bool TOOAreaChart::Deep() { return ReadDiagramBool("Deep"); }
void TOOAreaChart::Deep(bool value) { WriteDiagramBool("Deep", value); }

}  // namespace uoo
