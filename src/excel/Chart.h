// Excel's chart objects: Chart with its titles, axes, series, plot area,
// legend and data labels. Sub-objects are light handles on the chart's data,
// valid while the chart lives.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "excel/ChartData.h"

namespace korvald::excel {

class Workbook;
class Range;
struct ChartObject;
class SheetData;

// The text of a title, reached as Excel's Characters.Text.
class Characters {
 public:
  explicit Characters(std::string& text) : text_(&text) {}
  void Text(std::string_view text) { *text_ = text; }
  std::string Text() const { return *text_; }

 private:
  std::string* text_;
};

class ChartTitle {
 public:
  explicit ChartTitle(ChartData& data) : data_(&data) {}
  excel::Characters Characters() { return excel::Characters(data_->title); }
  void Text(std::string_view text) { data_->title = text; }
  std::string Text() const { return data_->title; }

 private:
  ChartData* data_;
};

class AxisTitle {
 public:
  explicit AxisTitle(AxisData& data) : data_(&data) {}
  excel::Characters Characters() { return excel::Characters(data_->title); }
  void Text(std::string_view text) { data_->title = text; }
  std::string Text() const { return data_->title; }

 private:
  AxisData* data_;
};

// The tick labels of an axis: their number format, as the sheet's local
// codes ("[ч]"); set, it replaces the format of the plotted cells.
class TickLabels {
 public:
  explicit TickLabels(AxisData& data) : data_(&data) {}
  void NumberFormat(std::string_view format) { data_->numberFormat = std::string(format); }
  std::string NumberFormat() const { return data_->numberFormat.value_or("Общий"); }
  // Degrees from -90 (downward) to 90 (upward).
  void Orientation(int degrees);
  int Orientation() const { return data_->labelOrientation.value_or(0); }

 private:
  AxisData* data_;
};

// A line (Border) of a chart element.
class ChartBorder {
 public:
  explicit ChartBorder(LineFill& data) : data_(&data) {}
  void Color(long color) { data_->lineColor = color; }
  void Weight(int weight);
  void LineStyle(int style);
  long Color() const { return data_->lineColor.value_or(0); }
  int Weight() const { return data_->lineWeight.value_or(xlThin); }
  int LineStyle() const { return data_->lineStyle.value_or(xlAutomatic); }

 private:
  LineFill* data_;
};

// The fill (Interior) of a chart element.
class Interior {
 public:
  explicit Interior(LineFill& data) : data_(&data) {}
  void Color(long color);
  // Only xlAutomatic and xlNone: the layer keeps no colour palette.
  void ColorIndex(int index);
  long Color() const { return data_->fillColor.value_or(0xFFFFFF); }

 private:
  LineFill* data_;
};

class Axis {
 public:
  explicit Axis(AxisData& data) : data_(&data) {}
  void HasTitle(bool on) { data_->hasTitle = on; }
  bool HasTitle() const { return data_->hasTitle; }
  excel::AxisTitle AxisTitle();
  void HasMajorGridlines(bool on) { data_->majorGridlines = on; }
  bool HasMajorGridlines() const { return data_->majorGridlines; }
  void HasMinorGridlines(bool on) { data_->minorGridlines = on; }
  bool HasMinorGridlines() const { return data_->minorGridlines; }
  void MinimumScale(double value) { data_->minimum = value; }
  void MaximumScale(double value) { data_->maximum = value; }
  void MajorUnit(double value);
  void MinimumScaleIsAuto(bool on);
  void MaximumScaleIsAuto(bool on);
  void MajorUnitIsAuto(bool on);
  bool MinimumScaleIsAuto() const { return !data_->minimum; }
  bool MaximumScaleIsAuto() const { return !data_->maximum; }
  bool MajorUnitIsAuto() const { return !data_->majorUnit; }
  void TickLabelPosition(int position);
  int TickLabelPosition() const { return data_->tickLabelPosition; }
  void Crosses(int where);
  int Crosses() const { return data_->crosses; }
  excel::TickLabels TickLabels() { return excel::TickLabels(*data_); }

