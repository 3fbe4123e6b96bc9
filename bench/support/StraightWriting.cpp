// Writes a workbook plan with libxlsxwriter and nothing else: the floor
// under the protocol generator's own writing.
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>

#include "support/WorkbookPlan.h"

namespace korvald::bench {
namespace {

// Builds one libxlsxwriter format from a planned look; alignment is set only when not
// LXW_ALIGN_NONE, and the number format only when given, so the format otherwise keeps the
// library's defaults.
lxw_format* makeFormat(lxw_workbook* book, const PlannedFormat& look) {
  lxw_format* format = workbook_add_format(book);
  format_set_font_name(format, look.fontName.c_str());
  format_set_font_size(format, look.fontSize);
  if (look.bold) format_set_bold(format);
  if (look.horizontal != LXW_ALIGN_NONE) format_set_align(format, look.horizontal);
  if (look.vertical != LXW_ALIGN_NONE) format_set_align(format, look.vertical);
  if (look.shrink) format_set_shrink(format);
  // The four borders are always set, 0 meaning none to libxlsxwriter.
  format_set_left(format, look.left);
  format_set_top(format, look.top);
  format_set_bottom(format, look.bottom);
  format_set_right(format, look.right);
  if (!look.numberFormat.empty()) format_set_num_format(format, look.numberFormat.c_str());
  return format;
}

// Each optional axis setting is applied only when the plan has it; the gridlines are always set,
// either way.
void applyAxis(lxw_chart_axis* axis, const PlannedAxis& plan) {
  if (!plan.title.empty()) chart_axis_set_name(axis, plan.title.c_str());
  chart_axis_major_gridlines_set_visible(axis, plan.majorGridlines);
  chart_axis_minor_gridlines_set_visible(axis, plan.minorGridlines);
  if (plan.minimum) chart_axis_set_min(axis, *plan.minimum);
  if (plan.maximum) chart_axis_set_max(axis, *plan.maximum);
  if (plan.majorUnit) chart_axis_set_major_unit(axis, *plan.majorUnit);
  if (plan.crossesAtMinimum) chart_axis_set_crossing_min(axis);
  // Label rotation goes through the axis number font, the only place libxlsxwriter takes it.
  if (plan.rotation) {
    lxw_chart_font font{};
    font.rotation = static_cast<int16_t>(*plan.rotation);
    chart_axis_set_num_font(axis, &font);
  }
  if (plan.labelPosition != 0) chart_axis_set_label_position(axis, plan.labelPosition);
  if (!plan.numberFormat.empty()) chart_axis_set_num_format(axis, plan.numberFormat.c_str());
}

// Adds a chart to the workbook and fills it from the plan; the caller inserts it into a sheet.
lxw_chart* makeChart(lxw_workbook* book, const PlannedChart& plan) {
  lxw_chart* chart = workbook_add_chart(book, plan.type);
  for (const PlannedSeries& planned : plan.series) {
    lxw_chart_series* series =
        chart_add_series(chart, planned.categories.empty() ? nullptr : planned.categories.c_str(),
                         planned.values.c_str());
    chart_series_set_name(series, planned.name.c_str());
    // Width and dash are applied only together with a line colour.
    if (planned.lineColor) {
      lxw_chart_line line{};
      line.color = *planned.lineColor;
      if (planned.lineWidth) line.width = static_cast<float>(*planned.lineWidth);
      if (planned.dashed) line.dash_type = LXW_CHART_LINE_DASH_DASH;
      chart_series_set_line(series, &line);
    }
    if (planned.fillColor) {
      lxw_chart_fill fill{};
      fill.color = *planned.fillColor;
      chart_series_set_fill(series, &fill);
    }
    if (planned.noMarker) chart_series_set_marker_type(series, LXW_CHART_MARKER_NONE);
  }
  if (plan.title)
    chart_title_set_name(chart, plan.title->c_str());
  else
    chart_title_off(chart);
  // A pie has no axes, so the axes are left alone for it.
  if (plan.type != LXW_CHART_PIE) {
    applyAxis(chart->x_axis, plan.x);
    applyAxis(chart->y_axis, plan.y);
  }
  // Right and gaps are libxlsxwriter's defaults, so only other choices are set.
  if (plan.legend != LXW_CHART_LEGEND_RIGHT) chart_legend_set_position(chart, plan.legend);
  if (plan.blanks != LXW_CHART_BLANKS_AS_GAP) chart_show_blanks_as(chart, plan.blanks);
  if (plan.plotLineColor) {
    lxw_chart_line line{};
    line.color = *plan.plotLineColor;
    // Without a planned width the plot area's line is 0.75 points wide.
    line.width = static_cast<float>(plan.plotLineWidth.value_or(0.75));
    chart_plotarea_set_line(chart, &line);
  }
  return chart;
}

// Writes one sheet in the order the library needs: its settings, rows and columns, merges, cells,
// page setup, then charts.
void writeSheet(lxw_workbook* book, const PlannedSheet& plan,
                const std::vector<lxw_format*>& formats) {
  lxw_worksheet* sheet = workbook_add_worksheet(book, plan.name.c_str());
  if (plan.active) worksheet_activate(sheet);
  if (plan.hidden) worksheet_hide(sheet);
  for (const auto& [column, width] : plan.columnWidths)
    worksheet_set_column(sheet, column, column, width, nullptr);
  for (const auto& [row, height] : plan.rowHeights) worksheet_set_row(sheet, row, height, nullptr);
  // Merges come before cells, so that a planned cell at a merge's first cell replaces the empty
  // text the merge writes there.
  for (const PlannedMerge& merge : plan.merges)
    worksheet_merge_range(sheet, merge.firstRow, merge.firstColumn, merge.lastRow, merge.lastColumn,
                          "", formats[merge.format]);
  for (const PlannedCell& cell : plan.cells) {
    // Format index 0 stands for nullptr, the library's default format.
    lxw_format* format = formats[cell.format];
    if (cell.kind == PlannedCell::kText)
      worksheet_write_string(sheet, cell.row, cell.column, cell.text.c_str(), format);
    else if (cell.kind == PlannedCell::kNumber)
      worksheet_write_number(sheet, cell.row, cell.column, cell.number, format);
    else
      worksheet_write_blank(sheet, cell.row, cell.column, format);
  }
  worksheet_set_paper(sheet, plan.paper);
  // libxlsxwriter takes the margins as left, right, top, bottom, the order the plan's four must
  // hold.
  worksheet_set_margins(sheet, plan.margins[0], plan.margins[1], plan.margins[2], plan.margins[3]);
  lxw_header_footer_options header{};
  header.margin = plan.header;
  // An empty header and footer carry just their margins.
  worksheet_set_header_opt(sheet, "", &header);
  lxw_header_footer_options footer{};
  footer.margin = plan.footer;
  worksheet_set_footer_opt(sheet, "", &footer);
  if (plan.scale) worksheet_set_print_scale(sheet, *plan.scale);
  if (const auto& area = plan.printArea)
    worksheet_print_area(sheet, area->firstRow, area->firstColumn, area->lastRow, area->lastColumn);
  if (!plan.breaks.empty()) {
    // A copy, with a 0 appended because libxlsxwriter reads the break list up to a zero.
    std::vector<lxw_row_t> breaks = plan.breaks;
    breaks.push_back(0);
    worksheet_set_h_pagebreaks(sheet, breaks.data());
  }
  for (const PlannedChart& chart : plan.charts) {
    lxw_chart_options options{};
    options.x_offset = chart.xOffset;
    options.y_offset = chart.yOffset;
    // Scales from libxlsxwriter's default chart size of 480 by 288 pixels, e.g. a width of 720
    // gives 1.5.
    options.x_scale = chart.width / 480.0;
    options.y_scale = chart.height / 288.0;
    options.object_position = LXW_OBJECT_MOVE_AND_SIZE;
    worksheet_insert_chart_opt(sheet, chart.row, chart.column, makeChart(book, chart), &options);
  }
}

// Escapes text for element content only: &, < and >; quotes are left as they are.
std::string escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

// A pie in three dimensions, its slices stood off, as the file holds them.
std::string finishedPie(std::string xml, const PlannedChart& plan) {
  // For a 3D pie the pieChart element is renamed pie3DChart, its first-slice angle removed, and
  // the planned view3D text put before the plot area.
  if (plan.view3D) {
    for (const char* tag : {"<c:pieChart>", "</c:pieChart>"}) {
      const size_t at = xml.find(tag);
      xml.replace(at, std::strlen(tag), tag[1] == '/' ? "</c:pie3DChart>" : "<c:pie3DChart>");
    }
    const size_t angle = xml.find("<c:firstSliceAng ");
    // Removes the whole self-closing element, up to and including its "/>".
    if (angle != std::string::npos) xml.erase(angle, xml.find("/>", angle) + 2 - angle);
    xml.insert(xml.find("<c:plotArea>"), *plan.view3D);
  }
  size_t at = 0;
  // The nth planned series is matched to the nth <c:ser>, since the search goes on from just past
  // the last one found.
  for (const PlannedSeries& series : plan.series) {
    at = xml.find("<c:ser>", at) + 1;
    if (!series.explosion) continue;
    size_t before = xml.find("</c:ser>", at);
    for (const char* follower : {"<c:dPt>", "<c:dLbls>", "<c:cat>", "<c:val>"})
      before = std::min(before, xml.find(follower, at));
    xml.insert(before, "<c:explosion val=\"" + *series.explosion + "\"/>");
  }
  // An edited part ends its document with a line end, as an XML writer does.
  return xml + "\n";
}

using PartEdits = std::vector<std::pair<std::string, std::function<std::string(std::string)>>>;

// Replaces parts of the finished package with their edited text.
void editParts(const std::filesystem::path& path, const PartEdits& edits) {
  // Reads each named part whole, applies its edit and replaces it; nothing reaches the disk until
  // zip_close.
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), 0, &error);
  if (!archive) throw std::runtime_error("cannot reopen " + path.string());
  for (const auto& [name, edit] : edits) {
    zip_stat_t stat;
    zip_stat(archive, name.c_str(), 0, &stat);
    std::string text(stat.size, '\0');
    zip_file_t* file = zip_fopen_index(archive, stat.index, 0);
    zip_fread(file, text.data(), stat.size);
    zip_fclose(file);
    text = edit(std::move(text));
    // The buffer is handed to libzip, which frees it, as the 1 in zip_source_buffer asks.
    void* buffer = std::malloc(text.size());
    std::memcpy(buffer, text.data(), text.size());
    zip_file_replace(archive, stat.index, zip_source_buffer(archive, buffer, text.size(), 1),
                     ZIP_FL_ENC_UTF_8);
  }
  if (zip_close(archive) != 0) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

// Writes the plan with libxlsxwriter, then makes in the finished package the edits the library
// cannot: 3D pies, exploded slices and the core language.
void writeStraight(const WorkbookPlan& plan, const std::filesystem::path& path) {
  lxw_workbook* book = workbook_new(path.c_str());
  // A missing tag gives nullptr, which leaves that property out; const_cast because
  // lxw_doc_properties holds non-const pointers, which stay valid as long as plan.core does.
  auto property = [&](const char* tag) {
    const auto it = plan.core.find(tag);
    return it == plan.core.end() ? nullptr : const_cast<char*>(it->second.c_str());
  };
  lxw_doc_properties properties{};
  properties.title = property("dc:title");
  properties.subject = property("dc:subject");
  properties.keywords = property("cp:keywords");
  workbook_set_properties(book, &properties);
  for (const auto& [name, value] : plan.custom)
    workbook_set_custom_property_string(book, name.c_str(), value.c_str());
  // plan.formats[0] is not built: index 0 maps to nullptr, the default format.
  std::vector<lxw_format*> formats{nullptr};
  for (size_t i = 1; i < plan.formats.size(); ++i)
    formats.push_back(makeFormat(book, plan.formats[i]));
  for (const PlannedSheet& sheet : plan.sheets) writeSheet(book, sheet, formats);
  if (workbook_close(book) != LXW_NO_ERROR)
    throw std::runtime_error("cannot write " + path.string());

  PartEdits edits;
  // Charts are counted sheet by sheet in the same order writeSheet added them, giving the number
  // in each chart part's name.
  int chartNumber = 0;
  for (const PlannedSheet& sheet : plan.sheets) {
    for (const PlannedChart& chart : sheet.charts) {
      ++chartNumber;
      const bool exploded = std::any_of(chart.series.begin(), chart.series.end(),
                                        [](const auto& series) { return series.explosion; });
      // Only charts with a 3D view or an exploded slice are edited.
      if (!chart.view3D && !exploded) continue;
      edits.emplace_back("xl/charts/chart" + std::to_string(chartNumber) + ".xml",
                         [&chart](std::string xml) { return finishedPie(std::move(xml), chart); });
    }
  }
  if (const auto it = plan.core.find("dc:language"); it != plan.core.end()) {
    edits.emplace_back("docProps/core.xml", [&](std::string core) {
      // The language goes just before the closing tag of the core properties, escaped.
      core.insert(core.rfind("</cp:coreProperties>"),
                  "<dc:language>" + escaped(it->second) + "</dc:language>");
      return core;
    });
  }
  // A plan with nothing to edit leaves the package as libxlsxwriter wrote it.
  if (!edits.empty()) editParts(path, edits);
}

}  // namespace korvald::bench
