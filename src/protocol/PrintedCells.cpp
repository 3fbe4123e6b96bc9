/*
 * Reads the cells of spreadsheet packages, both .xlsx and .ods zip archives, into PrintedTable
 * lists, and finds the first place where two such lists differ. Package opens the archive once and
 * indexes its parts by name. Each part is then streamed through XmlStream by a reader that fills
 * tables in document order. One CellCount per package is shared by every reader, so the cell bound
 * holds for the whole file rather than for each part. firstCellDifference compares the two lists
 * table by table in position, then cell by cell in (row, column) order, and describes the first
 * mismatch in the form that difference() builds.
 */
#include "protocol/PrintedCells.h"

#include <libxml/xmlreader.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>

namespace korvald::protocol {
namespace {

// A protocol's largest part (the sheet of a long mission) is a few
// megabytes; these bounds leave room many times over and still keep memory
// small whatever a file claims.
constexpr zip_uint64_t kLargestPart = 48u << 20;
// kMostCells bounds every cell counted across one file; kMostCharts also caps the sheets, and
// (times four) the .ods tables; kLongestText caps each single text that appendBounded grows.
constexpr size_t kMostCells = 1'000'000;
constexpr int kMostParts = 10'000;
constexpr int kMostCharts = 64;
constexpr size_t kLongestText = 1 << 20;
constexpr long long kLastRow = 1 << 21;
constexpr long long kLastColumn = 1 << 14;

// ---- the package -----------------------------------------------------------

struct ZipClose {
  // zip_discard closes the archive without writing anything back, and with it the source it took
  // over.
  void operator()(zip_t* archive) const { zip_discard(archive); }
};

class Package {
 public:
  // The buffer source reads `bytes` in place (freep is 0), so the caller's bytes must outlive the
  // Package.
  explicit Package(std::string_view bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
      // Only a source that no archive took over is freed here; once zip_open_from_source succeeds,
      // the archive owns it.
      if (source) zip_source_free(source);
      throw ContentReadError("the file is no readable zip archive");
    }
    archive_.reset(archive);
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    // A negative count (an unreadable directory) is refused together with an oversized one.
    if (count < 0 || count > kMostParts) throw ContentReadError("the archive has too many parts");
    for (zip_int64_t i = 0; i < count; ++i) {
      const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
      if (!name) throw ContentReadError("the archive is damaged");
      // Two parts of one name: readers would disagree on which one counts.
      if (!names_.emplace(name, static_cast<zip_uint64_t>(i)).second)
        throw ContentReadError(std::string("the archive holds ") + name + " twice");
    }
  }

  bool has(const std::string& name) const { return names_.count(name) != 0; }

  // Names come from the map, so the result is in byte order; callers that need another order sort
  // it themselves.
  std::vector<std::string> namesStartingWith(std::string_view prefix) const {
    std::vector<std::string> found;
    for (const auto& [name, index] : names_)
      if (name.starts_with(prefix)) found.push_back(name);
    return found;
  }

  // Reads in 16 KiB blocks and stops at the first block that passes kLargestPart, so a part's
  // declared size is never trusted. The size check comes before the read-error check, so an
  // oversized part is reported as too large even if its stream also failed.
  std::string part(const std::string& name) const {
    const auto at = names_.find(name);
    if (at == names_.end()) throw ContentReadError("the archive has no " + name);
    zip_file_t* file = zip_fopen_index(archive_.get(), at->second, 0);
    if (!file) throw ContentReadError(name + " cannot be read from the archive");
    std::string content;
    char block[16384];
    zip_int64_t n = 0;
    while ((n = zip_fread(file, block, sizeof block)) > 0) {
      content.append(block, static_cast<size_t>(n));
      if (content.size() > kLargestPart) break;
    }
    zip_fclose(file);
    if (content.size() > kLargestPart) throw ContentReadError(name + " is too large");
    if (n < 0) throw ContentReadError(name + " is damaged in the archive");
    return content;
  }

