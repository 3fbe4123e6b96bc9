/*
 * Joins shipment summary tables, CSV or XLSX, into one written table. runSummary checks the
 * request, then readTable picks a reader by the file's ending, and csvTable or workbookTable
 * checks the header row against the shipment keys or titles and turns each later row into
 * ShipmentFields. Rows of every table are appended in the order given, and publishShipmentTable is
 * called only when every table was read.
 */
#include "shell/cli/SummaryCommand.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "export/ExportFile.h"
#include "protocol/PrintedCells.h"
#include "shell/cli/ShipmentTable.h"

namespace korvald::cli {

namespace fs = std::filesystem;

namespace {

// A summary of a shipment of the largest loggers' exports is far smaller.
constexpr std::uintmax_t kLargestTable = 64u << 20;

// What is wrong with one table; the message names no file, the caller does.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The records of a CSV text (RFC 4180: fields in double quotes may hold
// commas, quotes doubled and line ends; records end with CR LF or LF).
std::vector<std::vector<std::string>> csvRecords(std::string_view text) {
  // `quoted` is true between an opening quote and its closing one; `fieldStarted` tells whether
  // the current field has begun, so a quote opens quoting only as a field's first character and a
  // quote later in a field is kept as text.
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> record;
  std::string field;
  bool quoted = false, fieldStarted = false;
  // The moved-from field is cleared so the next field starts empty whatever the move left in it.
  const auto endField = [&] {
    record.push_back(std::move(field));
    field.clear();
    fieldStarted = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"') {
        field += c;
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else {
        // A lone quote ends quoting; characters after it up to the comma are appended to the same
        // field.
        quoted = false;
      }
      continue;
    }
    if (c == '"' && !fieldStarted) {
      quoted = fieldStarted = true;
    } else if (c == ',') {
      endField();
    } else if (c == '\r' || c == '\n') {
      // CR LF counts as one line end, and a lone CR or LF ends a record too. A blank line gives a
      // record of one empty field, which csvTable then refuses for its field count.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      endField();
      records.push_back(std::move(record));
      record.clear();
    } else {
      field += c;
      fieldStarted = true;
    }
  }
  if (quoted) throw TableError("a quoted field is not closed");
  // A last record without a line end is kept; fieldStarted stays true after a closed quote, so
  // a,"" still gives two fields.
  if (fieldStarted || !record.empty()) {
    endField();
    records.push_back(std::move(record));
  }
  return records;
}

std::vector<ShipmentFields> csvTable(std::string_view text) {
  const std::vector<std::vector<std::string>> records = csvRecords(text);
  const std::vector<std::string> keys = shipmentKeys();
  // The first record must equal the keys exactly, in order and count; an empty text has no header
  // and is refused the same way.
  if (records.empty() || records.front() != keys)
    throw TableError("its header row is not a shipment summary's");
  std::vector<ShipmentFields> rows;
  for (std::size_t r = 1; r < records.size(); ++r) {
    if (records[r].size() != keys.size())
      throw TableError("line " + std::to_string(r + 1) + " has " +
                       std::to_string(records[r].size()) + " fields, not " +
                       std::to_string(keys.size()));
    ShipmentFields fields;
    for (std::size_t c = 0; c < keys.size(); ++c) {
      try {
        fields.push_back(shipmentFieldOfCsv(c, records[r][c]));
      } catch (const std::runtime_error& error) {
        throw TableError("line " + std::to_string(r + 1) + ": " + error.what());
      }
    }
    rows.push_back(std::move(fields));
  }
  return rows;
}

std::vector<ShipmentFields> workbookTable(std::string_view bytes) {
  std::vector<protocol::PrintedTable> tables;
  try {
    tables = protocol::readWorkbookCells(bytes);
  } catch (const protocol::ContentReadError& error) {
    throw TableError(error.what());
  }
  // Only the first table is read; a workbook whose first table is a chart is refused.
  if (tables.empty() || tables.front().chart) throw TableError("it holds no sheet");
  const auto& cells = tables.front().cells;
  const std::vector<std::string> titles = shipmentTitles();
  // Cells are keyed by (row, column) counted from 1; an absent cell gives nullptr.
  const auto at = [&cells](int row, int column) -> const protocol::PrintedCell* {
    const auto found = cells.find({row, column});
    return found == cells.end() ? nullptr : &found->second;
  };
  int lastRow = 0, lastColumn = 0;
  for (const auto& [place, cell] : cells) {
    lastRow = std::max(lastRow, place.first);
    lastColumn = std::max(lastColumn, place.second);
  }
  // The header holds only when the last used column equals the number of titles and row 1 holds
  // each title in its column, so a cell in any further column refuses the sheet.
  bool header = lastColumn == static_cast<int>(titles.size());
  for (std::size_t c = 0; header && c < titles.size(); ++c) {
    const protocol::PrintedCell* title = at(1, static_cast<int>(c) + 1);
    header = title && title->text == titles[c];
  }
  if (!header) throw TableError("its header row is not a shipment summary's");
  std::vector<ShipmentFields> rows;
  // Every row from 2 to the last is kept, blank or not: with cells on rows 1, 2 and 5, four rows
  // come out, rows 3 and 4 made of EmptyField.
  for (int r = 2; r <= lastRow; ++r) {
    ShipmentFields fields;
    for (std::size_t c = 0; c < titles.size(); ++c) {
      const protocol::PrintedCell* cell = at(r, static_cast<int>(c) + 1);
      fields.push_back(cell ? shipmentFieldOfCell(c, cell->text, cell->number)
                            : ShipmentField(EmptyField{}));
    }
    rows.push_back(std::move(fields));
  }
  return rows;
}

std::vector<ShipmentFields> readTable(const std::string& path) {
  const std::optional<ShipmentFormat> format = shipmentFormat(path);
  if (!format) throw TableError("a summary table ends in .csv or .xlsx");
  const std::optional<std::string> bytes = readRegularFile(path, kLargestTable);
  // An empty optional from readRegularFile is reported as a file over the size limit.
  if (!bytes) throw TableError("the file is too large to be a shipment summary");
  return *format == ShipmentFormat::Csv ? csvTable(*bytes) : workbookTable(*bytes);
}

}  // namespace

