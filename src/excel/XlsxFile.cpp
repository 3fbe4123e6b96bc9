/*
 * Writes the in-memory workbook model to an .xlsx package through libxlsxwriter, then patches what
 * the library cannot express. writeXlsxFile opens an LxwWorkbook on a partial file beside the
 * target. One XlsxWriting turns each sheet, cell format, chart and page setup into library calls,
 * and records a ChartXmlEdit for each chart that needs one. Only after the workbook is closed are
 * those edits and the document language applied to the written package, and only then is the
 * partial file moved over the target. The small free functions translate Excel's enumerations,
 * colours and units into the library's.
 */
#include "excel/XlsxFile.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "excel/ChartXmlEdits.h"
#include "excel/ExcelError.h"
#include "excel/LocalNumberFormat.h"
#include "excel/PackagePartEdit.h"
#include "system/AsideFile.h"

namespace korvald::excel {
namespace {

// Converts points to pixels at 96 pixels per 72 points, rounded to nearest: 15 pt gives 20 px, and
// 10 pt gives 13.33, so 13.
int pointsToPixels(double points) { return static_cast<int>(std::lround(points * 4.0 / 3.0)); }

// Rows are as many whole pixels high as the file's readers make them.
int rowPixels(double height) { return static_cast<int>(4.0 / 3.0 * height); }

// Excel keeps red in the low byte and blue in the third, while the writer wants 0xRRGGBB, so
// 0x0000FF (red in Excel) becomes 0xFF0000.
lxw_color_t lxwColor(long excelColor) {
  const long red = excelColor & 0xFF;
  const long green = (excelColor >> 8) & 0xFF;
  const long blue = (excelColor >> 16) & 0xFF;
  const lxw_color_t rgb = static_cast<lxw_color_t>((red << 16) | (green << 8) | blue);
  // Pure black computes to 0, which the zero-initialised line and fill structs cannot tell apart
  // from no colour at all, so it is returned as the library's explicit black.
  return rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : rgb;
}

// Maps Excel line weights to chart line widths in points; any weight not listed, the thin one
// included, gets 0.75.
float lineWidth(int weight) {
  switch (weight) {
    case xlHairline:
      return 0.25f;
    case xlMedium:
      return 1.5f;
    case xlThick:
      return 3.0f;
    default:
      return 0.75f;
  }
}

// Medium and thick both count as medium for the dashed kinds, so a thick dash becomes a medium
// dash; only continuous lines keep all four weights. Any line style not listed yields no border.
uint8_t borderStyle(const BorderEdge& edge) {
  const bool medium = edge.weight == xlMedium || edge.weight == xlThick;
  switch (edge.lineStyle) {
    case xlContinuous:
      if (edge.weight == xlHairline) return LXW_BORDER_HAIR;
      if (edge.weight == xlMedium) return LXW_BORDER_MEDIUM;
      if (edge.weight == xlThick) return LXW_BORDER_THICK;
      return LXW_BORDER_THIN;
    case xlDash:
      return medium ? LXW_BORDER_MEDIUM_DASHED : LXW_BORDER_DASHED;
    case xlDot:
      return LXW_BORDER_DOTTED;
    case xlDouble:
      return LXW_BORDER_DOUBLE;
    case 4:
      return medium ? LXW_BORDER_MEDIUM_DASH_DOT : LXW_BORDER_DASH_DOT;
    case 5:
      return medium ? LXW_BORDER_MEDIUM_DASH_DOT_DOT : LXW_BORDER_DASH_DOT_DOT;
    case 13:
      return LXW_BORDER_SLANT_DASH_DOT;
    default:
      return LXW_BORDER_NONE;
  }
}

// Returns LXW_ALIGN_NONE for any value not listed, and formatFor then leaves the horizontal
// alignment unset.
uint8_t horizontal(int alignment) {
  switch (alignment) {
    case xlLeft:
      return LXW_ALIGN_LEFT;
    case xlCenter:
      return LXW_ALIGN_CENTER;
    case xlRight:
      return LXW_ALIGN_RIGHT;
    case 5:
      return LXW_ALIGN_FILL;
    case 7:
      return LXW_ALIGN_CENTER_ACROSS;
    case -4130:
      return LXW_ALIGN_JUSTIFY;
    case -4117:
      return LXW_ALIGN_DISTRIBUTED;
    default:
      return LXW_ALIGN_NONE;
  }
}

// Any value not listed, bottom included, gives LXW_ALIGN_NONE and leaves the vertical alignment
// unset.
uint8_t vertical(int alignment) {
  switch (alignment) {
    case xlTop:
      return LXW_ALIGN_VERTICAL_TOP;
    case xlCenter:
      return LXW_ALIGN_VERTICAL_CENTER;
    case -4130:
      return LXW_ALIGN_VERTICAL_JUSTIFY;
    case -4117:
      return LXW_ALIGN_VERTICAL_DISTRIBUTED;
    default:
      return LXW_ALIGN_NONE;
  }
}

// Every chart type not listed is written as a plain pie; the exploded and 3D pie looks are added
// afterwards through the ChartXmlEdit that makeChart records.
uint8_t lxwChartType(int type) {
  switch (type) {
    case xlColumnClustered:
      return LXW_CHART_COLUMN;
    case xlBarClustered:
      return LXW_CHART_BAR;
    case xlLine:
      return LXW_CHART_LINE;
    case xlXYScatter:
      return LXW_CHART_SCATTER;
    case xlXYScatterSmooth:
      return LXW_CHART_SCATTER_SMOOTH_WITH_MARKERS;
    case xlXYScatterSmoothNoMarkers:
      return LXW_CHART_SCATTER_SMOOTH;
    case xlXYScatterLines:
      return LXW_CHART_SCATTER_STRAIGHT_WITH_MARKERS;
    case xlXYScatterLinesNoMarkers:
      return LXW_CHART_SCATTER_STRAIGHT;
    default:
      return LXW_CHART_PIE;
  }
}

// Excel's dot and dash markers map to the writer's short and long dash, and series using them are
// also flagged in makeChart's edit. An unlisted style leaves the marker automatic.
uint8_t lxwMarker(int style) {
  switch (style) {
    case xlMarkerStyleNone:
      return LXW_CHART_MARKER_NONE;
    case xlMarkerStyleSquare:
      return LXW_CHART_MARKER_SQUARE;
    case xlMarkerStyleDiamond:
      return LXW_CHART_MARKER_DIAMOND;
    case xlMarkerStyleTriangle:
      return LXW_CHART_MARKER_TRIANGLE;
    case xlMarkerStyleX:
      return LXW_CHART_MARKER_X;
    case xlMarkerStyleStar:
      return LXW_CHART_MARKER_STAR;
    case xlMarkerStyleDot:
      return LXW_CHART_MARKER_SHORT_DASH;
    case xlMarkerStyleDash:
      return LXW_CHART_MARKER_LONG_DASH;
    case xlMarkerStyleCircle:
      return LXW_CHART_MARKER_CIRCLE;
    case xlMarkerStylePlus:
      return LXW_CHART_MARKER_PLUS;
    default:
      return LXW_CHART_MARKER_AUTOMATIC;
  }
}

// Builds a formula reference to a block. The sheet name is always quoted, with each apostrophe in
// it doubled, so a sheet named Jan's gives ='Jan''s'! followed by the area's absolute address.
std::string reference(const SheetRef& ref) {
  std::string quoted;
  for (char c : ref.sheet->name) {
    quoted += c;
    if (c == '\'') quoted += '\'';
  }
  return "='" + quoted + "'!" + absoluteAddress(ref.area);
}

// Turns any libxlsxwriter error into an AutomationError that names the step and gives the
// library's own message.
void check(lxw_error error, const char* what) {
  if (error != LXW_NO_ERROR) {
    throw AutomationError(std::string("Cannot write the workbook (") + what +
                          "): " + lxw_strerror(error));
  }
}

// One libxlsxwriter workbook; closed exactly once, also when writing fails.
class LxwWorkbook {
 public:
  // `path` is where libxlsxwriter writes; errors name `target`, the file the
  // caller asked for.
  LxwWorkbook(const std::filesystem::path& path, const std::filesystem::path& target)
      : target_(target) {
    // With constant_memory off, the whole sheet is held in memory, so writeWorksheet may write
    // merges before cells and then fill the rows from the top.
    lxw_workbook_options options{};
    options.constant_memory = LXW_FALSE;
    book_ = workbook_new_opt(path.c_str(), &options);
    // This error names the partial path, since the target file plays no part yet.
    if (!book_) throw AutomationError("Cannot create " + path.string());
  }
  // book_ is still set here only when close() was not called, for instance while an exception
  // unwinds; the close result is then ignored.
  ~LxwWorkbook() {
    if (book_) workbook_close(book_);
  }
  LxwWorkbook(const LxwWorkbook&) = delete;
  LxwWorkbook& operator=(const LxwWorkbook&) = delete;
  lxw_workbook* get() { return book_; }
  // Clears book_ before closing, so the destructor never closes the same workbook a second time,
  // even when this close fails and throws.
  void close() {
    lxw_workbook* book = book_;
    book_ = nullptr;
    // The file itself is created only here: name it when that fails.
    if (const lxw_error error = workbook_close(book); error != LXW_NO_ERROR)
      throw AutomationError("Cannot save " + target_.string() + ": " + lxw_strerror(error));
  }