 private:
  std::unique_ptr<zip_t, ZipClose> archive_;
  std::map<std::string, zip_uint64_t> names_;
};

// ---- XML, streamed ---------------------------------------------------------

struct ReaderFree {
  void operator()(xmlTextReaderPtr reader) const { xmlFreeTextReader(reader); }
};

// Sink for libxml's generic messages: parse errors reach the caller only through next()'s result.
void ignoreXmlMessages(void*, const char*, ...) {}

// A streaming reader over one part. No part of a protocol has a document
// type: one that declares any is refused before it is parsed, so no entity
// is ever expanded, and nothing is fetched from the network.
class XmlStream {
 public:
  // The reader reads the text in place: the stream keeps it.
  XmlStream(std::string xml, std::string name) : xml_(std::move(xml)), name_(std::move(name)) {
    // A plain text search: a "<!DOCTYPE" or "<!ENTITY" anywhere, even inside a comment or CDATA,
    // refuses the whole part.
    if (xml_.find("<!DOCTYPE") != std::string::npos || xml_.find("<!ENTITY") != std::string::npos)
      throw ContentReadError(name_ + " declares a document type");
    xmlSetGenericErrorFunc(nullptr, ignoreXmlMessages);
    // The int cast cannot overflow, because part() never returns more than kLargestPart (48 MiB)
    // plus one block.
    reader_.reset(xmlReaderForMemory(xml_.data(), static_cast<int>(xml_.size()), nullptr, nullptr,
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!reader_) throw ContentReadError(name_ + " cannot be read");
  }

  // The next node; false at the end.
  bool next() {
    // xmlTextReaderRead gives 1 for a node, 0 at the end and -1 on an error; only the error
    // throws.
    const int result = xmlTextReaderRead(reader_.get());
    if (result < 0) throw ContentReadError(name_ + " is no well-formed XML");
    return result == 1;
  }
  bool opens(std::string_view localName) const {
    return type() == XML_READER_TYPE_ELEMENT && local() == localName;
  }
  bool closes(std::string_view localName) const {
    return type() == XML_READER_TYPE_END_ELEMENT && local() == localName;
  }
  // A self-closed element such as <t/> yields no end-element node, so callers test this before
  // setting state that only a closing tag would clear.
  bool empty() const { return xmlTextReaderIsEmptyElement(reader_.get()) == 1; }
  int type() const { return xmlTextReaderNodeType(reader_.get()); }
  bool isText() const {
    const int t = type();
    return t == XML_READER_TYPE_TEXT || t == XML_READER_TYPE_CDATA ||
           t == XML_READER_TYPE_SIGNIFICANT_WHITESPACE || t == XML_READER_TYPE_WHITESPACE;
  }
  // The view points into the reader's memory and is valid only until the reader moves.
  std::string_view local() const {
    const xmlChar* name = xmlTextReaderConstLocalName(reader_.get());
    return name ? reinterpret_cast<const char*>(name) : "";
  }
  std::string value() const {
    const xmlChar* text = xmlTextReaderConstValue(reader_.get());
    return text ? reinterpret_cast<const char*>(text) : "";
  }
  // The attribute of that local name, whatever its namespace.
  std::optional<std::string> attribute(std::string_view localName) const {
    std::optional<std::string> found;
    if (xmlTextReaderMoveToFirstAttribute(reader_.get()) != 1) return found;
    do {
      if (local() == localName) {
        found = value();
        break;
      }
    } while (xmlTextReaderMoveToNextAttribute(reader_.get()) == 1);
    xmlTextReaderMoveToElement(reader_.get());
    return found;
  }
  const std::string& name() const { return name_; }

 private:
  std::string xml_;
  std::unique_ptr<xmlTextReader, ReaderFree> reader_;
  std::string name_;
};

// Throws before growing, so no text ever exceeds kLongestText, and the message names the part.
void appendBounded(std::string& text, std::string_view more, const std::string& part) {
  if (text.size() + more.size() > kLongestText) throw ContentReadError(part + ": a text too long");
  text += more;
}

// Only a text that strtod consumes whole is a number: "12" gives 12, while "12abc" and "" give
// nothing. Leading blanks, "inf" and "nan" are accepted, since strtod accepts them.
std::optional<double> numberOf(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size()) return std::nullopt;
  return value;
}

// One counter per package read; each reader adds one per cell it keeps, including each repeated
// copy.
class CellCount {
 public:
  void add(size_t cells = 1) {
    count_ += cells;
    if (count_ > kMostCells) throw ContentReadError("the file holds too many cells");
  }

