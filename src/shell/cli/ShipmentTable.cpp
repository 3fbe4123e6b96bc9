#include "shell/cli/ShipmentTable.h"

#include <xlsxwriter.h>

#include <array>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <variant>

#include "report/SampleTime.h"
#include "text/FixedText.h"

namespace korvald::cli {
namespace {

// A cell of the table: empty, a text, a number (with its decimals for the
// CSV's text, or none for a number as it stands), or a time "yyyy-mm-dd hh:mm".
struct Empty {};
struct Number {
  double value;
  int decimals;  // -1: the shortest text that reads back as the value
};
struct Time {
  std::string text;
};
using Field = std::variant<Empty, std::string, Number, Time>;

struct Column {
  const char* key;
  const char* title;
  std::function<Field(const ShipmentRow&)> value;
};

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
Field text(const std::string& value) { return value.empty() ? Field(Empty{}) : Field(value); }

// The figures of a row, when it has them.
template <typename F>
Field figure(const ShipmentRow& row, F&& pick) {
  return row.figures ? pick(*row.figures) : Field(Empty{});
}

const std::vector<Column>& columns() {
  using report::SummaryFigures;
  static const std::vector<Column> kColumns = {
      {"export", "Выгрузка", [](const ShipmentRow& r) { return Field(r.exportArgument); }},
      {"status", "Статус",
       [](const ShipmentRow& r) { return Field(r.written ? "written" : "failed"); }},
      {"error", "Ошибка", [](const ShipmentRow& r) { return text(r.error); }},
      {"serial", "Серийный номер", [](const ShipmentRow& r) { return optionalText(r.serial); }},
      {"model", "Модель", [](const ShipmentRow& r) { return optionalText(r.model); }},
      {"first_sample", "Первое измерение",
       [](const ShipmentRow& r) {
         return figure(r, [](const SummaryFigures& f) { return optionalTime(f.firstSample); });
       }},
      {"last_sample", "Последнее измерение",
       [](const ShipmentRow& r) {
         return figure(r, [](const SummaryFigures& f) { return optionalTime(f.lastSample); });
       }},
      {"samples", "Измерений",
       [](const ShipmentRow& r) {
         return figure(r, [](const SummaryFigures& f) {
           return Field(Number{static_cast<double>(f.samples), 0});
         });
       }},
      {"interval_minutes", "Интервал, мин",
       [](const ShipmentRow& r) {
         return figure(r, [](const SummaryFigures& f) {
           return f.intervalMinutes ? Field(Number{static_cast<double>(*f.intervalMinutes), 0})
                                    : Field(Empty{});
         });
       }},
      {"t_min", "Мин., °C",
       [](const ShipmentRow& r) {
         return figure(r, [](const SummaryFigures& f) { return optionalNumber(f.tMin, 3); });
       }},
      {"t_min_at", "Время мин.",
       [](const ShipmentRow& r) {
         return figure(r, [](const SummaryFigures& f) { return optionalTime(f.tMinAt); });
       }},
      {"t_max", "Макс., °C",
       [](const ShipmentRow& r) {
         return figure(r, [](const SummaryFigures& f) { return optionalNumber(f.tMax, 3); });
       }},
      {"t_max_at", "Время макс.",
       [](const ShipmentRow& r) {
         return figure(r, [](const SummaryFigures& f) { return optionalTime(f.tMaxAt); });
       }},
      {"t_mean", "Среднее, °C",
       [](const ShipmentRow& r) {
         return figure(r, [](const SummaryFigures& f) { return optionalNumber(f.tMean, 3); });
       }},
      {"mkt", "СКТ, °C",
       [](const ShipmentRow& r) {
         return figure(r, [](const SummaryFigures& f) { return optionalNumber(f.mkt, 3); });
       }},
      {"activation_energy", "ΔH, кДж/моль",
       [](const ShipmentRow& r) {
         return figure(r, [](const SummaryFigures& f) {
           return Field(Number{f.activationEnergy, -1});
         });
       }},
      {"upper_bound", "Верхняя граница, °C",
       [](const ShipmentRow& r) {
         return figure(r, [](const SummaryFigures& f) { return optionalNumber(f.upperBound, -1); });
       }},
      {"lower_bound", "Нижняя граница, °C",
       [](const ShipmentRow& r) {
         return figure(r, [](const SummaryFigures& f) { return optionalNumber(f.lowerBound, -1); });
       }},
      {"minutes_above", "Выше верхней, мин",
       [](const ShipmentRow& r) {
         return figure(r, [](const SummaryFigures& f) {
           return Field(Number{static_cast<double>(f.minutesAbove), 0});
         });
       }},
      {"minutes_below", "Ниже нижней, мин",
       [](const ShipmentRow& r) {
         return figure(r, [](const SummaryFigures& f) {
           return Field(Number{static_cast<double>(f.minutesBelow), 0});
         });
       }},
      {"excursions", "Выходов",
       [](const ShipmentRow& r) {
         return figure(r, [](const SummaryFigures& f) {
           return Field(Number{static_cast<double>(f.excursions), 0});
         });
       }},
      {"verdict", "Заключение",
       [](const ShipmentRow& r) {
         return figure(
             r, [](const SummaryFigures& f) { return Field(std::string(report::verdictKey(f))); });
       }},
      {"protocol", "Протокол", [](const ShipmentRow& r) { return text(r.protocolPath); }},
      {"pdf", "PDF", [](const ShipmentRow& r) { return text(r.pdfPath); }},
      {"export_sha256", "SHA-256 выгрузки",
       [](const ShipmentRow& r) { return text(r.exportSha256); }},
  };
  return kColumns;
}

std::string numberText(const Number& number) {
  if (number.decimals >= 0) return text::fixedText(number.value, number.decimals, 15, '.');
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", number.value);
  return buf;
}

std::string csvField(const std::string& value) {
  if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
  std::string quoted = "\"";
  for (char c : value) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string csvText(const Field& field) {
  if (const auto* s = std::get_if<std::string>(&field)) return csvField(*s);
  if (const auto* n = std::get_if<Number>(&field)) return numberText(*n);
  if (const auto* t = std::get_if<Time>(&field)) return t->text;
  return {};
}

// The workbook's words for the keys' values.
std::string russianValue(const char* key, const std::string& value) {
  const std::string k = key;
  if (k == "status") return value == "written" ? "записан" : "ошибка";
  if (k == "verdict") return value == "within" ? "в пределах" : "выход за границы";
  return value;
}

lxw_datetime excelTime(const std::string& isoMinute) {
  lxw_datetime time{};
  std::sscanf(isoMinute.c_str(), "%d-%d-%d %d:%d", &time.year, &time.month, &time.day, &time.hour,
              &time.min);
  return time;
}

void check(lxw_error error, const std::filesystem::path& file) {
  if (error != LXW_NO_ERROR)
    throw std::runtime_error("Cannot write \"" + file.string() + "\": " + lxw_strerror(error));
}

}  // namespace

std::optional<ShipmentFormat> shipmentFormat(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  if (extension == ".csv") return ShipmentFormat::Csv;
  if (extension == ".xlsx") return ShipmentFormat::Xlsx;
  return std::nullopt;
}

void writeShipmentCsv(std::ostream& out, const std::vector<ShipmentRow>& rows) {
  const auto& cols = columns();
  for (size_t c = 0; c < cols.size(); ++c) out << (c ? "," : "") << cols[c].key;
  out << "\r\n";
  for (const ShipmentRow& row : rows) {
    for (size_t c = 0; c < cols.size(); ++c) out << (c ? "," : "") << csvText(cols[c].value(row));
    out << "\r\n";
  }
}

void writeShipmentXlsx(const std::filesystem::path& file, const std::vector<ShipmentRow>& rows) {
  lxw_workbook_options options{};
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
  format_set_num_format(threeDecimals, "0.000");

  const auto& cols = columns();
  for (size_t c = 0; c < cols.size(); ++c) {
    const auto col = static_cast<lxw_col_t>(c);
    check(worksheet_write_string(sheet, 0, col, cols[c].title, title), file);
    worksheet_set_column(sheet, col, col, 16, nullptr);
  }
  for (size_t r = 0; r < rows.size(); ++r) {
    const auto row = static_cast<lxw_row_t>(r + 1);
    for (size_t c = 0; c < cols.size(); ++c) {
      const auto col = static_cast<lxw_col_t>(c);
      const Field field = cols[c].value(rows[r]);
      if (const auto* s = std::get_if<std::string>(&field)) {
        check(
            worksheet_write_string(sheet, row, col, russianValue(cols[c].key, *s).c_str(), nullptr),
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
  check(worksheet_autofilter(sheet, 0, 0, static_cast<lxw_row_t>(rows.size()),
                             static_cast<lxw_col_t>(cols.size() - 1)),
        file);
  closer.book = nullptr;
  check(workbook_close(book), file);
}

}  // namespace korvald::cli