 private:
  // Used only in the save error message.
  std::filesystem::path target_;
  // Owned handle, null once closed.
  lxw_workbook* book_ = nullptr;
};

// Turns model objects into calls on one open workbook. It keeps one lxw_format per format id, and
// for each chart that needs patching after the library is done it gathers a ChartXmlEdit, which
// writeXlsxFile reads through edits() before closing the workbook.
class XlsxWriting {
 public:
  // Both the workbook and the format table are borrowed and must outlive this object.
  XlsxWriting(lxw_workbook* book, const FormatTable& formats) : book_(book), formats_(formats) {}

  // Rows and columns in the model's maps and merges are 1-based and the library's are 0-based,
  // hence every -1 below. Each library call is checked, so the first failing one throws.
  void writeWorksheet(const Worksheet& sheet, bool hidden, bool active) {
    const SheetData& data = sheet.data();
    lxw_worksheet* out = workbook_add_worksheet(book_, data.name.c_str());
    if (!out) throw AutomationError("Cannot write the sheet " + data.name);
    if (active) worksheet_activate(out);
    if (hidden) worksheet_hide(out);
    for (const auto& [column, width] : data.columnWidths) {
      check(worksheet_set_column(out, column - 1, column - 1, width, nullptr), "column");
    }
    for (const auto& [row, height] : data.rowHeights) {
      check(worksheet_set_row(out, row - 1, height, nullptr), "row");
    }
    for (const auto& merge : data.merges) {
      const Cell* first = data.find(merge.firstRow, merge.firstColumn);
      // A merge carries the first cell's format (none when that cell is not stored) and empty
      // text; the cell loop below then writes the first cell's real value over that text.
      check(worksheet_merge_range(out, merge.firstRow - 1, merge.firstColumn - 1, merge.lastRow - 1,
                                  merge.lastColumn - 1, "", formatFor(first ? first->format : 0)),
            "merge");
    }
    // rows() is indexed from 0, so its indexes go to the library unchanged.
    const auto& rows = data.rows();
    for (size_t r = 0; r < rows.size(); ++r) {
      for (size_t c = 0; c < rows[r].size(); ++c) writeCell(out, r, c, rows[r][c]);
    }
    writePageSetup(out, data);
    // Charts come last, and their size is computed from the model's column widths and row heights.
    for (const auto& object : data.chartObjects) insertChart(out, data, *object);
  }

