/*
 * Reads a saved spreadsheet document back for tests. It takes styles.xml and content.xml out of
 * the zip, parses them with libxml2, and turns each table into a sheet of cells, row heights,
 * column widths, page breaks and charts. Styles from both parts go into one map keyed by name, and
 * OdsParser follows each style's parent chain in that map to give every cell its font, alignment,
 * borders and shrink setting. Charts are followed from their frames into the embedded object's own
 * content.xml. Elements and attributes are matched by local name only, so namespace prefixes never
 * matter.
 */
#include "OdsReadBack.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "support/PdfReadBack.h"
#include "support/ZipReadBack.h"

namespace korvald::protocol::testing {

std::string zipEntry(const std::filesystem::path& path, const std::string& entry) {
  return korvald::testing::zipEntryText(path, entry);
}

// Converts an ODF length to hundredths of a millimetre: "2.5cm" gives 2500 and "72pt" gives 2540.
// A bare number or any other unit throws, and std::stod throws if no number leads.
double lengthInHmm(const std::string& length) {
  size_t end = 0;
  const double value = std::stod(length, &end);
  const std::string unit = length.substr(end);
  if (unit == "cm") return value * 1000;
  if (unit == "mm") return value * 100;
  if (unit == "in") return value * 2540;
  if (unit == "pt") return value * 2540 / 72;
  throw std::runtime_error("unknown length " + length);
}

// Drops the sheet name from each end of a range address by keeping what follows the last dot, so
// "Sheet1.A1:Sheet1.B5" gives "A1:B5". A part without a dot is kept whole, and an empty range
// gives "".
std::string cellsOfRange(const std::string& range) {
  std::string cells;
  size_t from = 0;
  while (from < range.size()) {
    const size_t colon = range.find(':', from);
    const std::string part =
        range.substr(from, colon == std::string::npos ? std::string::npos : colon - from);
    const size_t dot = part.rfind('.');
    if (!cells.empty()) cells += ':';
    cells += dot == std::string::npos ? part : part.substr(dot + 1);
    if (colon == std::string::npos) break;
    from = colon + 1;
  }
  return cells;
}

int pdfPageCount(const std::filesystem::path& pdf) { return korvald::testing::pdfPageCount(pdf); }

namespace {

using Doc = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// XML_PARSE_NONET stops libxml2 from fetching anything over the network, and XML_PARSE_HUGE lifts
// its size limits for large content parts. The document is freed with xmlFreeDoc when the handle
// goes.
Doc parse(const std::string& xml) {
  xmlDoc* doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "part.xml", nullptr,
                              XML_PARSE_NONET | XML_PARSE_HUGE);
  if (!doc) throw std::runtime_error("not XML");
  return Doc(doc, xmlFreeDoc);
}

// libxml2 keeps the prefix apart from name, so "table:table-cell" matches "table-cell". Nodes that
// are not elements never match.
bool is(const xmlNode* node, const char* name) {
  return node->type == XML_ELEMENT_NODE &&
         std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// An attribute by its local name (prefixes differ between parts only in name).
std::string attr(const xmlNode* node, const char* name) {
  // The first attribute with that local name wins. A missing attribute and an empty one both give
  // "".
  for (const xmlAttr* a = node->properties; a; a = a->next) {
    if (std::strcmp(reinterpret_cast<const char*>(a->name), name) == 0) {
      xmlChar* value = xmlNodeGetContent(a->children);
      std::string result = value ? reinterpret_cast<const char*>(value) : "";
      xmlFree(value);
      return result;
    }
  }
  return "";
}

int intAttr(const xmlNode* node, const char* name, int fallback) {
  const std::string text = attr(node, name);
  // A missing attribute gives fallback; text that is not a number makes std::stoi throw.
  return text.empty() ? fallback : std::stoi(text);
}

// The text of a paragraph with its spaces, tabs and line breaks.
void appendText(const xmlNode* node, std::string& out) {
  for (const xmlNode* child = node->children; child; child = child->next) {
    if (child->type == XML_TEXT_NODE) {
      out += reinterpret_cast<const char*>(child->content);
    } else if (is(child, "s")) {
      // text:s stands for c spaces, or one space when c is absent.
      out.append(static_cast<size_t>(intAttr(child, "c", 1)), ' ');
    } else if (is(child, "tab")) {
      out += '\t';
    } else if (is(child, "line-break")) {
      out += '\n';
    } else if (child->type == XML_ELEMENT_NODE) {
      // Other elements, such as spans, are read for their text recursively.
      appendText(child, out);
    }
  }
}

// Joins the text of the node's direct paragraph children with newlines; paragraphs nested deeper
// are not read.
std::string paragraphs(const xmlNode* node) {
  std::string text;
  bool first = true;
  for (const xmlNode* child = node->children; child; child = child->next) {
    if (!is(child, "p")) continue;
    if (!first) text += '\n';
    appendText(child, text);
    first = false;
  }
  return text;
}

const xmlNode* childNamed(const xmlNode* node, const char* name) {
  for (const xmlNode* child = node->children; child; child = child->next) {
    if (is(child, name)) return child;
  }
  return nullptr;
}

// Searches depth-first in document order and returns the first matching descendant; node itself is
// never tested.
const xmlNode* findDeep(const xmlNode* node, const char* name) {
  for (const xmlNode* child = node->children; child; child = child->next) {
    if (is(child, name)) return child;
    if (const xmlNode* found = findDeep(child, name)) return found;
  }
  return nullptr;
}

using Properties = std::map<std::string, std::string>;

// Every style of a part by name: its properties flat, its parent under "parent".
void readStyles(const xmlNode* node, std::map<std::string, Properties>& styles,
                std::map<std::string, std::string>& pageLayouts,
                std::map<std::string, std::string>& masters) {
  for (const xmlNode* child = node->children; child; child = child->next) {
    if (child->type != XML_ELEMENT_NODE) continue;
    if (is(child, "style") || is(child, "page-layout") || is(child, "default-style")) {
      std::string name = attr(child, "name");
      // Default styles have no name, so they are keyed "#default-" plus their family, for example
      // "#default-table-cell", which property() falls back to.
      if (is(child, "default-style")) name = "#default-" + attr(child, "family");
      // A style name seen twice, as when content.xml repeats one from styles.xml, merges into the
      // same map, and the later values overwrite the earlier ones.
      Properties& props = styles[name];
      if (const std::string parent = attr(child, "parent-style-name"); !parent.empty()) {
        props["parent"] = parent;
      }
      if (const std::string master = attr(child, "master-page-name"); !master.empty()) {
        props["master-page-name"] = master;
      }
      if (const std::string data = attr(child, "data-style-name"); !data.empty()) {
        props["data-style-name"] = data;
      }
      // The attributes of every property group are flattened into one map by local name, so where
      // two groups share a name the later group's value stays.
      for (const xmlNode* group = child->children; group; group = group->next) {
        if (group->type != XML_ELEMENT_NODE) continue;
        for (const xmlAttr* a = group->properties; a; a = a->next) {
          xmlChar* value = xmlNodeGetContent(a->children);
          props[reinterpret_cast<const char*>(a->name)] =
              value ? reinterpret_cast<const char*>(value) : "";
          xmlFree(value);
        }
      }
      // Page layouts map to their own name; their properties sit in styles under that name.
      if (is(child, "page-layout")) pageLayouts[name] = name;
    } else if (is(child, "master-page")) {
      // Master pages map to their page-layout name; their headers and footers are not read.
      masters[attr(child, "name")] = attr(child, "page-layout-name");
    } else {
      // Container elements, such as the style sections, are walked recursively to reach the styles
      // inside.
      readStyles(child, styles, pageLayouts, masters);
    }
  }
}

}  // namespace

// Shares one OdsFile's style map while its tables are read. masters collects master-page to
// page-layout names while the styles are read, and path lets charts open their embedded parts.
struct OdsParser {
  OdsFile& file;
  std::filesystem::path path;
  std::map<std::string, std::string> masters;

