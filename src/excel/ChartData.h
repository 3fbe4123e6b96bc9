// What a chart holds in memory until the workbook is saved.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "excel/CellAddress.h"
#include "excel/XlConstants.h"

namespace korvald::excel {

class SheetData;

// A block of a worksheet that a chart draws from; follows the sheet's name.
struct SheetRef {
  const SheetData* sheet = nullptr;
  CellArea area;
  bool empty() const { return sheet == nullptr; }
};

// Line and fill of a chart element; colours as Excel holds them
// (red + green·256 + blue·65536).
struct LineFill {
  std::optional<long> lineColor;
  std::optional<int> lineWeight;
  std::optional<int> lineStyle;
  std::optional<long> fillColor;
  bool fillNone = false;
};

struct SeriesData {
  std::string name;
  SheetRef nameRef;
  SheetRef categories;
  SheetRef values;
  LineFill format;
  std::optional<int> markerStyle;
  std::optional<int> markerSize;
  std::optional<long> markerForeground;
  std::optional<long> markerBackground;
};

struct AxisData {
  bool hasTitle = false;
  std::string title;
  bool majorGridlines = false;
  bool minorGridlines = false;
  std::optional<double> minimum;
  std::optional<double> maximum;
  std::optional<double> majorUnit;
  int tickLabelPosition = xlTickLabelPositionNextToAxis;
  // Where the other axis crosses this one: automatically (at zero) or at
  // this axis' minimum.
  int crosses = xlAxisCrossesAutomatic;
  // The labels' own number format (local codes); unset, the labels show the
  // format of the plotted cells.
  std::optional<std::string> numberFormat;
  // The labels turned by this many degrees, counter-clockwise; unset, the
  // reader lays them out.
  std::optional<int> labelOrientation;
};

struct DataLabelsData {
  bool shown = false;
  bool seriesName = false;
  bool categoryName = false;
  bool value = false;
  bool percentage = false;
  bool legendKey = false;
  bool leaderLines = false;
  std::optional<std::string> separator;
};

struct ChartData {
  int chartType = xlColumnClustered;
  std::string name;
  bool hasTitle = false;
  std::string title;
  AxisData categoryAxis;
  AxisData valueAxis = [] {
    AxisData axis;
    axis.majorGridlines = true;
    return axis;
  }();
  std::vector<SeriesData> series;
  bool hasLegend = true;
  int legendPosition = xlLegendPositionRight;
  // Empty cells among a series' values: a gap, zero, or a line across.
  int displayBlanksAs = xlNotPlotted;
  DataLabelsData dataLabels;
  // Fractions of the chart area: left, top, width, height.
  std::optional<std::array<double, 4>> plotAreaLayout;
  LineFill plotArea;
};

bool isPieType(int chartType);
bool isScatterType(int chartType);
bool isSupportedChartType(int chartType);

}  // namespace korvald::excel