 private:
  size_t count_ = 0;
};

// ---- .xlsx -----------------------------------------------------------------

// "C42" as row and column; nothing for a reference of another form.
std::optional<std::pair<int, int>> parseReference(std::string_view reference) {
  long long column = 0, row = 0;
  size_t at = 0;
  while (at < reference.size() && reference[at] >= 'A' && reference[at] <= 'Z') {
    column = column * 26 + (reference[at++] - 'A' + 1);
    if (column > kLastColumn) return std::nullopt;
  }
  if (at == 0 || at == reference.size()) return std::nullopt;
  for (; at < reference.size(); ++at) {
    if (reference[at] < '0' || reference[at] > '9') return std::nullopt;
    row = row * 10 + (reference[at] - '0');
    if (row > kLastRow) return std::nullopt;
  }
  if (row == 0) return std::nullopt;
  return std::pair<int, int>{static_cast<int>(row), static_cast<int>(column)};
}

// The text of every <t> of each <si>, leaving out phonetic runs.
std::vector<std::string> sharedStrings(const Package& package, CellCount& count) {
  std::vector<std::string> strings;
  const std::string name = "xl/sharedStrings.xml";
  if (!package.has(name)) return strings;
  XmlStream xml(package.part(name), name);
  int phonetic = 0;
  bool inText = false;
  while (xml.next()) {
    if (xml.opens("si")) {
      count.add();
      strings.emplace_back();
    } else if (xml.opens("rPh") && !xml.empty()) {
      ++phonetic;
    } else if (xml.closes("rPh")) {
      --phonetic;
    } else if (xml.opens("t") && !xml.empty()) {
      inText = true;
    } else if (xml.closes("t")) {
      inText = false;
    } else if (inText && phonetic == 0 && xml.isText() && !strings.empty()) {
      appendBounded(strings.back(), xml.value(), name);
    }
  }
  return strings;
}

// The workbook's relationship targets by id, as part names.
std::map<std::string, std::string> workbookTargets(const Package& package) {
  std::map<std::string, std::string> targets;
  const std::string name = "xl/_rels/workbook.xml.rels";
  if (!package.has(name)) return targets;
  XmlStream xml(package.part(name), name);
  while (xml.next()) {
    if (!xml.opens("Relationship")) continue;
    const auto id = xml.attribute("Id");
    auto target = xml.attribute("Target");
    if (!id || !target) continue;
    if (target->starts_with("/"))
      target->erase(0, 1);
    else
      target->insert(0, "xl/");
    targets[*id] = *target;
  }
  return targets;
}

// A small state machine over <c>, <v>, <f> and <t>. finish() commits the pending cell on </c>, on
// the next <c> and at the end of the part. Its kind decides the text: for "s", the value indexes
// the shared texts; for "b", "1" becomes TRUE; the default kind also keeps the parsed number.
// Example: <c r="B2" t="s"><v>3</v></c> stores strings[3] at (2, 2). A cell with neither text nor
// formula is dropped and not counted.
PrintedTable readWorksheet(const Package& package, const std::string& partName,
                           const std::string& sheetName, const std::vector<std::string>& strings,
                           CellCount& count) {
  PrintedTable table{sheetName, false, {}};
  XmlStream xml(package.part(partName), partName);
  std::optional<std::pair<int, int>> at;
  std::string kind;
  PrintedCell cell;
  enum class Inside { None, Value, Formula, Inline } inside = Inside::None;
  std::string value;
  auto finish = [&] {
    if (!at) return;
    if (kind == "s") {
      const auto index = numberOf(value);
      if (!index || *index < 0 || *index >= static_cast<double>(strings.size()))
        throw ContentReadError(partName + ": " + cellName(at->first, at->second) +
                               " names no shared text");
      cell.text = strings[static_cast<size_t>(*index)];
    } else if (kind == "inlineStr" || kind == "str" || kind == "e") {
      // An inlineStr cell's text was already collected from its <t> while it was streamed.
      if (kind != "inlineStr") cell.text = value;
    } else if (kind == "b") {
      cell.text = value == "1" ? "TRUE" : "FALSE";
    } else {
      cell.text = value;
      cell.number = numberOf(value);
    }
    if (!cell.text.empty() || !cell.formula.empty()) {
      count.add();
      table.cells[*at] = std::move(cell);
    }
    at.reset();
  };
  while (xml.next()) {
    if (xml.opens("c")) {
      finish();
      cell = {};
      value.clear();
      const auto reference = xml.attribute("r");
      at = reference ? parseReference(*reference) : std::nullopt;
      // Every cell must name its place; otherwise the whole part is refused.
      if (!at) throw ContentReadError(partName + ": a cell without its place");
      kind = xml.attribute("t").value_or("n");
      // A self-closed <c/> has no </c> to trigger finish(), and holds nothing, so it is simply
      // forgotten.
      if (xml.empty()) at.reset();
    } else if (xml.closes("c")) {
      finish();
    } else if (at && xml.opens("v") && !xml.empty()) {
      inside = Inside::Value;
    } else if (at && xml.opens("f") && !xml.empty()) {
      inside = Inside::Formula;
    } else if (at && xml.opens("t") && !xml.empty()) {
      inside = Inside::Inline;
    } else if (xml.closes("v") || xml.closes("f") || xml.closes("t")) {
      inside = Inside::None;
    } else if (at && xml.isText()) {
      if (inside == Inside::Value) appendBounded(value, xml.value(), partName);
      if (inside == Inside::Formula) appendBounded(cell.formula, xml.value(), partName);
      if (inside == Inside::Inline) appendBounded(cell.text, xml.value(), partName);
    }
  }
  finish();
  return table;
}

// A chart's data as its part holds it: each series' formula and cached
// value, in order.
PrintedTable readChartValues(const Package& package, const std::string& partName,
                             std::string tableName, CellCount& count) {
  PrintedTable table{std::move(tableName), true, {}};
  XmlStream xml(package.part(partName), partName);
  int row = 0;
  bool inside = false;
  std::string text;
  while (xml.next()) {
    if ((xml.opens("v") || xml.opens("f")) && !xml.empty()) {
      inside = true;
      text.clear();
    } else if (inside && (xml.closes("v") || xml.closes("f"))) {
      inside = false;
      count.add();
      PrintedCell cell{text, numberOf(text), {}, {}};
      table.cells[{++row, 1}] = std::move(cell);
    } else if (inside && xml.isText()) {
      appendBounded(text, xml.value(), partName);
    }
  }
  return table;
}

// chart2.xml before chart10.xml.
bool naturalLess(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

// ---- .ods ------------------------------------------------------------------

bool isEmpty(const PrintedCell& cell) {
  return cell.text.empty() && !cell.number && cell.formula.empty() && cell.stored.empty();
}

// The tables of one content part; `prefix` names those of an embedded chart.
void readOdsTables(const Package& package, const std::string& partName, const std::string& prefix,
                   bool chart, std::vector<PrintedTable>& tables, CellCount& count) {
  XmlStream xml(package.part(partName), partName);
  PrintedTable* table = nullptr;
  int depth = 0;  // of tables: a table inside a cell is read as part of its cell's text
  long long row = 0, column = 0;
  long long rowRepeat = 1;
  std::vector<std::pair<long long, PrintedCell>> rowCells;
  std::optional<PrintedCell> cell;
  long long cellRepeat = 1;
  int paragraphs = 0;
  // A missing, non-numeric or below-one repeat counts as 1, and a larger one is capped at kLastRow
  // (2097152), so a huge repeat on empty cells costs nothing.
  auto clampedRepeat = [&](const char* attributeName) {
    const auto text = xml.attribute(attributeName);
    if (!text) return 1LL;
    const auto value = numberOf(*text);
    if (!value || *value < 1) return 1LL;
    return static_cast<long long>(std::min(*value, static_cast<double>(kLastRow)));
  };
  // The cell under way, repeated as it says, joins its row.
  auto closeCell = [&] {
    if (!isEmpty(*cell))
      for (long long k = 0; k < cellRepeat && column + k < kLastColumn; ++k) {
        count.add();
        rowCells.emplace_back(column + k + 1, *cell);
      }
    column = std::min(column + cellRepeat, kLastColumn);
    cell.reset();
  };
  while (xml.next()) {
    if (xml.opens("table") && !xml.empty()) {
      if (depth++ > 0) continue;
      if (tables.size() >= static_cast<size_t>(kMostCharts) * 4)
        throw ContentReadError(partName + " holds too many tables");
      tables.push_back({prefix + xml.attribute("name").value_or(""), chart, {}});
      table = &tables.back();
      row = 0;
    } else if (xml.closes("table")) {
      if (--depth == 0) table = nullptr;
    } else if (!table || depth != 1) {
      continue;
    } else if (xml.opens("table-row")) {
      rowRepeat = clampedRepeat("number-rows-repeated");
      column = 0;
      rowCells.clear();
      if (xml.empty()) row += rowRepeat;
    } else if (xml.closes("table-row")) {
      for (long long r = 0; r < rowRepeat && !rowCells.empty(); ++r) {
        if (row + r + 1 > kLastRow) break;
        for (const auto& [c, content] : rowCells) {
          count.add();
          table->cells[{static_cast<int>(row + r + 1), static_cast<int>(c)}] = content;
        }
      }
      row += rowRepeat;
      if (row > kLastRow) row = kLastRow;
    } else if (xml.opens("table-cell") || xml.opens("covered-table-cell")) {
      cellRepeat = clampedRepeat("number-columns-repeated");
      cell = PrintedCell{};
      paragraphs = 0;
      const std::string type = xml.attribute("value-type").value_or("");
      std::optional<std::string> value;
      if (type == "date")
        value = xml.attribute("date-value");
      else if (type == "time")
        value = xml.attribute("time-value");
      else if (type == "boolean")
        value = xml.attribute("boolean-value");
      else if (!type.empty() && type != "string")
        value = xml.attribute("value");
      if (value) {
        cell->number = numberOf(*value);
        if (!cell->number) cell->stored = *value;  // a date, a time or a truth value
      }
      if (const auto formula = xml.attribute("formula")) cell->formula += *formula;
      // A self-closed cell has no closing tag to trigger closeCell(), so it joins its row at once.
      if (xml.empty()) closeCell();
    } else if (cell && (xml.closes("table-cell") || xml.closes("covered-table-cell"))) {
      closeCell();
    } else if (cell && xml.opens("p")) {
      if (paragraphs++ > 0) appendBounded(cell->text, "\n", partName);
    } else if (cell && xml.opens("s")) {
      const auto spaces = numberOf(xml.attribute("c").value_or("1"));
      const size_t n = spaces && *spaces >= 1 ? static_cast<size_t>(std::min(*spaces, 1e6)) : 1;
      appendBounded(cell->text, std::string(std::min(n, kLongestText + 1), ' '), partName);
    } else if (cell && xml.opens("tab")) {
      appendBounded(cell->text, "\t", partName);
    } else if (cell && xml.opens("line-break")) {
      appendBounded(cell->text, "\n", partName);
    } else if (cell && xml.isText()) {
      appendBounded(cell->text, xml.value(), partName);
    }
  }
}

// Up to 15 significant digits, with the decimal point shown as a comma: 3.5 gives "3,5" and 1e20
// gives "1e+20".
std::string numberText(double number) {
  char text[40];
  std::snprintf(text, sizeof text, "%.15g", number);
  std::string shown = text;
  std::replace(shown.begin(), shown.end(), '.', ',');
  return shown;
}

// A number is shown through numberText when the cell has no text or its text is itself a number,
// so "3.50" and 3.5 both show "3,5". Otherwise the text, then the stored form, then the formula is
// shown; a missing cell shows "пусто".
std::string shownValue(const PrintedCell* cell) {
  if (!cell) return "пусто";
  if (cell->number && (cell->text.empty() || numberOf(cell->text)))
    return numberText(*cell->number);
  if (!cell->text.empty()) return cell->text;
  if (!cell->stored.empty()) return cell->stored;
  return cell->formula;
}

// Chart tables have a single column, so only the row is shown for them; sheet cells show as
// Name!B2.
std::string place(const PrintedTable& table, std::pair<int, int> at) {
  if (table.chart) return "диаграмма " + table.name + ", значение " + std::to_string(at.first);
  return table.name + "!" + cellName(at.first, at.second);
}

// Each piece is cut by briefly(), so a report stays short even for long texts.
std::string difference(const std::string& where, const std::string& printed,
                       const std::string& expected) {
  return briefly(where) + ": напечатано " + briefly(printed) + "; по выгрузке " + briefly(expected);
}

}  // namespace

// Cuts at 200 bytes, stepping back over UTF-8 continuation bytes (10xxxxxx) so that no character
// is split. Example: when byte 200 continues a two-byte letter that starts at 199, the cut is made
// at 199.
std::string briefly(std::string_view text) {
  constexpr size_t kLongest = 200;
  if (text.size() <= kLongest) return std::string(text);
  size_t end = kLongest;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end)) + "…";
}

