// The shipment summary of a `korvald report`: one row per export, written as
// CSV or as a workbook once the last export is done.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "report/ShipmentSummary.h"

namespace korvald::cli {

struct ShipmentRow {
  std::string exportArgument;  // as given on the command line
  bool written = false;
  std::string error;  // the message of a failed export
  std::optional<std::string> serial, model;
  std::optional<report::SummaryFigures> figures;
  std::string protocolPath, pdfPath;
  std::string exportSha256;  // empty when the export could not be read
};

// A cell of the table: empty, a text, a number (with its decimals for the
// CSV's text, or -1 for the shortest text that reads back as the value), or
// a time "yyyy-mm-dd hh:mm". A table read back is rows of these.
struct EmptyField {};
struct NumberField {
  double value;
  int decimals;
};
struct TimeField {
  std::string text;
};
using ShipmentField = std::variant<EmptyField, std::string, NumberField, TimeField>;
using ShipmentFields = std::vector<ShipmentField>;

// The columns, in their order: the keys (the CSV's header row) and the
// Russian titles (the workbook's).
std::vector<std::string> shipmentKeys();
std::vector<std::string> shipmentTitles();

// A column's field from the text of a CSV cell (a number column's number, a
// time column's time, else the text without the apostrophe that kept it
// from being read as a formula). Throws std::runtime_error for a number
// column's text that is no number.
ShipmentField shipmentFieldOfCsv(std::size_t column, const std::string& text);
// A column's field from a workbook cell: its text, and its number where it
// holds one (a time column's date-time as a serial day number).
ShipmentField shipmentFieldOfCell(std::size_t column, const std::string& text,
                                  std::optional<double> number);

enum class ShipmentFormat { Csv, Xlsx };

// The format a summary file's extension asks for; none for any other.
std::optional<ShipmentFormat> shipmentFormat(const std::filesystem::path& file);

// UTF-8 without BOM, "," between fields, quoted where a field needs it, "."
// as the decimal point, a header row of the column keys. A text beginning
// with "=", "+", "-", "@", a tab or a carriage return gets a leading
// apostrophe, so no spreadsheet reads it as a formula; numbers stay numbers.
void writeShipmentCsv(std::ostream& out, const std::vector<ShipmentRow>& rows);
void writeShipmentCsv(std::ostream& out, const std::vector<ShipmentFields>& rows);

// One sheet: Russian titles in row 1 (frozen, with an autofilter), numbers
// as numbers, times as date-times. Throws std::runtime_error naming the file
// when it cannot be written.
void writeShipmentXlsx(const std::filesystem::path& file, const std::vector<ShipmentRow>& rows);
void writeShipmentXlsx(const std::filesystem::path& file, const std::vector<ShipmentFields>& rows);

// A row's fields, in the columns' order.
ShipmentFields shipmentFields(const ShipmentRow& row);

// Writes the table as `path`'s extension asks, beside its final name, and
// gives it that name once it is complete; only an existing file of that very
// name makes it take the next free one (never overwritten). Returns the path
// written.
std::string publishShipmentTable(const std::string& path, const std::vector<ShipmentFields>& rows);

}  // namespace korvald::cli
