/*
 * Finds, counts, adds and removes the charts of one diagram kind on a spreadsheet sheet through
 * the sheet's table-charts collection. Each subclass passes the diagram service name that defines
 * its kind, plus its error texts; Aim must supply the sheet and document before any other call.
 * Kind is judged by the diagram type of each chart's embedded chart document. Lookups re-aim one
 * owned chart wrapper, so every Get call returns the same object, pointed at the latest match.
 */
#include "uOpenOffice/TOOCharts.h"

#include <com/sun/star/awt/Rectangle.hpp>
#include <com/sun/star/chart/XChartDocument.hpp>
#include <com/sun/star/chart/XDiagram.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/document/XEmbeddedObjectSupplier.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/table/XTableCharts.hpp>
#include <com/sun/star/table/XTableChartsSupplier.hpp>

#include "uOpenOffice/OfficeError.h"
#include "uOpenOffice/detail/Records.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

namespace {

Reference<css::table::XTableCharts> ChartsOf(const OfficeRef& sheet) {
  return As<css::table::XTableChartsSupplier>(sheet)->getCharts();
}

Reference<css::chart::XChartDocument> EmbeddedChart(const Any& tableChart) {
  auto supplier = As<css::document::XEmbeddedObjectSupplier>(KeepAny(tableChart));
  return As<css::chart::XChartDocument>(Keep(supplier->getEmbeddedObject()));
}

std::string DiagramTypeOf(const Reference<css::chart::XChartDocument>& chart) {
  return S(chart->getDiagram()->getDiagramType());
}

}  // namespace

TOOBaseCharts::TOOBaseCharts(std::string diagramType, std::string indexMessage,
                             std::string kindEnding)
    : FDType(std::move(diagramType)),
      indexMessage_(std::move(indexMessage)),
      kindEnding_(std::move(kindEnding)) {}

void TOOBaseCharts::ClearReferences() {
  FDocument.Clear();
  FSheetObj.Clear();
}

void TOOBaseCharts::Aim(const OfficeRef& sheet, const OfficeRef& document) {
  FSheetObj = sheet;
  FDocument = document;
}

void TOOBaseCharts::Append(const std::string& ChartName, const TOpenRect& Rect,
                           const TOpenRangeAddresses& RangeAddresses, bool ColHeaders,
                           bool RowHeaders) {
  Call([&] {
    auto charts = ChartsOf(FSheetObj);
    // Names are checked across all charts on the sheet, so a bar chart named like an existing pie
    // chart is refused too.
    if (charts->hasByName(U(ChartName))) {
      throw LayerCheckError("Chart with specified name already exist.");
    }
    const css::awt::Rectangle rectangle(Rect.X, Rect.Y, Rect.Width, Rect.Height);
    Sequence<css::table::CellRangeAddress> ranges(static_cast<sal_Int32>(RangeAddresses.size()));
    auto* range = ranges.getArray();
    // Each range is converted in place into the sequence sized up front; an empty list gives an
    // empty sequence.
    for (const auto& address : RangeAddresses) *range++ = ToOfficeRangeAddress(address);
    charts->addNewByName(U(ChartName), rectangle, ranges, ColHeaders, RowHeaders);

    // The new chart's diagram is replaced by a fresh instance of FDType from the chart document's
    // own factory, so Count and the lookups, which filter on diagram type, treat it as this kind.
    auto chart = EmbeddedChart(charts->getByName(U(ChartName)));
    auto diagram = As<css::chart::XDiagram>(
        Keep(As<css::lang::XMultiServiceFactory>(Keep(chart))->createInstance(U(FDType))));
    chart->setDiagram(diagram);
  });
}

std::int32_t TOOBaseCharts::Count() {
  return Call([&] {
    auto charts = As<css::container::XIndexAccess>(Keep(ChartsOf(FSheetObj)));
    std::int32_t count = 0;
    const sal_Int32 total = charts->getCount();
    for (sal_Int32 index = 0; index < total; ++index) {
      // Example: sheet order bar, pie, bar gives Count 2 for bar charts and 1 for pie charts;
      // every embedded chart is opened to compare its type.
      if (DiagramTypeOf(EmbeddedChart(charts->getByIndex(index))) == FDType) ++count;
    }
    return count;
  });
}

// IsExist and Delete both go by name over all charts of the sheet, not only charts of this kind.
bool TOOBaseCharts::IsExist(const std::string& ChartName) {
  return Call([&] { return static_cast<bool>(ChartsOf(FSheetObj)->hasByName(U(ChartName))); });
}

void TOOBaseCharts::Delete(const std::string& ChartName) {
  Call([&] { ChartsOf(FSheetObj)->removeByName(U(ChartName)); });
}