  // A chart sheet is never made active, so the active sheet is always a worksheet.
  void writeChartSheet(const Chart& chart, bool hidden) {
    lxw_chartsheet* out = workbook_add_chartsheet(book_, chart.Name().c_str());
    if (!out) throw AutomationError("Cannot write the chart sheet " + chart.Name());
    if (hidden) chartsheet_hide(out);
    check(chartsheet_set_chart(out, makeChart(chart)), "chart sheet");
  }

  const std::vector<ChartXmlEdit>& edits() const { return edits_; }

 private:
  // Format id 0 means no format and gives null, the library default. Other ids are built once and
  // then reused from made_, so cells sharing an id share one library format. An id missing from
  // the table makes formats_.at throw std::out_of_range.
  lxw_format* formatFor(uint32_t id) {
    if (id == 0) return nullptr;
    if (const auto it = made_.find(id); it != made_.end()) return it->second;
    const CellFormat& look = formats_.at(id);
    lxw_format* format = workbook_add_format(book_);
    format_set_font_name(format, look.fontName.c_str());
    format_set_font_size(format, look.fontSize);
    if (look.bold) format_set_bold(format);
    // Both alignments go through format_set_align, which takes horizontal and vertical values
    // alike; NONE means the model set none.
    if (const uint8_t h = horizontal(look.horizontalAlignment); h != LXW_ALIGN_NONE) {
      format_set_align(format, h);
    }
    if (const uint8_t v = vertical(look.verticalAlignment); v != LXW_ALIGN_NONE) {
      format_set_align(format, v);
    }
    if (look.shrinkToFit) format_set_shrink(format);
    // All four borders are always set, with LXW_BORDER_NONE where the edge has no line.
    format_set_left(format, borderStyle(look.edge(Edge::kLeft)));
    format_set_top(format, borderStyle(look.edge(Edge::kTop)));
    format_set_bottom(format, borderStyle(look.edge(Edge::kBottom)));
    format_set_right(format, borderStyle(look.edge(Edge::kRight)));
    // An empty code from fileNumberFormat leaves the library's default number format.
    if (const std::string code = fileNumberFormat(look.numberFormat); !code.empty()) {
      format_set_num_format(format, code.c_str());
    }
    made_.emplace(id, format);
    return format;
  }

