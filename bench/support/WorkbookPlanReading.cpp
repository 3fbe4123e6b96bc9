// Reads the plan of a saved protocol workbook. The file is libxlsxwriter's
// own output, so a plain scan of its parts finds everything: no general XML
// reader is needed, and what the generator never writes is not looked for.
#include <zip.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <utility>

#include "support/WorkbookPlan.h"

namespace korvald::bench {
namespace {

using Part = std::string_view;

// Closes the archive with zip_discard, which drops any pending changes; the archive here is opened
// read-only, so nothing is ever written back.
struct ZipClose {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};

// Turns the five named XML entities back into their characters; anything else, including a lone
// '&', is copied unchanged, one character at a time.
std::string unescaped(std::string_view text) {
  static const std::pair<std::string_view, char> kEntities[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  std::string plain;
  for (size_t at = 0; at < text.size();) {
    bool replaced = false;
    for (const auto& [entity, c] : kEntities) {
      if (text.substr(at, entity.size()) == entity) {
        plain += c;
        at += entity.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) plain += text[at++];
  }
  return plain;
}

// Each element `tag` in `xml`, start tag to end tag (or the empty element);
// elements of that name are not nested in the parts read here.
std::vector<Part> elements(Part xml, std::string_view tag) {
  std::vector<Part> found;
  const std::string open = "<" + std::string(tag);
  const std::string close = "</" + std::string(tag) + ">";
  // Each hit of "<tag" is a candidate; the search resumes one character later, so a candidate that
  // fails the check below does not stop the scan.
  for (size_t at = xml.find(open); at != Part::npos; at = xml.find(open, at + 1)) {
    const char next = at + open.size() < xml.size() ? xml[at + open.size()] : '\0';
    // Only a space, '>' or '/' may follow the name, so that looking for "col" skips "<cols>" and
    // looking for "c" skips "<col".
    if (next != ' ' && next != '>' && next != '/') continue;
    const size_t startEnd = xml.find('>', at);
    // A start tag ending in "/>" is the whole element; otherwise the element runs to the first
    // matching end tag, which is why nested elements of the same name would be cut short.
    if (xml[startEnd - 1] == '/') {
      found.push_back(xml.substr(at, startEnd + 1 - at));
      continue;
    }
    const size_t end = xml.find(close, startEnd);
    found.push_back(xml.substr(at, end + close.size() - at));
  }
  return found;
}

// The first element of that name in document order, or nothing when there is none.
std::optional<Part> element(Part xml, std::string_view tag) {
  const auto found = elements(xml, tag);
  if (found.empty()) return std::nullopt;
  return found.front();
}

std::optional<std::string> attribute(Part element, std::string_view name) {
  const Part start = element.substr(0, element.find('>'));
  // The leading space keeps a name from matching the tail of a longer one, so " id=\"" does not
  // match inside "r:id=\"".
  const std::string key = " " + std::string(name) + "=\"";
  const size_t at = start.find(key);
  if (at == Part::npos) return std::nullopt;
  const size_t from = at + key.size();
  // Only the start tag is searched, so attributes of child elements are never picked up; the value
  // runs to the next double quote and is unescaped.
  return unescaped(start.substr(from, start.find('"', from) - from));
}

// A missing attribute yields `otherwise`; text that strtod cannot read gives 0.
double number(const std::optional<std::string>& text, double otherwise = 0) {
  return text ? std::strtod(text->c_str(), nullptr) : otherwise;
}

// The text inside an element.
std::string inner(Part element) {
  // The text runs from the end of the start tag to the last "</", so an empty element like "<a/>"
  // gives "", and an element with children gives their markup too.
  const size_t from = element.find('>') + 1;
  const size_t to = element.rfind("</");
  if (to == Part::npos || to < from) return {};
  return unescaped(element.substr(from, to - from));
}

// "AB12" as a row and column from 0.
std::pair<lxw_row_t, lxw_col_t> cellOf(std::string_view ref) {
  // Letters are read as base 26 with A=1: "AB12" gives 1*26+2 = 28, so column 27, and the digits
  // 12 give row 11.
  lxw_col_t column = 0;
  size_t i = 0;
  for (; i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z'; ++i)
    column = static_cast<lxw_col_t>(column * 26 + (ref[i] - 'A' + 1));
  return {static_cast<lxw_row_t>(std::strtoul(std::string(ref.substr(i)).c_str(), nullptr, 10) - 1),
          static_cast<lxw_col_t>(column - 1)};
}

PlannedMerge areaOf(std::string_view ref, int format) {
  const size_t colon = ref.find(':');
  const auto [r1, c1] = cellOf(ref.substr(0, colon));
  // A reference with no colon, such as "C4", becomes a one-cell area with first and last both row
  // 3, column 2.
  const auto [r2, c2] =
      colon == std::string_view::npos ? cellOf(ref) : cellOf(ref.substr(colon + 1));
  return {r1, r2, c1, c2, format};
}

uint8_t borderStyle(Part side) {
  static const std::pair<std::string_view, uint8_t> kStyles[] = {
      {"thin", LXW_BORDER_THIN},
      {"medium", LXW_BORDER_MEDIUM},
      {"dashed", LXW_BORDER_DASHED},
      {"dotted", LXW_BORDER_DOTTED},
      {"thick", LXW_BORDER_THICK},
      {"double", LXW_BORDER_DOUBLE},
      {"hair", LXW_BORDER_HAIR},
      {"mediumDashed", LXW_BORDER_MEDIUM_DASHED},
      {"dashDot", LXW_BORDER_DASH_DOT},
      {"mediumDashDot", LXW_BORDER_MEDIUM_DASH_DOT},
      {"dashDotDot", LXW_BORDER_DASH_DOT_DOT},
      {"mediumDashDotDot", LXW_BORDER_MEDIUM_DASH_DOT_DOT},
      {"slantDashDot", LXW_BORDER_SLANT_DASH_DOT}};
  // A side with no style attribute, such as an empty "<left/>", has no border; a style outside the
  // table throws instead of being dropped.
  const auto style = attribute(side, "style");
  if (!style) return LXW_BORDER_NONE;
  for (const auto& [name, value] : kStyles)
    if (*style == name) return value;
  throw std::runtime_error("unknown border style " + *style);
}

uint8_t horizontalOf(const std::optional<std::string>& name) {
  if (!name) return LXW_ALIGN_NONE;
  if (*name == "left") return LXW_ALIGN_LEFT;
  if (*name == "center") return LXW_ALIGN_CENTER;
  if (*name == "right") return LXW_ALIGN_RIGHT;
  if (*name == "fill") return LXW_ALIGN_FILL;
  if (*name == "justify") return LXW_ALIGN_JUSTIFY;
  // "centerContinuous" is how the saved file spells centring across a selection.
  if (*name == "centerContinuous") return LXW_ALIGN_CENTER_ACROSS;
  if (*name == "distributed") return LXW_ALIGN_DISTRIBUTED;
  throw std::runtime_error("unknown alignment " + *name);
}

uint8_t verticalOf(const std::optional<std::string>& name) {
  if (!name) return LXW_ALIGN_NONE;
  if (*name == "top") return LXW_ALIGN_VERTICAL_TOP;
  if (*name == "center") return LXW_ALIGN_VERTICAL_CENTER;
  if (*name == "bottom") return LXW_ALIGN_VERTICAL_BOTTOM;
  if (*name == "justify") return LXW_ALIGN_VERTICAL_JUSTIFY;
  if (*name == "distributed") return LXW_ALIGN_VERTICAL_DISTRIBUTED;
  throw std::runtime_error("unknown vertical alignment " + *name);
}

std::vector<PlannedFormat> readFormats(Part styles) {
  // Custom number formats by id, so that an xf's numFmtId can be turned back into its format code.
  std::map<int, std::string> codes;
  for (Part code : elements(styles, "numFmt"))
    codes[static_cast<int>(number(attribute(code, "numFmtId")))] = *attribute(code, "formatCode");
  const std::vector<Part> fonts = elements(*element(styles, "fonts"), "font");
  const std::vector<Part> borders = elements(*element(styles, "borders"), "border");
  std::vector<PlannedFormat> formats;
  // Each cellXfs entry becomes one format in the same order, so a cell's "s" index can be used
  // directly as an index into the plan's formats.
  for (Part xf : elements(*element(styles, "cellXfs"), "xf")) {
    PlannedFormat format;
    // The xf's fontId and borderId index the font and border lists read above; at() throws when an
    // index is out of range.
    const Part font = fonts.at(static_cast<size_t>(number(attribute(xf, "fontId"))));
    format.fontName = *attribute(*element(font, "name"), "val");
    format.fontSize = number(attribute(*element(font, "sz"), "val"));
    format.bold = element(font, "b").has_value();
    const Part border = borders.at(static_cast<size_t>(number(attribute(xf, "borderId"))));
    format.left = borderStyle(*element(border, "left"));
    format.right = borderStyle(*element(border, "right"));
    format.top = borderStyle(*element(border, "top"));
    format.bottom = borderStyle(*element(border, "bottom"));
    // With no alignment element the format keeps LXW_ALIGN_NONE on both axes; shrink is set by the
    // attribute's presence alone, whatever its value.
    if (const auto alignment = element(xf, "alignment")) {
      format.horizontal = horizontalOf(attribute(*alignment, "horizontal"));
      format.vertical = verticalOf(attribute(*alignment, "vertical"));
      format.shrink = attribute(*alignment, "shrinkToFit").has_value();
    }
    // Id 0 is General and leaves the format empty; any other id must be one of the custom codes
    // above, since a built-in one has no code in the file to copy.
    const int code = static_cast<int>(number(attribute(xf, "numFmtId")));
    if (code != 0) {
      if (!codes.count(code)) throw std::runtime_error("built-in number format in the plan");
      format.numberFormat = codes[code];
    }
    formats.push_back(std::move(format));
  }
  return formats;
}

lxw_color_t colorIn(Part xml) {
  const auto color = element(xml, "a:srgbClr");
  // The srgbClr value is six hex digits, so "FF0000" reads as 0xFF0000.
  const auto rgb =
      static_cast<lxw_color_t>(std::strtoul(attribute(*color, "val")->c_str(), nullptr, 16));
  // Zero is the writer's "no colour"; black has a code of its own.
  return rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : rgb;
}

PlannedAxis readAxis(Part xml) {
  PlannedAxis axis;
  // An axis title is the text of its first a:t run.
  if (const auto title = element(xml, "c:title")) axis.title = inner(*element(*title, "a:t"));
  axis.majorGridlines = element(xml, "c:majorGridlines").has_value();
  axis.minorGridlines = element(xml, "c:minorGridlines").has_value();
  if (const auto min = element(xml, "c:min")) axis.minimum = number(attribute(*min, "val"));
  if (const auto max = element(xml, "c:max")) axis.maximum = number(attribute(*max, "val"));
  if (const auto unit = element(xml, "c:majorUnit"))
    axis.majorUnit = number(attribute(*unit, "val"));
  // A format linked to the source cells is left out, as the writer would take it from the cells
  // itself.
  if (const auto format = element(xml, "c:numFmt");
      format && attribute(*format, "sourceLinked") == "0")
    axis.numberFormat = *attribute(*format, "formatCode");
  // DrawingML stores angles in 60000ths of a degree, so rot="-2700000" becomes -45.
  if (const auto labels = element(xml, "c:txPr"))
    if (const auto rotation = attribute(*element(*labels, "a:bodyPr"), "rot"))
      axis.rotation = static_cast<int>(std::strtol(rotation->c_str(), nullptr, 10) / 60000);
  // Positions other than low, high and none, such as "nextTo", keep labelPosition at 0.
  const std::string position = *attribute(*element(xml, "c:tickLblPos"), "val");
  if (position == "low") axis.labelPosition = LXW_CHART_AXIS_LABEL_POSITION_LOW;
  if (position == "high") axis.labelPosition = LXW_CHART_AXIS_LABEL_POSITION_HIGH;
  if (position == "none") axis.labelPosition = LXW_CHART_AXIS_LABEL_POSITION_NONE;
  // Only "min" counts; "autoZero" and other values leave crossesAtMinimum false.
  axis.crossesAtMinimum = attribute(*element(xml, "c:crosses"), "val") == "min";
  return axis;
}

PlannedSeries readSeries(Part xml) {
  PlannedSeries series;
  // A name that refers to a cell keeps its formula behind "=", as the writer expects; a literal
  // name is kept as plain text.
  const Part name = *element(xml, "c:tx");
  if (const auto ref = element(name, "c:f"))
    series.name = "=" + inner(*ref);
  else
    series.name = inner(*element(name, "c:v"));
  // Category charts hold their categories in c:cat and scatter charts hold x values in c:xVal; a
  // series with neither keeps empty categories.
  const auto categories = element(xml, "c:cat") ? element(xml, "c:cat") : element(xml, "c:xVal");
  if (categories) series.categories = "=" + inner(*element(*categories, "c:f"));
  const auto values = element(xml, "c:val") ? element(xml, "c:val") : element(xml, "c:yVal");
  series.values = "=" + inner(*element(*values, "c:f"));
  // A shape property with a line gives the series' line colour, width and dash; one without a line
  // gives a fill colour, as for column or pie series.
  if (const auto look = element(xml, "c:spPr")) {
    if (const auto line = element(*look, "a:ln")) {
      series.lineColor = colorIn(*line);
      // Widths are saved in EMU at 12700 per point, so w="28575" becomes 2.25.
      if (const auto width = attribute(*line, "w")) series.lineWidth = number(width) / 12700;
      series.dashed = element(*line, "a:prstDash").has_value();
    } else {
      series.fillColor = colorIn(*look);
    }
  }
  // The explosion is kept as the raw attribute text, for the later pass over the package to write
  // back.
  if (const auto explosion = element(xml, "c:explosion"))
    series.explosion = attribute(*explosion, "val");
  if (const auto marker = element(xml, "c:symbol"))
    series.noMarker = attribute(*marker, "val") == "none";
  return series;
}

PlannedChart readChart(Part xml) {
  PlannedChart chart;
  const Part body = *element(xml, "c:chart");
  const Part plot = *element(body, "c:plotArea");
  // A 3-D pie counts as a pie here too, so it gets no axes and no plot-area line below.
  const bool pie = element(plot, "c:pieChart") || element(plot, "c:pie3DChart");
  if (const auto scatter = element(plot, "c:scatterChart")) {
    // The scatter type is rebuilt from two things: whether the style is smooth, and whether any
    // series turns its markers off.
    const bool smooth = attribute(*element(*scatter, "c:scatterStyle"), "val") == "smoothMarker";
    const bool markers = scatter->find("<c:symbol val=\"none\"/>") == Part::npos;
    chart.type =
        smooth ? (markers ? LXW_CHART_SCATTER_SMOOTH_WITH_MARKERS : LXW_CHART_SCATTER_SMOOTH)
               : (markers ? LXW_CHART_SCATTER_STRAIGHT_WITH_MARKERS : LXW_CHART_SCATTER_STRAIGHT);
  } else if (pie) {
    chart.type = LXW_CHART_PIE;
    // The writer draws every pie flat, so the file's whole c:view3D element is kept verbatim for
    // the later edit.
    if (element(plot, "c:pie3DChart")) chart.view3D = std::string(*element(body, "c:view3D"));
  } else if (!element(plot, "c:barChart")) {
    throw std::runtime_error("a chart type the plan does not know");
  }
  // Only the part before the plot area is searched, so an axis title inside the plot area is never
  // taken as the chart's title.
  const Part beforePlot = body.substr(0, body.find("<c:plotArea"));
  if (const auto title = element(beforePlot, "c:title"))
    chart.title = inner(*element(*title, "a:t"));
  for (Part series : elements(plot, "c:ser")) chart.series.push_back(readSeries(series));
  // Category axes come first, then value axes: a column chart gives x = catAx and y = valAx, and a
  // scatter chart, having two valAx, gives them in file order.
  std::vector<Part> axes = elements(plot, "c:catAx");
  for (Part axis : elements(plot, "c:valAx")) axes.push_back(axis);
  if (!pie) {
    chart.x = readAxis(axes.at(0));
    chart.y = readAxis(axes.at(1));
    // An axis' element says where it crosses the other axis, which the
    // writer takes from that other axis.
    std::swap(chart.x.crossesAtMinimum, chart.y.crossesAtMinimum);
  }
  // "Ax>" last occurs at the end tag of the last axis, so the plot area's own c:spPr is the first
  // one after it; a pie searches an empty part and keeps no plot line.
  const Part afterAxes = pie ? Part{} : plot.substr(plot.rfind("Ax>") + 3);
  if (const auto look = element(afterAxes, "c:spPr")) {
    const Part line = *element(*look, "a:ln");
    chart.plotLineColor = colorIn(line);
    chart.plotLineWidth = number(attribute(line, "w")) / 12700;
  }
  if (const auto legend = element(body, "c:legend")) {
    const std::string position = *attribute(*element(*legend, "c:legendPos"), "val");
    // Only "b" is read as bottom; any other position falls back to the right.
    chart.legend = position == "b" ? LXW_CHART_LEGEND_BOTTOM : LXW_CHART_LEGEND_RIGHT;
  } else {
    chart.legend = LXW_CHART_LEGEND_NONE;
  }
  // With no dispBlanksAs element the default of gaps stays; "span" means connected, and any other
  // value means zero.
  if (const auto blanks = element(body, "c:dispBlanksAs")) {
    const std::string how = *attribute(*blanks, "val");
    chart.blanks = how == "span" ? LXW_CHART_BLANKS_AS_CONNECTED : LXW_CHART_BLANKS_AS_ZERO;
  }
  return chart;
}

// Pixels of the columns and rows of a sheet as its readers size them.
struct SheetPixels {
  std::map<lxw_col_t, int> columns;
  std::map<lxw_row_t, int> rows;
  // Columns with no width of their own are 64 pixels wide and rows 20 pixels high, the same
  // figures pixelsOf gives for the default width and height.
  int column(lxw_col_t c) const {
    const auto it = columns.find(c);
    return it == columns.end() ? 64 : it->second;
  }
  int row(lxw_row_t r) const {
    const auto it = rows.find(r);
    return it == rows.end() ? 20 : it->second;
  }
};

// Pairs the drawing's anchors with the charts by position, so the i-th anchor places the i-th
// chart read from the drawing's relationships; extra anchors or charts are left as they are.
void placeCharts(Part drawing, const SheetPixels& pixels, std::vector<PlannedChart>& charts) {
  const std::vector<Part> anchors = elements(drawing, "xdr:twoCellAnchor");
  for (size_t i = 0; i < anchors.size() && i < charts.size(); ++i) {
    auto edge = [&](const char* tag) {
      const Part at = *element(anchors[i], tag);
      // Each edge is a cell plus an offset in EMU; at 9525 EMU per pixel, an offset of 190500 is
      // 20 pixels.
      return std::array<long, 4>{std::stol(inner(*element(at, "xdr:col"))),
                                 std::stol(inner(*element(at, "xdr:colOff"))) / 9525,
                                 std::stol(inner(*element(at, "xdr:row"))),
                                 std::stol(inner(*element(at, "xdr:rowOff"))) / 9525};
    };
    const auto from = edge("xdr:from");
    const auto to = edge("xdr:to");
    PlannedChart& chart = charts[i];
    chart.column = static_cast<lxw_col_t>(from[0]);
    chart.xOffset = static_cast<int>(from[1]);
    chart.row = static_cast<lxw_row_t>(from[2]);
    chart.yOffset = static_cast<int>(from[3]);
    // From column 2, offset 10, to column 9, offset 24, with default columns: 14 + 7*64 = 462
    // pixels wide.
    int width = static_cast<int>(to[1] - from[1]);
    for (long c = from[0]; c < to[0]; ++c) width += pixels.column(static_cast<lxw_col_t>(c));
    int height = static_cast<int>(to[3] - from[3]);
    for (long r = from[2]; r < to[2]; ++r) height += pixels.row(static_cast<lxw_row_t>(r));
    chart.width = width;
    chart.height = height;
  }
}

PlannedSheet readSheet(Part xml) {
  PlannedSheet sheet;
  // Any selected tab in the part marks the sheet as the active one.
  sheet.active = xml.find("tabSelected=\"1\"") != Part::npos;
  for (Part column : elements(xml, "col")) {
    // Back from the saved width to the width asked for, as the writer
    // rounds it to whole pixels of the standard font.
    const int px = static_cast<int>(std::lround(number(attribute(column, "width")) * 7));
    // A saved width of 9.140625 gives 64 pixels and so (64-5)/7, about 8.43; below 12 pixels the
    // width is px/12 instead.
    const double asked = px < 12 ? px / 12.0 : (px - 5) / 7.0;
    for (auto c = static_cast<lxw_col_t>(number(attribute(column, "min")));
         c <= number(attribute(column, "max")); ++c) {
      sheet.columnWidths.emplace_back(static_cast<lxw_col_t>(c - 1), asked);
    }
  }
  // The format of each cell by position, so a merge can take the format of its top-left cell.
  std::map<std::pair<lxw_row_t, lxw_col_t>, int> formatAt;
  for (Part row : elements(xml, "row")) {
    const auto r = static_cast<lxw_row_t>(number(attribute(row, "r")) - 1);
    // Only rows marked with a custom height keep one; others are left to the default height.
    if (attribute(row, "customHeight")) {
      const double height = number(attribute(row, "ht"));
      sheet.rowHeights.emplace_back(r, height);
    }
    for (Part c : elements(row, "c")) {
      PlannedCell cell;
      std::tie(cell.row, cell.column) = cellOf(*attribute(c, "r"));
      cell.format = static_cast<int>(number(attribute(c, "s")));
      // A cell with no value stays blank and keeps only its format.
      if (const auto value = element(c, "v")) {
        // A shared-string cell holds its string's index in `number` for now; readWorkbookPlan
        // replaces it with the text once the string table is read.
        if (attribute(c, "t") == "s") {
          cell.kind = PlannedCell::kText;
          cell.number = number(std::optional<std::string>(inner(*value)));
        } else {
          cell.kind = PlannedCell::kNumber;
          cell.number = number(std::optional<std::string>(inner(*value)));
        }
      }
      formatAt[{cell.row, cell.column}] = cell.format;
      sheet.cells.push_back(std::move(cell));
    }
  }
  // The area is read once to find its top-left cell and again with that cell's format; a top-left
  // cell missing from the sheet gives format 0.
  for (Part merge : elements(xml, "mergeCell")) {
    const PlannedMerge area = areaOf(*attribute(merge, "ref"), 0);
    sheet.merges.push_back(
        areaOf(*attribute(merge, "ref"), formatAt[{area.firstRow, area.firstColumn}]));
  }
  if (const auto margins = element(xml, "pageMargins")) {
    const char* names[4] = {"left", "right", "top", "bottom"};
    for (int i = 0; i < 4; ++i) sheet.margins[i] = number(attribute(*margins, names[i]));
    sheet.header = number(attribute(*margins, "header"));
    sheet.footer = number(attribute(*margins, "footer"));
  }
  // A page setup without paperSize keeps 9; scale is kept only when the file states one.
  if (const auto setup = element(xml, "pageSetup")) {
    sheet.paper = static_cast<uint8_t>(number(attribute(*setup, "paperSize"), 9));
    if (const auto scale = attribute(*setup, "scale"))
      sheet.scale = static_cast<uint16_t>(number(scale));
  }
  // Each break's id is the row before which the page breaks.
  for (Part brk : elements(xml, "brk"))
    sheet.breaks.push_back(static_cast<lxw_row_t>(number(attribute(brk, "id"))));
  return sheet;
}

// Turns the planned widths and heights back into pixels: a width of 8.43 gives int(59.01 + 0.5) +
// 5 = 64, and a height of 15 points gives 20.
SheetPixels pixelsOf(const PlannedSheet& sheet) {
  SheetPixels pixels;
  for (const auto& [column, width] : sheet.columnWidths)
    pixels.columns[column] = static_cast<int>(width * 7 + 0.5) + 5;
  for (const auto& [row, height] : sheet.rowHeights)
    pixels.rows[row] = static_cast<int>(4.0 / 3.0 * height);
  return pixels;
}

}  // namespace

std::map<std::string, std::string> xlsxParts(const std::filesystem::path& path) {
  int error = 0;
  // Opened read-only; the deleter closes the archive on every exit, including the throws below.
  std::unique_ptr<zip_t, ZipClose> archive(zip_open(path.c_str(), ZIP_RDONLY, &error));
  if (!archive) throw std::runtime_error("cannot open " + path.string());
  std::map<std::string, std::string> parts;
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat);
    // The buffer is sized to the entry's uncompressed size, so each part is read whole in one
    // call.
    std::string text(stat.size, '\0');
    zip_file_t* file = zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0);
    zip_fread(file, text.data(), stat.size);
    zip_fclose(file);
    parts[stat.name] = std::move(text);
  }
  return parts;
}

std::vector<std::string> partsThatDiffer(const std::filesystem::path& a,
                                         const std::filesystem::path& b) {
  // Cuts from each timestamp's start tag up to its end tag, so two files that differ only in when
  // they were written compare equal; the end tags stay in both.
  auto timeless = [](std::string xml) {
    for (const char* tag : {"dcterms:created", "dcterms:modified"}) {
      const size_t from = xml.find(std::string("<") + tag);
      const size_t to = xml.find(std::string("</") + tag + ">");
      if (from != std::string::npos && to != std::string::npos) xml.erase(from, to - from);
    }
    return xml;
  };
  const auto first = xlsxParts(a);
  const auto second = xlsxParts(b);
  std::vector<std::string> differ;
  // Names come out in the first file's sorted order, then the names only the second file has.
  for (const auto& [name, text] : first) {
    const auto other = second.find(name);
    if (other == second.end() || timeless(other->second) != timeless(text)) differ.push_back(name);
  }
  for (const auto& [name, text] : second)
    if (!first.count(name)) differ.push_back(name);
  return differ;
}

WorkbookPlan readWorkbookPlan(const std::filesystem::path& path) {
  const std::map<std::string, std::string> parts = xlsxParts(path);
  // Every part the plan needs must be present; a missing one throws, naming both the file and the
  // part.
  auto part = [&](const std::string& name) -> Part {
    const auto it = parts.find(name);
    if (it == parts.end()) throw std::runtime_error(path.string() + " lacks " + name);
    return it->second;
  };
  WorkbookPlan plan;
  plan.formats = readFormats(part("xl/styles.xml"));

  std::vector<std::string> strings;
  // Each string item contributes its first t element, in the order the cells' indexes count.
  for (Part item : elements(part("xl/sharedStrings.xml"), "si"))
    strings.push_back(inner(*element(item, "t")));

  const Part book = part("xl/workbook.xml");
  const std::vector<Part> sheetEntries = elements(book, "sheet");
  // The i-th sheet entry in the workbook is read from the part numbered i+1, as the generator
  // names them.
  for (size_t i = 0; i < sheetEntries.size(); ++i) {
    const std::string file = "xl/worksheets/sheet" + std::to_string(i + 1) + ".xml";
    PlannedSheet sheet = readSheet(part(file));
    sheet.name = *attribute(sheetEntries[i], "name");
    sheet.hidden = attribute(sheetEntries[i], "state") == "hidden";
    // Resolves the shared-string indexes left in text cells; an index past the table throws.
    for (PlannedCell& cell : sheet.cells)
      if (cell.kind == PlannedCell::kText) cell.text = strings.at(static_cast<size_t>(cell.number));
    const std::string rels = "xl/worksheets/_rels/sheet" + std::to_string(i + 1) + ".xml.rels";
    // Only a sheet with relationships has a drawing: its first relationship names the drawing, and
    // the drawing's relationships name the charts in order.
    if (parts.count(rels)) {
      const std::string target = *attribute(*element(part(rels), "Relationship"), "Target");
      const std::string drawing = "xl/drawings/" + target.substr(target.rfind('/') + 1);
      const std::string drawingRels =
          "xl/drawings/_rels/" + target.substr(target.rfind('/') + 1) + ".rels";
      for (Part relation : elements(part(drawingRels), "Relationship")) {
        const std::string chart = *attribute(relation, "Target");
        sheet.charts.push_back(readChart(part("xl/charts/" + chart.substr(chart.rfind('/') + 1))));
      }
      // Placement needs the sheet's column widths and row heights, so it comes after readSheet and
      // after the charts are read.
      placeCharts(part(drawing), pixelsOf(sheet), sheet.charts);
    }
    plan.sheets.push_back(std::move(sheet));
  }
  // A print area such as "Sheet1!$A$1:$H$40" loses its sheet name and dollar signs to become
  // A1:H40, rows 0 to 39 and columns 0 to 7, on the sheet given by localSheetId.
  for (Part name : elements(book, "definedName")) {
    if (attribute(name, "name") != "_xlnm.Print_Area") continue;
    const std::string ref = inner(name);
    const size_t sheet = static_cast<size_t>(number(attribute(name, "localSheetId")));
    std::string area = ref.substr(ref.find('!') + 1);
    std::erase(area, '$');
    plan.sheets.at(sheet).printArea = areaOf(area, 0);
  }

  const Part core = part("docProps/core.xml");
  // Core properties are keyed by their prefixed tag names, such as "dc:title"; absent ones are
  // left out of the map.
  for (const char* tag : {"dc:title", "dc:subject", "cp:keywords", "dc:language"})
    if (const auto found = element(core, tag)) plan.core[tag] = inner(*found);
  // Custom properties are kept in file order, each with its text value.
  if (parts.count("docProps/custom.xml")) {
    for (Part property : elements(part("docProps/custom.xml"), "property"))
      plan.custom.emplace_back(*attribute(property, "name"),
                               inner(*element(property, "vt:lpwstr")));
  }
  return plan;
}

}  // namespace korvald::bench
