/*
 * Implements the chart side of the emulated object model. Chart keeps its state in data_, and the
 * small classes such as Axis, Series, Interior and PlotArea point into a part of it. Each setter
 * checks its value, throws AutomationError with Excel's wording on a bad one, and writes straight
 * into the chart. SetSourceData rebuilds the series from a worksheet range, and Location moves a
 * chart sheet onto a worksheet.
 */
#include "excel/Chart.h"

#include <algorithm>

#include "excel/Application.h"
#include "excel/ExcelError.h"
#include "excel/Range.h"
#include "excel/Workbook.h"
#include "excel/Worksheet.h"

namespace korvald::excel {
namespace {

// A chart sheet's drawing area, in points.
constexpr double kChartSheetWidth = 680;
constexpr double kChartSheetHeight = 450;
// Where and how large Location puts a chart on a worksheet.
constexpr double kEmbeddedWidth = 360;
constexpr double kEmbeddedHeight = 216;

// These are the marker styles Series::MarkerStyle accepts; any other value is refused.
bool knownMarker(int style) {
  switch (style) {
    case xlMarkerStyleNone:
    case xlMarkerStyleAutomatic:
    case xlMarkerStyleSquare:
    case xlMarkerStyleDiamond:
    case xlMarkerStyleTriangle:
    case xlMarkerStyleX:
    case xlMarkerStyleStar:
    case xlMarkerStyleDot:
    case xlMarkerStyleDash:
    case xlMarkerStyleCircle:
    case xlMarkerStylePlus:
      return true;
    default:
      return false;
  }
}

}  // namespace

void ChartBorder::Weight(int weight) {
  if (!isLineWeight(weight)) {
    throw AutomationError("Unable to set the Weight property of the Border class");
  }
  data_->lineWeight = weight;
}

void ChartBorder::LineStyle(int style) {
  if (style != xlAutomatic && style != xlContinuous && style != xlLineStyleNone &&
      style != xlDash && style != xlDot) {
    throw AutomationError("Unable to set the LineStyle property of the Border class");
  }
  data_->lineStyle = style;
}

void Interior::Color(long color) {
  data_->fillColor = color;
  data_->fillNone = false;
}

// Only the two special indexes are accepted. xlAutomatic drops the colour back to automatic fill,
// and xlNone drops it and marks the area unfilled.
void Interior::ColorIndex(int index) {
  if (index == xlAutomatic) {
    data_->fillColor.reset();
    data_->fillNone = false;
  } else if (index == xlNone) {
    data_->fillColor.reset();
    data_->fillNone = true;
  } else {
    throw AutomationError("Unable to set the ColorIndex property of the Interior class");
  }
}

void TickLabels::Orientation(int degrees) {
  if (degrees < -90 || degrees > 90) {
    throw AutomationError("Unable to set the Orientation property of the TickLabels class");
  }
  data_->labelOrientation = degrees;
}

void Legend::Position(int position) {
  if (position != xlLegendPositionBottom && position != xlLegendPositionRight) {
    throw AutomationError("Unable to set the Position property of the Legend class");
  }
  data_->legendPosition = position;
}

// The title exists only while the axis's hasTitle flag is set; otherwise reaching it fails as in
// Excel.
AxisTitle Axis::AxisTitle() {
  if (!data_->hasTitle) throw AutomationError("Unable to get the AxisTitle property");
  return excel::AxisTitle(*data_);
}

void Axis::MajorUnit(double value) {
  if (value <= 0) throw AutomationError("Unable to set the MajorUnit property of the Axis class");
  data_->majorUnit = value;
}

// Turning the automatic minimum off pins it at 0 only when no minimum was set, so an explicit
// value survives.
void Axis::MinimumScaleIsAuto(bool on) {
  if (on)
    data_->minimum.reset();
  else if (!data_->minimum)
    data_->minimum = 0;
}

void Axis::MaximumScaleIsAuto(bool on) {
  if (on) data_->maximum.reset();
}

void Axis::MajorUnitIsAuto(bool on) {
  if (on) data_->majorUnit.reset();
}

void Axis::TickLabelPosition(int position) {
  if (position != xlTickLabelPositionLow && position != xlTickLabelPositionHigh &&
      position != xlTickLabelPositionNextToAxis && position != xlTickLabelPositionNone) {
    throw AutomationError("Unable to set the TickLabelPosition property of the Axis class");
  }
  data_->tickLabelPosition = position;
}

void Axis::Crosses(int where) {
  if (where != xlAxisCrossesAutomatic && where != xlMinimum)
    throw AutomationError("Unable to set the Crosses property of the Axis class");
  data_->crosses = where;
}

// A literal name replaces any cell reference SetSourceData gave, so the series stops following
// that cell.
void Series::Name(std::string_view name) {
  data_->name = name;
  data_->nameRef = {};
}

void Series::MarkerStyle(int style) {
  if (!knownMarker(style)) {
    throw AutomationError("Unable to set the MarkerStyle property of the Series class");
  }
  data_->markerStyle = style;
}

void Series::MarkerSize(int size) {
  if (size < 2 || size > 72) {
    throw AutomationError("Unable to set the MarkerSize property of the Series class");
  }
  data_->markerSize = size;
}

// Positions and sizes are stored as fractions of the chart: indexes 0 and 2 against its width, 1
// and 3 against its height, starting from a 0.1, 0.1, 0.8, 0.8 layout. On a 680-point chart sheet,
// set(0, 612) stores 0.9, then the start is pulled back to 1 - 0.8 = 0.2. Likewise, set(2, 680)
// stores 1.0, and the width is then cut to 1 - 0.1 = 0.9.
void PlotArea::set(int which, double points) {
  const double size[4] = {chartWidth_, chartHeight_, chartWidth_, chartHeight_};
  if (!data_->plotAreaLayout) data_->plotAreaLayout = std::array<double, 4>{0.1, 0.1, 0.8, 0.8};
  auto& layout = *data_->plotAreaLayout;
  layout[which] = std::max(0.0, points / size[which]);
  // The plot area stays inside the chart: a position pushes it back in, a
  // size is cut at the chart's edge.
  for (int axis = 0; axis < 2; ++axis) {
    double& start = layout[axis];
    double& extent = layout[axis + 2];
    if (which == axis) start = std::min(start, std::max(0.0, 1.0 - extent));
    extent = std::min(extent, 1.0 - start);
  }
}

double PlotArea::get(int which) const {
  const double size[4] = {chartWidth_, chartHeight_, chartWidth_, chartHeight_};
  // Before any set there is no stored layout, and every dimension reads as 0.
  if (!data_->plotAreaLayout) return 0;
  return (*data_->plotAreaLayout)[which] * size[which];
}

Series SeriesCollection::Item(int index) {
  if (index < 1 || index > Count()) {
    throw AutomationError("Invalid Parameter: SeriesCollection(" + std::to_string(index) + ")");
  }
  return excel::Series(data_->series[index - 1]);
}

Chart::Chart(Workbook& book, std::string name) : book_(&book) { data_.name = std::move(name); }

void Chart::Name(std::string_view name) {
  // A chart sheet's name is a sheet name; an embedded chart's is free.
  if (host_ == nullptr) {
    checkSheetName(name);
    if (book_->nameTaken(name, this)) {
      throw AutomationError("That name is already taken. Try a different one.");
    }
  } else if (name.empty()) {
    throw AutomationError("Unable to set the Name property of the Chart class");
  }
  data_.name = name;
}

void Chart::ChartType(int type) {
  if (!isSupportedChartType(type)) {
    throw AutomationError("Unable to set the ChartType property of the Chart class");
  }
  data_.chartType = type;
}

void Chart::SetSourceData(const excel::Range& source, int plotBy) {
  if (plotBy != xlColumns && plotBy != xlRows) {
    throw AutomationError("Method 'SetSourceData' of object '_Chart' failed");
  }
  const SheetData& sheet = source.Worksheet().data();
  const FormatTable& formats = source.Worksheet().formats();
  const CellArea& area = source.area();
  const bool byColumns = plotBy == xlColumns;
  // With xlColumns, each column is one line (a series or the category line) and each row is one
  // point; xlRows swaps them. For example, A1:C11 by columns gives 3 lines of 11 points.
  const int lines = byColumns ? area.columnCount() : area.rowCount();
  const int points = byColumns ? area.rowCount() : area.columnCount();
  // Cell k of line j (both from 0), and the block of one line.
  auto cellAt = [&](int j, int k) {
    return byColumns ? sheet.find(area.firstRow + k, area.firstColumn + j)
                     : sheet.find(area.firstRow + j, area.firstColumn + k);
  };
  auto lineArea = [&](int j, int fromPoint) {
    return byColumns ? CellArea{area.firstRow + fromPoint, area.firstColumn + j, area.lastRow,
                                area.firstColumn + j}
                     : CellArea{area.firstRow + j, area.firstColumn + fromPoint, area.firstRow + j,
                                area.lastColumn};
  };
  auto isText = [](const Cell* cell) {
    return cell && std::holds_alternative<std::string>(cell->value);
  };
  // A number counts as a date when its format holds one of these letters of the Russian locale's
  // format codes.
  auto isDate = [&](const Cell* cell) {
    if (!cell || !std::holds_alternative<double>(cell->value)) return false;
    const std::string& format = formats.at(cell->format).numberFormat;
    for (const char* letter : {"Д", "д", "Г", "г"}) {
      if (format.find(letter) != std::string::npos) return true;
    }
    return false;
  };

  // A single line is always a series. A scatter chart always takes its first line as x values;
  // other types do so only if some cell of that line is text or a date. For example, text times in
  // column A and numbers in B, plotted by columns, give categories from A and one series from B.
  bool firstLineIsCategories = false;
  if (lines > 1) {
    firstLineIsCategories = isScatterType(data_.chartType);
    for (int k = 0; k < points && !firstLineIsCategories; ++k) {
      firstLineIsCategories = isText(cellAt(0, k)) || isDate(cellAt(0, k));
    }
  }
  const int firstSeries = firstLineIsCategories ? 1 : 0;
  // The first point is a name only when there are at least two points and the first cell of every
  // series line is text, as in a header row. The category line is not checked.
  bool firstPointIsName = points > 1;
  for (int j = firstSeries; j < lines && firstPointIsName; ++j) {
    firstPointIsName = isText(cellAt(j, 0));
  }
  const int firstPoint = firstPointIsName ? 1 : 0;

  // Unnamed series are numbered by their position among the series built: "Ряд1" in a Russian
  // application, "Series1" otherwise.
  const std::string seriesWord = book_->Application().sheetBaseName() == "Лист" ? "Ряд" : "Series";
  data_.series.clear();
  for (int j = firstSeries; j < lines; ++j) {
    SeriesData series;
    // Values and categories start after the name cell, when there is one, and run to the end of
    // the line.
    series.values = {&sheet, lineArea(j, firstPoint)};
    if (firstLineIsCategories) series.categories = {&sheet, lineArea(0, firstPoint)};
    if (firstPointIsName) {
      const CellArea nameCell = lineArea(j, 0);
      series.nameRef = {
          &sheet,
          {nameCell.firstRow, nameCell.firstColumn, nameCell.firstRow, nameCell.firstColumn}};
      series.name = std::get<std::string>(cellAt(j, 0)->value);
    } else {
      series.name = seriesWord + std::to_string(data_.series.size() + 1);
    }
    data_.series.push_back(std::move(series));
  }
}

// Only a chart sheet can move, and only as an object on an existing worksheet. takeChartSheet
// passes the chart's ownership from the workbook's sheets to the new ChartObject, which is placed
// at 0, 0 with a size of 360 by 216 points.
Chart& Chart::Location(int where, std::string_view sheetName) {
  Worksheet* target = book_->findWorksheet(sheetName);
  if (where != xlLocationAsObject || target == nullptr || host_ != nullptr) {
    throw AutomationError("Method 'Location' of object '_Chart' failed");
  }
  auto object = std::make_unique<ChartObject>();
  object->chart = book_->takeChartSheet(*this);
  SheetData& sheet = target->data();
  sheet.placeObject(object->placement, 0, 0, kEmbeddedWidth, kEmbeddedHeight);
  // host_ points at the ChartObject itself, which stays put when its unique_ptr is moved into the
  // sheet's list.
  embedIn(sheet, *object);
  sheet.chartObjects.push_back(std::move(object));
  return *this;
}

void Chart::embedIn(const SheetData& sheet, const ChartObject& host) {
  hostSheet_ = &sheet;
  host_ = &host;
}

// An embedded chart is as wide as the worksheet span between its placement's columns, recomputed
// on each call, so it follows column width changes.
double Chart::width() const {
  if (!host_) return kChartSheetWidth;
  return hostSheet_->pointOf(host_->placement.toColumn, false) -
         hostSheet_->pointOf(host_->placement.fromColumn, false);
}

double Chart::height() const {
  if (!host_) return kChartSheetHeight;
  return hostSheet_->pointOf(host_->placement.toRow, true) -
         hostSheet_->pointOf(host_->placement.fromRow, true);
}

// Pie charts have no axes; only the primary category and value axes exist.
Axis Chart::Axes(int type, int group) {
  if (isPieType(data_.chartType) || group != xlPrimary || (type != xlCategory && type != xlValue)) {
    throw AutomationError("Method 'Axes' of object '_Chart' failed");
  }
  return excel::Axis(type == xlCategory ? data_.categoryAxis : data_.valueAxis);
}

void Chart::DisplayBlanksAs(int how) {
  if (how != xlNotPlotted && how != xlZero && how != xlInterpolated) {
    throw AutomationError("Unable to set the DisplayBlanksAs property of the Chart class");
  }
  data_.displayBlanksAs = how;
}

PlotArea Chart::PlotArea() { return excel::PlotArea(data_, width(), height()); }

// Type sets the defaults, and each Show argument that is given overrides its flag. The labels
// count as shown when any of series name, category, value or percentage is on. For example,
// xlDataLabelsShowLabelAndPercent with ShowPercentage false shows only the category names.
void Chart::ApplyDataLabels(const DataLabelsArguments& arguments) {
  DataLabelsData labels;
  switch (arguments.Type) {
    case xlDataLabelsShowNone:
      break;
    case xlDataLabelsShowValue:
      labels.value = true;
      break;
    case xlDataLabelsShowPercent:
      labels.percentage = true;
      break;
    case xlDataLabelsShowLabel:
      labels.categoryName = true;
      break;
    case xlDataLabelsShowLabelAndPercent:
      labels.categoryName = true;
      labels.percentage = true;
      break;
    default:
      throw AutomationError("Method 'ApplyDataLabels' of object '_Chart' failed");
  }
  labels.seriesName = arguments.ShowSeriesName.value_or(labels.seriesName);
  labels.categoryName = arguments.ShowCategoryName.value_or(labels.categoryName);
  labels.value = arguments.ShowValue.value_or(labels.value);
  labels.percentage = arguments.ShowPercentage.value_or(labels.percentage);
  labels.legendKey = arguments.LegendKey.value_or(false);
  labels.leaderLines = arguments.HasLeaderLines.value_or(false);
  labels.separator = arguments.Separator;
  labels.shown = labels.seriesName || labels.categoryName || labels.value || labels.percentage;
  data_.dataLabels = labels;
}

}  // namespace korvald::excel