  // A text or number cell is written with its format. An empty cell is written only when it has a
  // format, so unformatted empty cells leave nothing in the file.
  void writeCell(lxw_worksheet* out, size_t r, size_t c, const Cell& cell) {
    const auto row = static_cast<lxw_row_t>(r);
    const auto column = static_cast<lxw_col_t>(c);
    lxw_format* format = formatFor(cell.format);
    if (const auto* text = std::get_if<std::string>(&cell.value)) {
      check(worksheet_write_string(out, row, column, text->c_str(), format), "text");
    } else if (const auto* number = std::get_if<double>(&cell.value)) {
      check(worksheet_write_number(out, row, column, *number, format), "number");
    } else if (format) {
      check(worksheet_write_blank(out, row, column, format), "blank");
    }
  }

  void writePageSetup(lxw_worksheet* out, const SheetData& data) {
    const PageSetupData& page = data.pageSetup;
    worksheet_set_paper(out, static_cast<uint8_t>(page.paperSize));
    // Margins are kept in points and the writer takes inches: 54 pt / 72 = 0.75 in.
    worksheet_set_margins(out, page.leftMargin / 72, page.rightMargin / 72, page.topMargin / 72,
                          page.bottomMargin / 72);
    lxw_header_footer_options header{};
    header.margin = page.headerMargin / 72;
    // The header and footer are set with empty text only to carry their margins.
    check(worksheet_set_header_opt(out, "", &header), "header margin");
    lxw_header_footer_options footer{};
    footer.margin = page.footerMargin / 72;
    check(worksheet_set_footer_opt(out, "", &footer), "footer margin");
    // When present, zoom is written as the print scale percentage.
    if (page.zoom) worksheet_set_print_scale(out, static_cast<uint16_t>(*page.zoom));
    if (const auto& area = page.printArea) {
      check(worksheet_print_area(out, static_cast<lxw_row_t>(area->firstRow - 1),
                                 static_cast<lxw_col_t>(area->firstColumn - 1),
                                 static_cast<lxw_row_t>(area->lastRow - 1),
                                 static_cast<lxw_col_t>(area->lastColumn - 1)),
            "print area");
    }
    // Break rows go from 1-based to 0-based. The library reads the list up to a 0 entry, so at
    // most 1023 breaks are kept and the 0 is appended.
    if (!data.rowBreaks.empty()) {
      std::vector<lxw_row_t> breaks;
      for (int row : data.rowBreaks) breaks.push_back(static_cast<lxw_row_t>(row - 1));
      if (breaks.size() > 1023) breaks.resize(1023);
      breaks.push_back(0);
      check(worksheet_set_h_pagebreaks(out, breaks.data()), "page breaks");
    }
  }