TOOBaseChart& TOOBaseCharts::AimByIndex(TOOBaseChart& chart, std::int32_t Index) {
  if (Index < 0) throw LayerCheckError(indexMessage_);
  // The wrapper is emptied first, so a failed search never leaves it pointing at an earlier chart.
  chart.Aim(OfficeRef(), FDocument);
  // One walk over the sheet's charts finds the chart or shows there are
  // fewer of this kind.
  const OfficeRef found = Call([&] {
    auto charts = As<css::container::XIndexAccess>(Keep(ChartsOf(FSheetObj)));
    std::int32_t seen = 0;
    const sal_Int32 total = charts->getCount();
    for (sal_Int32 index = 0; index < total; ++index) {
      auto document = EmbeddedChart(charts->getByIndex(index));
      if (DiagramTypeOf(document) != FDType) continue;
      // seen counts only matching kinds. Example: order bar, pie, pie and pie Index 1: the bar is
      // skipped, the first pie has seen 0 and raises it to 1, the second pie matches.
      if (seen == Index) return Keep(document);
      ++seen;
    }
    return OfficeRef();
  });
  // An empty result means Index was at least the number of charts of this kind; a negative Index
  // was refused above with the same message.
  if (found.Empty()) throw LayerCheckError(indexMessage_);
  chart.Aim(found, FDocument);
  return chart;
}

TOOBaseChart& TOOBaseCharts::AimByName(TOOBaseChart& chart, const std::string& ChartName) {
  const OfficeRef document = Call([&] {
    auto found = EmbeddedChart(ChartsOf(FSheetObj)->getByName(U(ChartName)));
    // A chart of another kind raises, for example, Chart "Sales" is not a bar chart.; unlike
    // AimByIndex, the wrapper keeps its previous target on this failure.
    if (DiagramTypeOf(found) != FDType) {
      throw LayerCheckError("Chart \"" + ChartName + "\"" + kindEnding_);
    }
    return Keep(found);
  });
  chart.Aim(document, FDocument);
  return chart;
}

TOOBarCharts::TOOBarCharts()
    : TOOBaseCharts("com.sun.star.chart.BarDiagram", "BarChart index out of bounds.",
                    " is not a bar chart.") {}
void TOOBarCharts::ClearReferences() {
  TOOBaseCharts::ClearReferences();
  // The owned chart wrapper holds office references too, so it is cleared along with the base.
  FBarChart.ClearReferences();
}
TOOBarChart& TOOBarCharts::GetBarChart(std::int32_t Index) {
  AimByIndex(FBarChart, Index);
  return FBarChart;
}
TOOBarChart& TOOBarCharts::GetBarChartByName(const std::string& ChartName) {
  AimByName(FBarChart, ChartName);
  return FBarChart;
}

// Line charts are identified by the XY diagram service.
TOOLineCharts::TOOLineCharts()
    : TOOBaseCharts("com.sun.star.chart.XYDiagram", "LineChart index out of bounds.",
                    " is not a line chart.") {}
void TOOLineCharts::ClearReferences() {
  TOOBaseCharts::ClearReferences();
  FLineChart.ClearReferences();
}
TOOLineChart& TOOLineCharts::GetLineChart(std::int32_t Index) {
  AimByIndex(FLineChart, Index);
  return FLineChart;
}
TOOLineChart& TOOLineCharts::GetLineChartByName(const std::string& ChartName) {
  AimByName(FLineChart, ChartName);
  return FLineChart;
}

TOOPieCharts::TOOPieCharts()
    : TOOBaseCharts("com.sun.star.chart.PieDiagram", "PieChart index out of bounds.",
                    " is not a pie chart.") {}
void TOOPieCharts::ClearReferences() {
  TOOBaseCharts::ClearReferences();
  FPieChart.ClearReferences();
}
TOOPieChart& TOOPieCharts::GetPieChart(std::int32_t Index) {
  AimByIndex(FPieChart, Index);
  return FPieChart;
}
TOOPieChart& TOOPieCharts::GetPieChartByName(const std::string& ChartName) {
  AimByName(FPieChart, ChartName);
  return FPieChart;
}

TOOAreaCharts::TOOAreaCharts()
    : TOOBaseCharts("com.sun.star.chart.AreaDiagram", "AreaChart index out of bounds.",
                    " is not a area chart.") {}
void TOOAreaCharts::ClearReferences() {
  TOOBaseCharts::ClearReferences();
  FAreaChart.ClearReferences();
}
TOOAreaChart& TOOAreaCharts::GetAreaChart(std::int32_t Index) {
  AimByIndex(FAreaChart, Index);
  return FAreaChart;
}
TOOAreaChart& TOOAreaCharts::GetAreaChartByName(const std::string& ChartName) {
  AimByName(FAreaChart, ChartName);
  return FAreaChart;
}

}  // namespace uoo