  // Resolves a property by walking the parent chain from style, starting at "Default" for an
  // unstyled cell. It goes at most ten levels, so a parent loop cannot hang. It then tries the
  // table-cell default style, and gives "" if nothing sets the property.
  std::string property(const std::string& style, const std::string& name) const {
    std::string current = style.empty() ? "Default" : style;
    for (int depth = 0; depth < 10 && !current.empty(); ++depth) {
      const auto found = file.styles_.find(current);
      if (found == file.styles_.end()) break;
      if (const auto value = found->second.find(name); value != found->second.end()) {
        return value->second;
      }
      const auto parent = found->second.find("parent");
      current = parent == found->second.end() ? "" : parent->second;
    }
    if (const auto defaults = file.styles_.find("#default-table-cell");
        defaults != file.styles_.end()) {
      if (const auto value = defaults->second.find(name); value != defaults->second.end()) {
        return value->second;
      }
    }
    return "";
  }

  // A side-specific border wins over the shorthand. "none" reads as "", the same as no border at
  // all.
  std::string border(const std::string& style, const char* side) const {
    std::string value = property(style, std::string("border-") + side);
    if (value.empty()) value = property(style, "border");
    return value == "none" ? "" : value;
  }

  void look(OdsCell& cell, const std::string& style) const {
    const std::string size = property(style, "font-size");
    // Without a size, the cell keeps OdsCell's own default.
    if (!size.empty()) cell.fontSize = std::stod(size);
    cell.bold = property(style, "font-weight") == "bold";
    cell.fontName = property(style, "font-name");
    cell.align = property(style, "text-align");
    cell.borderLeft = border(style, "left");
    cell.borderRight = border(style, "right");
    cell.borderTop = border(style, "top");
    cell.borderBottom = border(style, "bottom");
    cell.shrinkToFit = property(style, "shrink-to-fit") == "true";
  }