  // Pixel position of an anchor, as the readers will lay out the sheet.
  int rowPixelAt(const SheetData& data, const AxisAnchor& anchor) {
    // For example, anchor row 3 with rows 1 and 2 at 15 pt each gives 20 + 20 = 40 px, and an
    // offset of 7.5 pt adds 10, so 50. Row heights truncate while the offset rounds.
    int pixels = 0;
    for (int row = 1; row < anchor.index; ++row) pixels += rowPixels(data.rowHeight(row));
    return pixels + pointsToPixels(anchor.offset);
  }

  // The same sum taken across columns, through columnPixels and the model's column widths.
  int columnPixelAt(const SheetData& data, const AxisAnchor& anchor) {
    int pixels = 0;
    for (int column = 1; column < anchor.index; ++column) {
      pixels += columnPixels(data.columnWidth(column));
    }
    return pixels + pointsToPixels(anchor.offset);
  }

  // The chart's pixel size is the distance between its two anchors. The library sizes charts as
  // scale factors of its 480 by 288 default, so a 960 px wide span gives x_scale 2.0. max(1, …)
  // keeps the scale positive when the end anchor does not lie past the start.
  void insertChart(lxw_worksheet* out, const SheetData& data, const ChartObject& object) {
    const Placement& place = object.placement;
    const int width = columnPixelAt(data, place.toColumn) - columnPixelAt(data, place.fromColumn);
    const int height = rowPixelAt(data, place.toRow) - rowPixelAt(data, place.fromRow);
    lxw_chart_options options{};
    // The offsets place the chart inside its first cell, counted from that cell's corner.
    options.x_offset = pointsToPixels(place.fromColumn.offset);
    options.y_offset = pointsToPixels(place.fromRow.offset);
    options.x_scale = std::max(1, width) / 480.0;
    options.y_scale = std::max(1, height) / 288.0;
    // The chart moves and resizes with the cells under it.
    options.object_position = LXW_OBJECT_MOVE_AND_SIZE;
    check(worksheet_insert_chart_opt(out, place.fromRow.index - 1, place.fromColumn.index - 1,
                                     makeChart(*object.chart), &options),
          "chart");
  }

  // Gridlines are always set, on or off. Minimum, maximum, major unit, crossing, label angle and
  // label position are set only when the model has them; otherwise the library default stays.
  void applyAxis(lxw_chart_axis* axis, const AxisData& data) {
    if (data.hasTitle && !data.title.empty()) chart_axis_set_name(axis, data.title.c_str());
    chart_axis_major_gridlines_set_visible(axis, data.majorGridlines);
    chart_axis_minor_gridlines_set_visible(axis, data.minorGridlines);
    if (data.minimum) chart_axis_set_min(axis, *data.minimum);
    if (data.maximum) chart_axis_set_max(axis, *data.maximum);
    if (data.majorUnit) chart_axis_set_major_unit(axis, *data.majorUnit);
    if (data.crosses == xlMinimum) chart_axis_set_crossing_min(axis);
    if (data.labelOrientation) {
      // For example, an Orientation of 45 becomes a rotation of -45.
      lxw_chart_font font{};
      // The writer turns positive angles clockwise, Excel's Orientation
      // counter-clockwise.
      font.rotation = -*data.labelOrientation;
      chart_axis_set_num_font(axis, &font);
    }
    if (data.tickLabelPosition == xlTickLabelPositionLow) {
      chart_axis_set_label_position(axis, LXW_CHART_AXIS_LABEL_POSITION_LOW);
    } else if (data.tickLabelPosition == xlTickLabelPositionHigh) {
      chart_axis_set_label_position(axis, LXW_CHART_AXIS_LABEL_POSITION_HIGH);
    } else if (data.tickLabelPosition == xlTickLabelPositionNone) {
      chart_axis_set_label_position(axis, LXW_CHART_AXIS_LABEL_POSITION_NONE);
    }
  }

  // automaticIsBlack decides what an unset line colour means: the plot area passes true to get
  // black, and series pass false to leave the colour to the library. Only dash and dot map to dash
  // types; other styles stay solid, and xlLineStyleNone hides the line.
  static lxw_chart_line lineOf(const LineFill& format, bool automaticIsBlack) {
    lxw_chart_line line{};
    if (format.lineColor)
      line.color = lxwColor(*format.lineColor);
    else if (automaticIsBlack)
      line.color = LXW_COLOR_BLACK;
    if (format.lineWeight) line.width = lineWidth(*format.lineWeight);
    if (format.lineStyle == xlLineStyleNone) line.none = LXW_TRUE;
    if (format.lineStyle == xlDash) line.dash_type = LXW_CHART_LINE_DASH_DASH;
    if (format.lineStyle == xlDot) line.dash_type = LXW_CHART_LINE_DASH_ROUND_DOT;
    return line;
  }

