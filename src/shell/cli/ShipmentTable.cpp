/*
 * Builds the shipment summary table and reads it back. Each ShipmentRow becomes a vector of fields
 * in the order of kColumns, and those fields are written either as CSV text or as a one-sheet
 * workbook through libxlsxwriter. The reading functions turn CSV texts and workbook cells back
 * into fields using the same column table, undoing the formula apostrophe and the Russian words
 * for the status and verdict keys. publishShipmentTable writes into a staging path taken from an
 * OutputClaim and publishes it under its final name only after writing has succeeded.
 */
#include "shell/cli/ShipmentTable.h"

#include <xlsxwriter.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <variant>

#include "protocol/OutputName.h"
#include "text/FixedText.h"

namespace korvald::cli {
namespace {

using Empty = EmptyField;
using Number = NumberField;
using Time = TimeField;
using Field = ShipmentField;

// What a column holds: a text, a time, or a number written with these
// decimals (-1: the shortest text that reads back as the value).
enum class Holds { Text, Time, Number };

// key names the CSV header and the column's key values; title is the workbook's header; decimals
// is read only for Number columns.
struct Column {
  const char* key;
  const char* title;
  Holds holds = Holds::Text;
  int decimals = 0;
};

// The columns in their order; rowFields gives a row's fields in the same one.
constexpr Column kColumns[] = {
    {"export", "Выгрузка"},
    {"status", "Статус"},
    {"error", "Ошибка"},
    {"serial", "Серийный номер"},
    {"model", "Модель"},
    {"first_sample", "Первое измерение", Holds::Time},
    {"last_sample", "Последнее измерение", Holds::Time},
    {"samples", "Измерений", Holds::Number, 0},
    {"interval_minutes", "Интервал, мин", Holds::Number, 0},
    {"t_min", "Мин., °C", Holds::Number, 3},
    {"t_min_at", "Время мин.", Holds::Time},
    {"t_max", "Макс., °C", Holds::Number, 3},
    {"t_max_at", "Время макс.", Holds::Time},
    {"t_mean", "Среднее, °C", Holds::Number, 3},
    {"mkt", "СКТ, °C", Holds::Number, 3},
    {"activation_energy", "ΔH, кДж/моль", Holds::Number, -1},
    {"upper_bound", "Верхняя граница, °C", Holds::Number, -1},
    {"lower_bound", "Нижняя граница, °C", Holds::Number, -1},
    {"minutes_above", "Выше верхней, мин", Holds::Number, 0},
    {"minutes_below", "Ниже нижней, мин", Holds::Number, 0},
    {"excursions", "Выходов", Holds::Number, 0},
    {"verdict", "Заключение"},
    {"protocol", "Протокол"},
    {"pdf", "PDF"},
    {"export_sha256", "SHA-256 выгрузки"},
};
// Both writers loop up to this count and index each row's fields with it.
constexpr size_t kColumnCount = std::size(kColumns);
// The figures' columns, from "first_sample" to "verdict".
constexpr size_t kFigureColumns = 17;

template <typename T>
Field optionalText(const std::optional<T>& value) {
  return value ? Field(std::string(*value)) : Field(Empty{});
}
Field optionalTime(const std::optional<std::string>& value) {
  return value ? Field(Time{*value}) : Field(Empty{});
}
Field optionalNumber(const std::optional<double>& value, int decimals) {
  return value ? Field(Number{*value, decimals}) : Field(Empty{});
}
// Whole counts are written with 0 decimals, so 1440 minutes reads back as "1440".
Field wholeNumber(long value) { return Number{static_cast<double>(value), 0}; }
// An empty text becomes an Empty field, so an empty error or path leaves a blank cell rather than
// an empty string.
Field text(const std::string& value) { return value.empty() ? Field(Empty{}) : Field(value); }

// The result always holds kColumnCount fields: 5 leading fields, 17 figure fields (or 17 Empty
// ones), then 3 trailing fields. This makes 25, matching kColumns one for one.
std::vector<Field> rowFields(const ShipmentRow& r) {
  std::vector<Field> fields{Field(r.exportArgument),
                            Field(std::string(r.written ? "written" : "failed")), text(r.error),
                            optionalText(r.serial), optionalText(r.model)};
  if (const auto& f = r.figures) {
    fields.insert(
        fields.end(),
        {optionalTime(f->firstSample), optionalTime(f->lastSample), wholeNumber(f->samples),
         f->intervalMinutes ? wholeNumber(*f->intervalMinutes) : Field(Empty{}),
         optionalNumber(f->tMin, 3), optionalTime(f->tMinAt), optionalNumber(f->tMax, 3),
         optionalTime(f->tMaxAt), optionalNumber(f->tMean, 3), optionalNumber(f->mkt, 3),
         Number{f->activationEnergy, -1}, optionalNumber(f->upperBound, -1),
         optionalNumber(f->lowerBound, -1), wholeNumber(f->minutesAbove),
         wholeNumber(f->minutesBelow), wholeNumber(f->excursions),
         Field(std::string(report::verdictKey(*f)))});
  } else {
    // Without figures the 17 figure columns are filled with Empty fields so the trailing columns
    // keep their positions.
    fields.resize(fields.size() + kFigureColumns, Empty{});
  }
  fields.insert(fields.end(), {text(r.protocolPath), text(r.pdfPath), text(r.exportSha256)});
  return fields;
}

// Non-negative decimals give fixed text with '.' as the point; -1 gives %.15g, so 83.144 prints as
// "83.144" with no trailing zeros.
std::string numberText(const Number& number) {
  if (number.decimals >= 0) return text::fixedText(number.value, number.decimals, 15, '.');
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", number.value);
  return buf;
}

// A field without a comma, quote, CR or LF is returned as it is; otherwise it is quoted with inner
// quotes doubled, so a"b,c becomes "a""b,c".
std::string csvField(const std::string& value) {
  if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
  std::string quoted = "\"";
  for (char c : value) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

// A text a spreadsheet would take for a formula gets a leading apostrophe,
// so that opening the table never runs what an export's text says.
std::string formulaSafe(const std::string& value) {
  // Only string fields go through here; numbers are Number fields, so a value of -5 stays a number
  // while the text "-5" becomes "'-5".
  if (!value.empty() && std::string_view("=+-@\t\r").find(value.front()) != std::string_view::npos)
    return "'" + value;
  return value;
}

// The apostrophe is added before quoting, so it ends up inside the quotes; Empty fields give an
// empty cell.
std::string csvText(const Field& field) {
  if (const auto* s = std::get_if<std::string>(&field)) return csvField(formulaSafe(*s));
  if (const auto* n = std::get_if<Number>(&field)) return numberText(*n);
  if (const auto* t = std::get_if<Time>(&field)) return t->text;
  return {};
}

// The workbook's words for the keys' values.
std::string russianValue(const char* key, const std::string& value) {
  const std::string k = key;
  // Any status other than "written" becomes the failure word, and any verdict other than "within"
  // becomes the excursion words.
  if (k == "status") return value == "written" ? "записан" : "ошибка";
  if (k == "verdict") return value == "within" ? "в пределах" : "выход за границы";
  return value;
}

// Parses "yyyy-mm-dd hh:mm"; seconds stay zero, and any part sscanf cannot read keeps its zero
// from the value-initialisation.
lxw_datetime excelTime(const std::string& isoMinute) {
  lxw_datetime time{};
  std::sscanf(isoMinute.c_str(), "%d-%d-%d %d:%d", &time.year, &time.month, &time.day, &time.hour,
              &time.min);
  return time;
}

// Turns a libxlsxwriter error code into an exception naming the file, so any failing cell write
// aborts the whole workbook.
void check(lxw_error error, const std::filesystem::path& file) {
  if (error != LXW_NO_ERROR)
    throw std::runtime_error("Cannot write \"" + file.string() + "\": " + lxw_strerror(error));
}

std::vector<ShipmentFields> allFields(const std::vector<ShipmentRow>& rows) {
  std::vector<ShipmentFields> fields;
  for (const ShipmentRow& row : rows) fields.push_back(rowFields(row));
  return fields;
}

// The words the workbook writes for a key's values, back to the keys.
std::string keyValue(const char* key, const std::string& value) {
  const std::string k = key;
  // This is the reverse of russianValue; unlike it, any other value, including an English key,
  // passes through unchanged.
  if (k == "status") return value == "записан" ? "written" : value == "ошибка" ? "failed" : value;
  if (k == "verdict")
    return value == "в пределах" ? "within" : value == "выход за границы" ? "excursion" : value;
  return value;
}

}  // namespace

std::optional<ShipmentFormat> shipmentFormat(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  // The comparison is case-sensitive, so ".CSV" yields no format.
  if (extension == ".csv") return ShipmentFormat::Csv;
  if (extension == ".xlsx") return ShipmentFormat::Xlsx;
  return std::nullopt;
}

ShipmentFields shipmentFields(const ShipmentRow& row) { return rowFields(row); }

std::string publishShipmentTable(const std::string& path, const std::vector<ShipmentFields>& rows) {
  // The path is made absolute and normalised so the claim gets a definite parent directory and
  // stem.
  const std::filesystem::path target = std::filesystem::absolute(path).lexically_normal();
  const std::string extension = target.extension().string();
  protocol::OutputClaim claim(target.parent_path(), target.stem().string(), {extension},
                              std::chrono::system_clock::now(),
                              protocol::OutputClaim::Taken::byThatFileOnly);
  const std::filesystem::path staging = claim.stagingPath(extension);
  // Every extension other than .csv takes the workbook branch.
  if (shipmentFormat(target) == ShipmentFormat::Csv) {
    std::ofstream out(staging, std::ios::binary);
    writeShipmentCsv(out, rows);
    // Flushing first makes write errors from buffered data visible in the stream state before the
    // claim is published.
    out.flush();
    if (!out) throw std::runtime_error("Cannot write \"" + target.string() + "\"");
  } else {
    writeShipmentXlsx(staging, rows);
  }
  // Publishing comes only after the writers have returned without throwing, so a failed write
  // never takes the final name.
  claim.publish();
  // The returned name may differ from the requested one when that name was already taken.
  return claim.finalPath(extension).string();
}

std::vector<std::string> shipmentKeys() {
  std::vector<std::string> keys;
  for (const Column& column : kColumns) keys.emplace_back(column.key);
  return keys;
}

std::vector<std::string> shipmentTitles() {
  std::vector<std::string> titles;
  for (const Column& column : kColumns) titles.emplace_back(column.title);
  return titles;
}

// An empty cell is Empty in every column. Time texts are taken as they are, and number columns
// keep their column's decimals, -1 included.
ShipmentField shipmentFieldOfCsv(std::size_t column, const std::string& text) {
  if (text.empty()) return Empty{};
  const Column& kind = kColumns[column];
  if (kind.holds == Holds::Time) return Time{text};
  if (kind.holds == Holds::Number) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must parse, so "12.5x" is rejected rather than read as 12.5.
    if (error != std::errc() || end != text.data() + text.size())
      throw std::runtime_error(std::string("the ") + kind.key + " \"" + text + "\" is no number");
    return Number{value, kind.decimals};
  }
  // The apostrophe the writer put before a text that reads as a formula.
  if (text.size() > 1 && text.front() == '\'' &&
      std::string_view("=+-@\t\r").find(text[1]) != std::string_view::npos)
    return text.substr(1);
  return text;
}

ShipmentField shipmentFieldOfCell(std::size_t column, const std::string& text,
                                  std::optional<double> number) {
  const Column& kind = kColumns[column];
  // A number column with a text cell skips this and falls through to return the text.
  if (kind.holds == Holds::Number && number) return Number{*number, kind.decimals};
  if (kind.holds == Holds::Time && number) {
    // A serial day number from 1899-12-30, to the minute.
    const auto minutes = static_cast<long long>(std::llround(*number * 24 * 60));
    const std::chrono::sys_days day{
        std::chrono::days{minutes / (24 * 60)} +
        std::chrono::sys_days{std::chrono::year{1899} / std::chrono::December / 30}
            .time_since_epoch()};
    const std::chrono::year_month_day date{day};
    const long long minuteOfDay = minutes % (24 * 60);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02lld:%02lld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  minuteOfDay / 60, minuteOfDay % 60);
    return Time{buf};
  }
  // A cell is Empty only when it has neither text nor a number.
  if (text.empty() && !number) return Empty{};
  // The Russian status and verdict words are mapped back to their keys; other texts are returned
  // unchanged.
  return keyValue(kind.key, text);
}

