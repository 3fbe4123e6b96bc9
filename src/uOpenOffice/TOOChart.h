#pragma once

#include <cstdint>
#include <string>

#include "uOpenOffice/OfficeRef.h"
#include "uOpenOffice/OpenTypes.h"
#include "uOpenOffice/TOOChartParts.h"

namespace uoo {

// A chart on a sheet: its chart document, titles, legend, diagram switches and
// data series. Found again through its sheet's collection of the same kind.
class TOOBaseChart {
 public:
  explicit TOOBaseChart(std::string diagramType);
  TOOBaseChart(const TOOBaseChart&) = delete;
  TOOBaseChart& operator=(const TOOBaseChart&) = delete;
  virtual ~TOOBaseChart() = default;
  virtual void ClearReferences();

  bool HasMainTitle();
  void HasMainTitle(bool value);
  bool HasSubTitle();
  void HasSubTitle(bool value);
  bool HasLegend();
  void HasLegend(bool value);
  TOOChartTitle& MainTitle();
  TOOChartTitle& SubTitle();
  TOOChartLegend& Legend();

  std::string DiagramType();
  std::int32_t DataCaption();
  void DataCaption(std::int32_t value);
  TOpenCDS DataSource();
  void DataSource(TOpenCDS value);
  bool Dim3D();
  void Dim3D(bool value);
  std::int32_t RotationHorizontal();
  void RotationHorizontal(std::int32_t value);
  std::int32_t RotationVertical();
  void RotationVertical(std::int32_t value);

  // The category (X) axis' labels stay below the plot area wherever the
  // value axis crosses it (at 0 by default, which is the top of a plot of
  // temperatures below zero).
  void XAxisLabelsBelow();
  // Fixed ends of the category (X) axis, as date serials on a date axis.
  void XAxisRange(double minimum, double maximum);
  // The category (X) axis' labels in the document's number format `key`, not
  // the format of the plotted cells.
  void XAxisNumberFormat(std::int32_t key);
  // The category (X) axis' labels turned by `degrees` (counter-clockwise), so
  // that long labels close together do not run into each other.
  void XAxisLabelRotation(std::int32_t degrees);
  // The axes' titles, shown.
  void XAxisTitle(const std::string& text);
  void YAxisTitle(const std::string& text);
  // The value axis' labels in the document's number format `key`, not the
  // format of the plotted cells.
  void YAxisNumberFormat(std::int32_t key);

  // An index the chart does not have raises "Data row index out of bounds."
  // and leaves the wrapper where it was.
  TOOChartDataRow& GetDataRow(std::int32_t Index);
  TOOChartDataRow& DataRow(std::int32_t Index) { return GetDataRow(Index); }
  // The point index comes second here and first in the office's call.
  TOOChartDataPoint& GetDataPoint(std::int32_t DataRow, std::int32_t PointIndex);
  TOOChartDataPoint& DataPoint(std::int32_t DataRow, std::int32_t PointIndex) {
    return GetDataPoint(DataRow, PointIndex);
  }

 protected:
  friend class TOOBaseCharts;
  bool Percent();
  void Percent(bool value);
  bool Stacked();
  void Stacked(bool value);
  bool Perspective();
  void Perspective(bool value);
  bool ReadDiagramBool(const char* name);
  void WriteDiagramBool(const char* name, bool value);
  std::int32_t ReadDiagramInt(const char* name);
  void WriteDiagramInt(const char* name, std::int32_t value);
  OfficeRef Diagram();
  void Aim(const OfficeRef& chart, const OfficeRef& document);

  std::string FDType;
  OfficeRef FDocument;
  OfficeRef FObj;
  // The property sets of the chart and of its diagram, kept while the chart
  // is aimed at: the office's bridge then answers our queries for them
  // without a message of their own.
  OfficeRef FObjProperties;
  OfficeRef FDiagram;
  OfficeRef FDiagramProperties;
  TOOChartTitle FMainTitle;
  TOOChartTitle FSubTitle;
  TOOChartLegend FLegend;
  TOOChartDataRow FDataRow;
  TOOChartDataPoint FDataPoint;
};

class TOOBarChart : public TOOBaseChart {
 public:
  TOOBarChart();
  using TOOBaseChart::Percent;
  using TOOBaseChart::Perspective;
  using TOOBaseChart::Stacked;
  // True means upright bars; the office's Vertical means the opposite.
  bool Vertical();
  void Vertical(bool value);
  bool Deep();
  void Deep(bool value);
};

class TOOLineChart : public TOOBaseChart {
 public:
  TOOLineChart();
  using TOOBaseChart::Percent;
  using TOOBaseChart::Perspective;
  using TOOBaseChart::Stacked;
  // The office's chart symbol number; -3 draws no symbols.
  std::int32_t SymbolType();
  void SymbolType(std::int32_t value);
  bool ShowLines();
  void ShowLines(bool value);
  TOpenSize SymbolSize();
  void SymbolSize(const TOpenSize& value);
  TOpenSPT SplineType();
  void SplineType(TOpenSPT value);
  std::int32_t SplineOrder();
  void SplineOrder(std::int32_t value);
  std::int32_t SplineResolution();
  void SplineResolution(std::int32_t value);
  // How a series' line meets an empty cell among its values: 0 leaves a gap,
  // 1 takes it as zero, 2 draws across it.
  std::int32_t MissingValueTreatment();
  void MissingValueTreatment(std::int32_t value);
};

class TOOPieChart : public TOOBaseChart {
 public:
  TOOPieChart();
  using TOOBaseChart::Stacked;
};

class TOOAreaChart : public TOOBaseChart {
 public:
  TOOAreaChart();
  using TOOBaseChart::Percent;
  using TOOBaseChart::Perspective;
  using TOOBaseChart::Stacked;
  bool Vertical();
  void Vertical(bool value);
  bool Deep();
  void Deep(bool value);
};

}  // namespace uoo