// Bijective base 26: column 28 gives 'B' from (28 - 1) % 26, then 1 gives 'A', so the result is
// "AB" plus the row. Column 0 yields the row alone.
std::string cellName(int row, int column) {
  std::string letters;
  for (int c = column; c > 0; c = (c - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
  return letters + std::to_string(row);
}

// Shared texts and relationship targets are read first because every sheet needs them. Sheets
// follow in the workbook's order, read by their r:id (matched by local name), and then the charts,
// named "1", "2" and so on in naturalLess order. A workbook without xl/workbook.xml fails in
// part().
std::vector<PrintedTable> readWorkbookCells(std::string_view xlsx) {
  const Package package(xlsx);
  CellCount count;
  const std::vector<std::string> strings = sharedStrings(package, count);
  const std::map<std::string, std::string> targets = workbookTargets(package);
  std::vector<PrintedTable> tables;
  {
    const std::string name = "xl/workbook.xml";
    XmlStream xml(package.part(name), name);
    std::vector<std::pair<std::string, std::string>> sheets;  // name and part
    while (xml.next()) {
      if (!xml.opens("sheet")) continue;
      const auto id = xml.attribute("id");
      const auto target = id ? targets.find(*id) : targets.end();
      if (target == targets.end()) throw ContentReadError(name + ": a sheet without its part");
      sheets.emplace_back(xml.attribute("name").value_or(""), target->second);
      if (sheets.size() > static_cast<size_t>(kMostCharts))
        throw ContentReadError(name + ": too many sheets");
    }
    for (const auto& [sheetName, part] : sheets)
      tables.push_back(readWorksheet(package, part, sheetName, strings, count));
  }
  std::vector<std::string> charts = package.namesStartingWith("xl/charts/chart");
  std::sort(charts.begin(), charts.end(), naturalLess);
  // The cap counts every name with the chart prefix, including names that are not .xml and are
  // then skipped.
  if (charts.size() > static_cast<size_t>(kMostCharts))
    throw ContentReadError("the workbook holds too many charts");
  int number = 0;
  for (const std::string& chart : charts)
    if (chart.ends_with(".xml"))
      tables.push_back(readChartValues(package, chart, std::to_string(++number), count));
  return tables;
}

// content.xml gives the sheets. Each "Object N/content.xml" exactly one folder deep is then read
// as a chart, its tables named with the "Object N " prefix.
std::vector<PrintedTable> readSpreadsheetCells(std::string_view ods) {
  const Package package(ods);
  CellCount count;
  std::vector<PrintedTable> tables;
  readOdsTables(package, "content.xml", "", false, tables, count);
  std::vector<std::string> objects;
  for (const std::string& name : package.namesStartingWith("Object "))
    if (name.ends_with("/content.xml") && std::count(name.begin(), name.end(), '/') == 1)
      objects.push_back(name);
  std::sort(objects.begin(), objects.end(), naturalLess);
  if (objects.size() > static_cast<size_t>(kMostCharts))
    throw ContentReadError("the spreadsheet holds too many charts");
  for (const std::string& object : objects)
    readOdsTables(package, object, object.substr(0, object.find('/')) + " ", true, tables, count);
  return tables;
}

// Tables are matched by position, then by name and chart flag. Cells are visited over the union of
// both sides' places, in (row, column) order, and the first cell that is not equal is reported.
// When both cells show the same, their formulas (or texts) are reported instead. Returns nothing
// when every table and cell matches.
std::optional<std::string> firstCellDifference(const std::vector<PrintedTable>& printed,
                                               const std::vector<PrintedTable>& expected) {
  const size_t tables = std::max(printed.size(), expected.size());
  for (size_t t = 0; t < tables; ++t) {
    if (t >= printed.size())
      return difference(expected[t].chart ? "диаграмма " + expected[t].name : expected[t].name,
                        "нет", "есть");
    if (t >= expected.size())
      return difference(printed[t].chart ? "диаграмма " + printed[t].name : printed[t].name, "есть",
                        "нет");
    const PrintedTable& a = printed[t];
    const PrintedTable& b = expected[t];
    if (a.name != b.name || a.chart != b.chart)
      return difference("лист " + std::to_string(t + 1), a.name, b.name);
    std::set<std::pair<int, int>> places;
    for (const auto& [at, cell] : a.cells) places.insert(at);
    for (const auto& [at, cell] : b.cells) places.insert(at);
    for (const auto& at : places) {
      const auto x = a.cells.find(at);
      const auto y = b.cells.find(at);
      const PrintedCell* shown = x == a.cells.end() ? nullptr : &x->second;
      const PrintedCell* computed = y == b.cells.end() ? nullptr : &y->second;
      if (shown && computed && *shown == *computed) continue;
      std::string p = shownValue(shown), q = shownValue(computed);
      if (p == q && shown && computed) {
        // Alike as shown: the difference is in the formula or the stored form.
        p = shown->formula.empty() ? shown->text : shown->formula;
        q = computed->formula.empty() ? computed->text : computed->formula;
      }
      return difference(place(a, at), p, q);
    }
  }
  return std::nullopt;
}

}  // namespace korvald::protocol