  // True when any of colour, weight or style is present; otherwise no line settings are sent and
  // the library default stays.
  static bool hasLine(const LineFill& format) {
    return format.lineColor || format.lineWeight || format.lineStyle;
  }

  // The chart is passed in because the marker default depends on its type and the data labels are
  // chart-wide.
  void applySeries(lxw_chart_series* out, const SeriesData& series, const ChartData& chart) {
    // A name bound to cells is written as a formula reference to them; the literal name is used
    // only when there is none.
    if (!series.nameRef.empty()) {
      chart_series_set_name(out, reference(series.nameRef).c_str());
    } else {
      chart_series_set_name(out, series.name.c_str());
    }
    if (hasLine(series.format)) {
      lxw_chart_line line = lineOf(series.format, false);
      chart_series_set_line(out, &line);
    }
    if (series.format.fillColor || series.format.fillNone) {
      lxw_chart_fill fill{};
      if (series.format.fillColor) fill.color = lxwColor(*series.format.fillColor);
      // fill.none is copied as given, so fillNone still hides the fill even when a colour is set.
      fill.none = series.format.fillNone;
      chart_series_set_fill(out, &fill);
    }
    // For the two no-marker scatter types, an explicit none is sent when the series sets no style;
    // an explicit style always wins.
    const bool noMarkerType = chart.chartType == xlXYScatterSmoothNoMarkers ||
                              chart.chartType == xlXYScatterLinesNoMarkers;
    if (series.markerStyle) {
      chart_series_set_marker_type(out, lxwMarker(*series.markerStyle));
    } else if (noMarkerType) {
      chart_series_set_marker_type(out, LXW_CHART_MARKER_NONE);
    }
    if (series.markerSize)
      chart_series_set_marker_size(out, static_cast<uint8_t>(*series.markerSize));
    if (series.markerForeground) {
      lxw_chart_line line{};
      line.color = lxwColor(*series.markerForeground);
      chart_series_set_marker_line(out, &line);
    }
    if (series.markerBackground) {
      lxw_chart_fill fill{};
      fill.color = lxwColor(*series.markerBackground);
      chart_series_set_marker_fill(out, &fill);
    }
    // The chart's one data label setting is applied to each series alike.
    const DataLabelsData& labels = chart.dataLabels;
    if (labels.shown) {
      chart_series_set_labels(out);
      chart_series_set_labels_options(out, labels.seriesName, labels.categoryName, labels.value);
      if (labels.percentage) chart_series_set_labels_percentage(out);
      if (labels.leaderLines) chart_series_set_labels_leader_line(out);
      if (labels.legendKey) chart_series_set_labels_legend(out);
    }
  }

  // The number format of the first cell of a block, as the axis drawn from
  // that block shows its labels.
  std::string sourceFormat(const SheetRef& ref) const {
    // Scans the block row by row, left to right, and takes the first cell that holds a number,
    // skipping text and blank cells. No numeric cell, or an empty reference, gives an empty code.
    if (ref.empty()) return {};
    for (int row = ref.area.firstRow; row <= ref.area.lastRow; ++row) {
      for (int column = ref.area.firstColumn; column <= ref.area.lastColumn; ++column) {
        const Cell* cell = ref.sheet->find(row, column);
        if (cell && std::holds_alternative<double>(cell->value)) {
          return fileNumberFormat(formats_.at(cell->format).numberFormat);
        }
      }
    }
    return {};
  }

  // The axis's own number format wins over the one found in the data; an empty result leaves the
  // axis format to the library.
  void linkAxisFormat(lxw_chart_axis* axis, const AxisData& data, const SheetRef& source) {
    const std::string code =
        data.numberFormat ? fileNumberFormat(*data.numberFormat) : sourceFormat(source);
    if (!code.empty()) chart_axis_set_num_format(axis, code.c_str());
  }