// Both overloads for rows convert to fields first, so the CSV and the workbook always share one
// field layout.
void writeShipmentCsv(std::ostream& out, const std::vector<ShipmentRow>& rows) {
  writeShipmentCsv(out, allFields(rows));
}

void writeShipmentXlsx(const std::filesystem::path& file, const std::vector<ShipmentRow>& rows) {
  writeShipmentXlsx(file, allFields(rows));
}

void writeShipmentCsv(std::ostream& out, const std::vector<ShipmentFields>& rows) {
  // The header is the column keys, with no BOM; every line, including the last, ends in CRLF.
  for (size_t c = 0; c < kColumnCount; ++c) out << (c ? "," : "") << kColumns[c].key;
  out << "\r\n";
  for (const ShipmentFields& fields : rows) {
    // Each row must hold at least kColumnCount fields, since fields[c] is read for every column.
    for (size_t c = 0; c < kColumnCount; ++c) out << (c ? "," : "") << csvText(fields[c]);
    out << "\r\n";
  }
}

void writeShipmentXlsx(const std::filesystem::path& file, const std::vector<ShipmentFields>& rows) {
  lxw_workbook_options options{};
  // With constant_memory off, libxlsxwriter keeps the whole sheet in memory instead of flushing it
  // row by row.
  options.constant_memory = LXW_FALSE;
  lxw_workbook* book = workbook_new_opt(file.c_str(), &options);
  if (!book) throw std::runtime_error("Cannot write \"" + file.string() + "\"");
  // The workbook is closed (and its memory freed) on every path.
  struct Closer {
    lxw_workbook* book;
    ~Closer() {
      if (book) workbook_close(book);
    }
  } closer{book};

  lxw_worksheet* sheet = workbook_add_worksheet(book, "Сводка");
  lxw_format* title = workbook_add_format(book);
  format_set_bold(title);
  format_set_text_wrap(title);
  lxw_format* time = workbook_add_format(book);
  format_set_num_format(time, "yyyy-mm-dd hh:mm");
  lxw_format* threeDecimals = workbook_add_format(book);
  // Only columns with 3 decimals get this format; other numbers, including the -1 columns, use the
  // default format.
  format_set_num_format(threeDecimals, "0.000");

  for (size_t c = 0; c < kColumnCount; ++c) {
    const auto col = static_cast<lxw_col_t>(c);
    check(worksheet_write_string(sheet, 0, col, kColumns[c].title, title), file);
    worksheet_set_column(sheet, col, col, 16, nullptr);
  }
  for (size_t r = 0; r < rows.size(); ++r) {
    // Data rows start at r + 1 because row 0 holds the titles.
    const auto row = static_cast<lxw_row_t>(r + 1);
    const ShipmentFields& fields = rows[r];
    for (size_t c = 0; c < kColumnCount; ++c) {
      const auto col = static_cast<lxw_col_t>(c);
      const Field& field = fields[c];
      if (const auto* s = std::get_if<std::string>(&field)) {
        // Status and verdict keys are written as their Russian words; other texts are written
        // unchanged.
        check(worksheet_write_string(sheet, row, col, russianValue(kColumns[c].key, *s).c_str(),
                                     nullptr),
              file);
      } else if (const auto* n = std::get_if<Number>(&field)) {
        check(worksheet_write_number(sheet, row, col, n->value,
                                     n->decimals == 3 ? threeDecimals : nullptr),
              file);
      } else if (const auto* t = std::get_if<Time>(&field)) {
        lxw_datetime value = excelTime(t->text);
        check(worksheet_write_datetime(sheet, row, col, &value, time), file);
      }
    }
  }
  worksheet_freeze_panes(sheet, 1, 0);
  // The filter spans the title row and rows.size() data rows; with no rows it covers only the
  // titles.
  check(worksheet_autofilter(sheet, 0, 0, static_cast<lxw_row_t>(rows.size()),
                             static_cast<lxw_col_t>(kColumnCount - 1)),
        file);
  // The closer is disarmed so the workbook is closed only once, here, where the error from closing
  // is checked.
  closer.book = nullptr;
  check(workbook_close(book), file);
}

}  // namespace korvald::cli