  // anchor is the cell the chart sits in; it is empty for charts in the sheet's shapes.
  OdsChart chart(const xmlNode* frame, const std::string& anchor) const {
    OdsChart chart;
    chart.name = attr(frame, "name");
    chart.anchorCell = anchor;
    const xmlNode* object = childNamed(frame, "object");
    if (!object) return chart;
    std::string href = attr(object, "href");
    // "./Object 1" becomes "Object 1", the folder in the same zip that holds the chart's own
    // content.xml. A frame without a name is named after that folder.
    if (href.rfind("./", 0) == 0) href = href.substr(2);
    if (chart.name.empty()) chart.name = href;
    if (const std::string y = attr(frame, "y"); !y.empty()) chart.top = lengthInHmm(y);
    if (const std::string h = attr(frame, "height"); !h.empty()) chart.height = lengthInHmm(h);
    const Doc doc = parse(zipEntry(path, href + "/content.xml"));
    std::map<std::string, Properties> styles;
    std::map<std::string, std::string> layouts, unused;
    // The chart part has its own automatic styles, kept apart from the spreadsheet's; its layouts
    // and masters are not needed.
    readStyles(xmlDocGetRootElement(doc.get()), styles, layouts, unused);
    const xmlNode* node = findDeep(xmlDocGetRootElement(doc.get()), "chart");
    while (node && attr(node, "class").empty()) node = findDeep(node, "chart");
    if (!node) return chart;
    std::string kind = attr(node, "class");
    // "chart:bar" becomes "bar".
    if (const auto colon = kind.find(':'); colon != std::string::npos)
      kind = kind.substr(colon + 1);
    chart.kind = kind;
    if (const xmlNode* title = childNamed(node, "title")) chart.title = paragraphs(title);
    if (const xmlNode* legend = childNamed(node, "legend")) {
      chart.legend = true;
      chart.legendPosition = attr(legend, "legend-position");
    }
    if (const xmlNode* plot = childNamed(node, "plot-area")) {
      chart.range = attr(plot, "cell-range-address");
      for (const xmlNode* axis = plot->children; axis; axis = axis->next) {
        if (!is(axis, "axis")) continue;
        OdsAxis seen;
        seen.dimension = attr(axis, "dimension");
        if (const xmlNode* title = childNamed(axis, "title")) seen.title = paragraphs(title);
        if (const auto style = styles.find(attr(axis, "style-name")); style != styles.end()) {
          auto value = [&](const char* name) {
            const auto found = style->second.find(name);
            return found == style->second.end() ? std::string() : found->second;
          };
          seen.labelPosition = value("axis-label-position");
          seen.rotation = value("rotation-angle");
          seen.minimum = value("minimum");
          seen.maximum = value("maximum");
          // A number format counts only when it is not linked to the source data.
          if (value("link-data-style-to-source") == "false")
            seen.dataStyle = value("data-style-name");
        }
        chart.axes.push_back(seen);
      }
      for (const xmlNode* series = plot->children; series; series = series->next) {
        if (!is(series, "series")) continue;
        OdsSeries seen{
            attr(series, "label-cell-address"), attr(series, "values-cell-range-address"), {}, {}};
        if (const auto style = styles.find(attr(series, "style-name")); style != styles.end()) {
          auto value = [&](const char* name) {
            const auto found = style->second.find(name);
            return found == style->second.end() ? std::string() : found->second;
          };
          seen.strokeColour = value("stroke-color");
          seen.stroke = value("stroke");
        }
        // Every series is listed, but seriesColours gets an entry only for series with a known
        // style, so the two lists can differ in length.
        chart.series.push_back(seen);
        const auto style = styles.find(attr(series, "style-name"));
        if (style == styles.end()) continue;
        const auto fill = style->second.find("fill-color");
        chart.seriesColours.push_back(fill == style->second.end() ? "" : fill->second);
        if (const auto label = style->second.find("data-label-number");
            label != style->second.end()) {
          // With several styled series, the last one that sets data labels decides dataLabels and
          // dataLabelText.
          chart.dataLabels = label->second;
        }
        if (const auto text = style->second.find("data-label-text"); text != style->second.end()) {
          chart.dataLabelText = text->second;
        }
      }
    }
    return chart;
  }

