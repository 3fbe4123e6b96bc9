// The shipment summary of a `korvald report`: one row per export, written as
// CSV or as a workbook once the last export is done.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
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

enum class ShipmentFormat { Csv, Xlsx };

// The format a summary file's extension asks for; none for any other.
std::optional<ShipmentFormat> shipmentFormat(const std::filesystem::path& file);

// UTF-8 without BOM, "," between fields, quoted where a field needs it, "."
// as the decimal point, a header row of the column keys. A text beginning
// with "=", "+", "-", "@", a tab or a carriage return gets a leading
// apostrophe, so no spreadsheet reads it as a formula; numbers stay numbers.
void writeShipmentCsv(std::ostream& out, const std::vector<ShipmentRow>& rows);

// One sheet: Russian titles in row 1 (frozen, with an autofilter), numbers
// as numbers, times as date-times. Throws std::runtime_error naming the file
// when it cannot be written.
void writeShipmentXlsx(const std::filesystem::path& file, const std::vector<ShipmentRow>& rows);

}  // namespace korvald::cli