  // Used both for charts placed on worksheets and for chart sheets; each call creates a new
  // library chart and may record an edit.
  lxw_chart* makeChart(const Chart& chart) {
    const ChartData& data = chart.data();
    lxw_chart* out = workbook_add_chart(book_, lxwChartType(data.chartType));
    if (!out) throw AutomationError("Cannot write the chart " + data.name);
    for (const auto& series : data.series) {
      // Categories are optional and are passed as null when absent; values are always referenced.
      const std::string categories = series.categories.empty() ? "" : reference(series.categories);
      const std::string values = reference(series.values);
      lxw_chart_series* added =
          chart_add_series(out, categories.empty() ? nullptr : categories.c_str(), values.c_str());
      if (!added) throw AutomationError("Cannot write a series of the chart " + data.name);
      applySeries(added, series, data);
    }
    // No title turns the title off, while a title with empty text keeps the library's automatic
    // title.
    if (!data.hasTitle)
      chart_title_off(out);
    else if (!data.title.empty())
      chart_title_set_name(out, data.title.c_str());
    // Pie charts have no axes. For clustered bars the category axis is the vertical one, so x and
    // y swap.
    if (!isPieType(data.chartType)) {
      const bool swapped = data.chartType == xlBarClustered;
      applyAxis(swapped ? out->y_axis : out->x_axis, data.categoryAxis);
      applyAxis(swapped ? out->x_axis : out->y_axis, data.valueAxis);
      // Axis number formats follow the first series only.
      if (!data.series.empty()) {
        linkAxisFormat(swapped ? out->y_axis : out->x_axis, data.categoryAxis,
                       data.series.front().categories);
        linkAxisFormat(swapped ? out->x_axis : out->y_axis, data.valueAxis,
                       data.series.front().values);
      }
    }
    // Only hiding and bottom are mapped; any other legend position keeps the library default.
    if (!data.hasLegend)
      chart_legend_set_position(out, LXW_CHART_LEGEND_NONE);
    else if (data.legendPosition == xlLegendPositionBottom)
      chart_legend_set_position(out, LXW_CHART_LEGEND_BOTTOM);
    if (data.displayBlanksAs == xlZero) chart_show_blanks_as(out, LXW_CHART_BLANKS_AS_ZERO);
    if (data.displayBlanksAs == xlInterpolated)
      chart_show_blanks_as(out, LXW_CHART_BLANKS_AS_CONNECTED);
    // The plot area border is black when no colour is set.
    if (hasLine(data.plotArea)) {
      lxw_chart_line line = lineOf(data.plotArea, true);
      chart_plotarea_set_line(out, &line);
    }
    if (data.plotArea.fillColor || data.plotArea.fillNone) {
      lxw_chart_fill fill{};
      if (data.plotArea.fillColor) fill.color = lxwColor(*data.plotArea.fillColor);
      fill.none = data.plotArea.fillNone;
      chart_plotarea_set_fill(out, &fill);
    }

    // chartNumber counts every chart this writer creates, from 1, whether or not the chart gets an
    // edit, so it gives the chart's place in creation order across worksheets and chart sheets.
    ChartXmlEdit edit;
    edit.chartNumber = ++chartCount_;
    edit.pie3D = data.chartType == xl3DPie || data.chartType == xl3DPieExploded;
    edit.exploded = data.chartType == xlPieExploded || data.chartType == xl3DPieExploded;
    edit.markerNames = std::any_of(data.series.begin(), data.series.end(), [](const auto& series) {
      return series.markerStyle == xlMarkerStyleDot || series.markerStyle == xlMarkerStyleDash;
    });
    if (data.dataLabels.shown) edit.labelSeparator = data.dataLabels.separator;
    edit.plotAreaLayout = data.plotAreaLayout;
    // A chart that needs no patch records nothing.
    if (!edit.empty()) edits_.push_back(edit);
    return out;
  }