  void readTable(const xmlNode* table) {
    OdsFile::Sheet sheet;
    sheet.name = attr(table, "name");
    sheet.tableStyle = attr(table, "style-name");
    if (const auto found = file.styles_.find(sheet.tableStyle); found != file.styles_.end()) {
      const auto display = found->second.find("display");
      // A sheet is shown unless its table style sets display to "false". Without a known table
      // style, shown keeps the Sheet default.
      sheet.shown = display == found->second.end() || display->second != "false";
    }
    std::vector<std::string> columnStyles;  // default cell style per column
    int row = 0;
    int col = 0;
    for (const xmlNode* node = table->children; node; node = node->next) {
      if (is(node, "table-column")) {
        const int repeat = intAttr(node, "number-columns-repeated", 1);
        const std::string width = property(attr(node, "style-name"), "column-width");
        // Column styles are tracked for the first 64 columns only, matching the cap on cells in
        // readRow. Repeated columns share one width and one default cell style.
        for (int i = 0; i < repeat && columnStyles.size() < 64; ++i) {
          sheet.columnWidths[static_cast<int>(columnStyles.size())] = width;
          columnStyles.push_back(attr(node, "default-cell-style-name"));
        }
      } else if (is(node, "shapes")) {
        for (const xmlNode* frame = node->children; frame; frame = frame->next) {
          // Charts in the sheet's shapes have no anchor cell.
          if (is(frame, "frame")) sheet.charts.push_back(chart(frame, ""));
        }
      } else if (is(node, "table-row-group") || is(node, "table-rows") ||
                 is(node, "table-header-rows")) {
        // row is passed by reference, so rows inside groups and loose rows are numbered on from
        // each other.
        readRows(node, sheet, columnStyles, row);
      } else if (is(node, "table-row")) {
        readRow(node, sheet, columnStyles, row);
      }
    }
    (void)col;
    file.sheets_.push_back(std::move(sheet));
  }

  void readRows(const xmlNode* group, OdsFile::Sheet& sheet,
                const std::vector<std::string>& columnStyles, int& row) {
    // Only rows that are direct children of the group are read.
    for (const xmlNode* node = group->children; node; node = node->next) {
      if (is(node, "table-row")) readRow(node, sheet, columnStyles, row);
    }
  }

