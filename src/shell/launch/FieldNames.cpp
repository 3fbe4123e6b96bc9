#include "shell/launch/FieldNames.h"

#include <optional>
#include <utility>
#include <vector>

#include "text/Cut.h"

namespace korvald::launch {

namespace {

// The text a conversion message quotes: between its first "'" and the
// "' is not a valid" that follows.
std::optional<std::string> quotedText(const std::string& message) {
  if (message.empty() || message.front() != '\'') return std::nullopt;
  const auto end = message.find("' is not a valid");
  if (end == std::string::npos) return std::nullopt;
  return message.substr(1, end - 1);
}

// A number text as the conversion quotes it: points made commas, no blanks.
std::string asConverted(const std::string& text) {
  return text::removeBlanks(text::replaceAll(text, ".", ","));
}

std::string windowText(const std::string& date, const std::string& hour,
                       const std::string& minute) {
  return date + " " + hour + ":" + minute;
}

}  // namespace

std::string withFieldName(const ReportOptions& o, const std::string& message) {
  const auto quoted = quotedText(message);
  if (!quoted) return message;
  // In the order a run reads them; the first field that holds the text names it.
  const std::vector<std::pair<const char*, std::string>> fields = {
      {"Отобразить на графике данные, с",
       windowText(o.windowStartDate, o.windowStartHour, o.windowStartMinute)},
      {"Отобразить на графике данные, по",
       windowText(o.windowEndDate, o.windowEndHour, o.windowEndMinute)},
      {"Диапазон температур, до", o.rangeTo},
      {"Диапазон температур, от", o.rangeFrom},
      {"Не выводить превышения меньше, чем", o.minExcursionMinutes},
      {"Не выводить карманы, заполненые меньше, чем", o.minBinMinutes},
      {"Шаг в отсчетах", o.sampleStep},
      {"Коэффициент a", o.coefA},
      {"Коэффициент b", o.coefB},
      {"Ср. кинетическая T ΔH", o.activationEnergy},
  };
  for (const auto& [name, text] : fields)
    if (text == *quoted || asConverted(text) == *quoted) return std::string(name) + ": " + message;
  return message;
}

}  // namespace korvald::launch