  lxw_workbook* book_;
  const FormatTable& formats_;
  // Maps each format id to its library format; filled by formatFor.
  std::unordered_map<uint32_t, lxw_format*> made_;
  // Patches to apply to the package once the workbook is closed.
  std::vector<ChartXmlEdit> edits_;
  int chartCount_ = 0;
};

// Returns the named built-in property's text, or null when it is absent; the pointer is valid only
// as long as properties is.
const char* builtinOrNull(const DocumentPropertiesData& properties, std::string_view name) {
  const auto found = properties.builtin.find(name);
  return found == properties.builtin.end() ? nullptr : found->second.c_str();
}

// Absent built-in properties stay null and are not written. The library struct declares its fields
// as char*, hence the const_cast. Custom properties are all written as strings, and the first
// failure throws naming that property. Language has no field here and is added later to core.xml.
void writeDocumentProperties(lxw_workbook* book, const DocumentPropertiesData& properties) {
  lxw_doc_properties written{};
  written.title = const_cast<char*>(builtinOrNull(properties, "Title"));
  written.subject = const_cast<char*>(builtinOrNull(properties, "Subject"));
  written.author = const_cast<char*>(builtinOrNull(properties, "Author"));
  written.manager = const_cast<char*>(builtinOrNull(properties, "Manager"));
  written.company = const_cast<char*>(builtinOrNull(properties, "Company"));
  written.category = const_cast<char*>(builtinOrNull(properties, "Category"));
  written.keywords = const_cast<char*>(builtinOrNull(properties, "Keywords"));
  written.comments = const_cast<char*>(builtinOrNull(properties, "Comments"));
  written.status = const_cast<char*>(builtinOrNull(properties, "Content status"));
  if (workbook_set_properties(book, &written) != LXW_NO_ERROR)
    throw AutomationError("Cannot write the document's properties");
  for (const auto& [name, value] : properties.custom) {
    if (workbook_set_custom_property_string(book, name.c_str(), value.c_str()) != LXW_NO_ERROR)
      throw AutomationError("Cannot write the document property " + name);
  }
}

// Gives an AsideFileError the same save message as the final move.
system::AsideFile asideFileFor(const std::filesystem::path& target) {
  try {
    return system::AsideFile(target);
  } catch (const system::AsideFileError& error) {
    throw AutomationError("Cannot save " + target.string() + ": " + error.reason());
  }
}

}  // namespace

void writeXlsxFile(const std::filesystem::path& path, const std::vector<SheetEntry>& sheets,
                   const FormatTable& formats, const DocumentPropertiesData& properties,
                   const Worksheet* onlyVisible) {
  // A bare file name gets the current folder in front, so the partial file has a folder beside the
  // target to sit in.
  const std::filesystem::path target =
      path.has_parent_path() ? path : std::filesystem::current_path() / path;
  // Written beside the target and renamed over it only once complete and on
  // disk: a reader never sees half a workbook.
  system::AsideFile partial = asideFileFor(target);
  // Declared outside the block because the edits are needed after the writer and the workbook are
  // gone.
  std::vector<ChartXmlEdit> edits;
  {
    LxwWorkbook book(partial.path(), target);
    XlsxWriting writing(book.get(), formats);
    writeDocumentProperties(book.get(), properties);
    // The first worksheet that is not hidden becomes active, and no other. For example, with
    // onlyVisible set to the second worksheet, the first is hidden and the second is active.
    bool activeChosen = false;
    for (const auto& entry : sheets) {
      if (const auto* sheet = std::get_if<std::unique_ptr<Worksheet>>(&entry)) {
        const bool hidden = onlyVisible ? sheet->get() != onlyVisible : !(*sheet)->Visible();
        const bool active = !hidden && !activeChosen;
        activeChosen = activeChosen || active;
        writing.writeWorksheet(**sheet, hidden, active);
      } else {
        // Chart sheets are hidden whenever onlyVisible is given, and written visible otherwise.
        writing.writeChartSheet(*std::get<std::unique_ptr<Chart>>(entry), onlyVisible != nullptr);
      }
    }
    edits = writing.edits();
    // close creates the file, so it must come before the edits below, which rewrite parts of it.
    book.close();
  }
  if (!edits.empty()) applyChartXmlEdits(partial.path(), edits);
  // The document language is written by editing docProps/core.xml directly, since the library's
  // property struct has no field for it.
  if (const char* language = builtinOrNull(properties, "Language")) {
    editPackagePart(partial.path(), "docProps/core.xml",
                    [&](const std::string& xml) { return withCoreLanguage(xml, language); });
  }
  try {
    partial.moveIntoPlace();
  } catch (const system::AsideFileError& error) {
    throw AutomationError("Cannot save " + target.string() + ": " + error.reason());
  }
}

}  // namespace korvald::excel