  void readRow(const xmlNode* node, OdsFile::Sheet& sheet,
               const std::vector<std::string>& columnStyles, int& row) {
    // One row element can stand for several identical rows; row moves past all of them at the end.
    const int repeat = intAttr(node, "number-rows-repeated", 1);
    const std::string style = attr(node, "style-name");
    const std::string height = property(style, "row-height");
    const bool pageBreak = property(style, "break-before") == "page";
    int col = 0;
    for (const xmlNode* child = node->children; child; child = child->next) {
      const bool covered = is(child, "covered-table-cell");
      if (!is(child, "table-cell") && !covered) continue;
      const int cols = intAttr(child, "number-columns-repeated", 1);
      std::string cellStyle = attr(child, "style-name");
      // Content means child nodes or a value type; a styled empty cell has neither.
      const bool hasContent = child->children != nullptr || !attr(child, "value-type").empty();
      for (int i = 0; i < cols && col < 64; ++i, ++col) {
        // Empty unstyled cells store nothing, so cell() answers them with its empty default.
        // Covered cells are always kept.
        if (!hasContent && cellStyle.empty() && !covered) continue;
        // In a repeated row, only cells with content are kept, and only under the first row's
        // index.
        if (repeat > 1 && !hasContent) continue;
        OdsCell cell;
        cell.covered = covered;
        cell.valueType = attr(child, "value-type");
        cell.value = attr(child, "value");
        if (cell.value.empty()) cell.value = attr(child, "time-value");
        if (cell.value.empty()) cell.value = attr(child, "date-value");
        cell.text = paragraphs(child);
        cell.columnsSpanned = intAttr(child, "number-columns-spanned", 1);
        // A cell without its own style takes its column's default cell style.
        const std::string effective = !cellStyle.empty()
                                          ? cellStyle
                                          : (static_cast<size_t>(col) < columnStyles.size()
                                                 ? columnStyles[static_cast<size_t>(col)]
                                                 : std::string());
        look(cell, effective);
        sheet.cells[{row, col}] = cell;
        const std::string anchor =
            std::string(1, static_cast<char>('A' + col)) + std::to_string(row + 1);
        for (const xmlNode* frame = child->children; frame; frame = frame->next) {
          if (is(frame, "frame")) sheet.charts.push_back(chart(frame, anchor));
        }
      }
    }
    // Repeated rows are empty ones: keep their heights and breaks only for the
    // first few thousand rows.
    for (int i = 0; i < repeat && row + i < 20000; ++i) {
      if (!height.empty()) sheet.rowHeights[row + i] = height;
      if (pageBreak && i == 0) sheet.breaks.push_back(row);
    }
    row += repeat;
  }
};

// styles.xml is read before content.xml, so an automatic style in content.xml replaces one with
// the same name. The styles document is freed at the end of its block.
OdsFile::OdsFile(const std::filesystem::path& path) {
  OdsParser parser{*this, path, {}};
  std::map<std::string, std::string> layouts;
  {
    const Doc styles = parse(zipEntry(path, "styles.xml"));
    readStyles(xmlDocGetRootElement(styles.get()), styles_, layouts, parser.masters);
  }
  const Doc content = parse(zipEntry(path, "content.xml"));
  readStyles(xmlDocGetRootElement(content.get()), styles_, layouts, parser.masters);
  // Maps each master-page name to its page-layout name, the first step pageLayout() follows.
  pageLayouts_ = parser.masters;
  const xmlNode* spreadsheet = findDeep(xmlDocGetRootElement(content.get()), "spreadsheet");
  if (!spreadsheet) throw std::runtime_error("no spreadsheet in " + path.string());
  // Tables become sheets in document order, so sheet indexes count from the first table.
  for (const xmlNode* node = spreadsheet->children; node; node = node->next) {
    if (is(node, "table")) parser.readTable(node);
  }
}

const OdsCell& OdsFile::cell(int sheet, int col, int row) const {
  // Absent cells return one shared empty OdsCell; a bad sheet index makes at() throw
  // std::out_of_range.
  static const OdsCell empty;
  const auto& cells = sheets_.at(sheet).cells;
  const auto found = cells.find({row, col});
  return found == cells.end() ? empty : found->second;
}

// Only text or a value type counts, so styled empty cells don't move the result. A sheet with no
// such cell gives -1.
int OdsFile::lastFilledRow(int sheet) const {
  int last = -1;
  for (const auto& [at, cell] : sheets_.at(sheet).cells) {
    if (!cell.text.empty() || !cell.valueType.empty()) last = std::max(last, at.first);
  }
  return last;
}

// "" means no height was recorded for that row.
std::string OdsFile::rowHeight(int sheet, int row) const {
  const auto& heights = sheets_.at(sheet).rowHeights;
  const auto found = heights.find(row);
  return found == heights.end() ? "" : found->second;
}

std::string OdsFile::columnWidth(int sheet, int col) const {
  const auto& widths = sheets_.at(sheet).columnWidths;
  const auto found = widths.find(col);
  return found == widths.end() ? "" : found->second;
}

std::string OdsFile::pageStyle(int sheet) const {
  const auto found = styles_.find(sheets_.at(sheet).tableStyle);
  if (found == styles_.end()) return "";
  const auto master = found->second.find("master-page-name");
  return master == found->second.end() ? "" : master->second;
}

// Follows the table style to its master page, the master page to its layout name, and the layout
// name to its properties. Gives an empty map if any step is missing.
std::map<std::string, std::string> OdsFile::pageLayout(int sheet) const {
  const auto layout = pageLayouts_.find(pageStyle(sheet));
  if (layout == pageLayouts_.end()) return {};
  const auto found = styles_.find(layout->second);
  return found == styles_.end() ? std::map<std::string, std::string>{} : found->second;
}

}  // namespace korvald::protocol::testing