int runSummary(const SummaryRequest& request, std::ostream& out, std::ostream& err) {
  if (request.tables.empty()) {
    err << "korvald summary: no summary table given\n";
    return 2;
  }
  if (!shipmentFormat(request.outPath)) {
    err << "korvald summary: the output " << request.outPath << " must end in .csv or .xlsx\n";
    return 2;
  }
  const fs::path folder = fs::absolute(request.outPath).parent_path();
  // The error_code form makes a failed check read as a missing folder instead of throwing.
  std::error_code ignored;
  if (!fs::is_directory(folder, ignored)) {
    err << "korvald summary: the output's folder " << folder.string() << " does not exist\n";
    return 2;
  }
  // Every table is read before anything is written: a joined summary that
  // lacks a shipment would pass for the whole one.
  std::vector<ShipmentFields> rows;
  bool whole = true;
  for (const std::string& table : request.tables) {
    try {
      // A failed table is named on err and the loop goes on, so one run names every table that
      // fails.
      std::vector<ShipmentFields> more = readTable(table);
      rows.insert(rows.end(), std::make_move_iterator(more.begin()),
                  std::make_move_iterator(more.end()));
    } catch (const std::exception& error) {
      err << table << ": " << error.what() << '\n';
      whole = false;
    }
  }
  if (!whole) {
    err << "korvald summary: nothing was written\n";
    return 1;
  }
  try {
    // Only the written path goes to out; the row count and every message go to err.
    out << publishShipmentTable(request.outPath, rows) << '\n';
  } catch (const std::exception& error) {
    err << "korvald summary: the summary was not written: " << error.what() << '\n';
    return 1;
  }
  err << rows.size() << " rows from " << request.tables.size() << " tables\n";
  return 0;
}

}  // namespace korvald::cli