 private:
  AxisData* data_;
};

class Series {
 public:
  explicit Series(SeriesData& data) : data_(&data) {}
  void Name(std::string_view name);
  std::string Name() const { return data_->name; }
  excel::Interior Interior() { return excel::Interior(data_->format); }
  excel::ChartBorder Border() { return excel::ChartBorder(data_->format); }
  void MarkerStyle(int style);
  int MarkerStyle() const { return data_->markerStyle.value_or(xlMarkerStyleAutomatic); }
  void MarkerSize(int size);
  void MarkerForegroundColor(long color) { data_->markerForeground = color; }
  void MarkerBackgroundColor(long color) { data_->markerBackground = color; }

 private:
  SeriesData* data_;
};

class Legend {
 public:
  explicit Legend(ChartData& data) : data_(&data) {}
  void Delete() { data_->hasLegend = false; }
  // Only the right and the bottom edge.
  void Position(int position);
  int Position() const { return data_->legendPosition; }

 private:
  ChartData* data_;
};

// The plot area; positions in points within the chart, kept as shares of
// the chart's size so that they follow the chart when it is resized.
class PlotArea {
 public:
  PlotArea(ChartData& data, double chartWidth, double chartHeight)
      : data_(&data), chartWidth_(chartWidth), chartHeight_(chartHeight) {}
  void Left(double points) { set(0, points); }
  void Top(double points) { set(1, points); }
  void Width(double points) { set(2, points); }
  void Height(double points) { set(3, points); }
  double Left() const { return get(0); }
  double Top() const { return get(1); }
  double Width() const { return get(2); }
  double Height() const { return get(3); }
  excel::ChartBorder Border() { return excel::ChartBorder(data_->plotArea); }
  excel::Interior Interior() { return excel::Interior(data_->plotArea); }

 private:
  void set(int which, double points);
  double get(int which) const;
  ChartData* data_;
  double chartWidth_;
  double chartHeight_;
};

// The arguments of ApplyDataLabels, by Excel's names; an empty one is an
// argument passed as missing.
struct DataLabelsArguments {
  int Type = xlDataLabelsShowValue;
  std::optional<bool> LegendKey;
  std::optional<bool> AutoText;
  std::optional<bool> HasLeaderLines;
  std::optional<bool> ShowSeriesName;
  std::optional<bool> ShowCategoryName;
  std::optional<bool> ShowValue;
  std::optional<bool> ShowPercentage;
  std::optional<bool> ShowBubbleSize;
  std::optional<std::string> Separator;
};

class Chart;

class SeriesCollection {
 public:
  explicit SeriesCollection(ChartData& data) : data_(&data) {}
  int Count() const { return static_cast<int>(data_->series.size()); }
  excel::Series Item(int index);

 private:
  ChartData* data_;
};

class Chart {
 public:
  Chart(Workbook& book, std::string name);

  void Name(std::string_view name);
  std::string Name() const { return data_.name; }
  void ChartType(int type);
  int ChartType() const { return data_.chartType; }
  // Series by columns or rows; Excel's reading of the block: a first column
  // (row) of texts or dates gives the categories, a first row (column) of
  // texts above numbers gives the series names.
  void SetSourceData(const excel::Range& source, int plotBy = xlColumns);
  // Moves the chart onto a worksheet (xlLocationAsObject) and returns it;
  // fails as Excel does when no sheet has that name.
  Chart& Location(int where, std::string_view sheetName);

  void HasTitle(bool on) { data_.hasTitle = on; }
  bool HasTitle() const { return data_.hasTitle; }
  excel::ChartTitle ChartTitle() { return excel::ChartTitle(data_); }
  excel::Axis Axes(int type, int group = xlPrimary);
  void HasLegend(bool on) { data_.hasLegend = on; }
  bool HasLegend() const { return data_.hasLegend; }
  excel::Legend Legend() { return excel::Legend(data_); }
  void DisplayBlanksAs(int how);
  int DisplayBlanksAs() const { return data_.displayBlanksAs; }
  excel::PlotArea PlotArea();
  excel::SeriesCollection SeriesCollection() { return excel::SeriesCollection(data_); }
  excel::Series SeriesCollection(int index) { return SeriesCollection().Item(index); }
  void ApplyDataLabels(const DataLabelsArguments& arguments = {});

  // Size in points: the shape's once embedded, a chart sheet's otherwise.
  double width() const;
  double height() const;
  const ChartData& data() const { return data_; }
  void embedIn(const SheetData& sheet, const ChartObject& host);

 private:
  Workbook* book_;
  ChartData data_;
  const SheetData* hostSheet_ = nullptr;
  const ChartObject* host_ = nullptr;
};

}  // namespace korvald::excel
