/*
 * Writes the main window's options to a template and reads them back, one line per entry of a
 * fixed key table. The same table drives both directions: a std::variant tag on each entry decides
 * which control or chart option the line's value belongs to. Saving writes the table's lines in
 * order as CP1251 text. Loading tries every read line against every key and applies matches
 * through MainWindowModel's public setters, so the model's rules run as the template is applied.
 */
#include "options/SettingsTemplate.h"

#include <exception>
#include <functional>
#include <string_view>
#include <variant>

#include "text/Cp1251.h"
#include "text/Cut.h"
#include "text/FixedText.h"
#include "text/NumberText.h"

namespace korvald::options {

namespace {

using enum MainControl;

constexpr std::string_view kOn = "Вкл";
constexpr std::string_view kOff = "Откл";
// Lines are passed through text::cut with this width before they are matched.
constexpr int kReadWidth = 80;

// A check box, or one radio button of a pair: written "Вкл"/"Откл" each.
struct FlagEntry {
  // Written from the control's checked state. A value other than kOn or kOff leaves the control
  // unchanged on reading.
  MainControl control;
};
// A box written and read as it stands, after its key.
struct TextEntry {
  MainControl control;
};
// A number or text of the chart options.
struct ChartEntry {
  // A pair of writer and reader, so chart fields of different types share one entry kind.
  std::function<std::string(const ChartOptions&)> write;
  std::function<void(ChartOptions&, std::string_view)> read;
};
// These tag types carry no data. Their key alone selects the special handling in writtenLine and
// applyLine.
struct GridEntry {};
struct SourceEntry {};
struct DirectoryEntry {};
struct HeaderEntry {};

using Entry = std::variant<HeaderEntry, SourceEntry, DirectoryEntry, FlagEntry, TextEntry,
                           ChartEntry, GridEntry>;

struct Line {
  std::string_view key;
  Entry entry;
};

// Takes a pointer to a member, so one helper serves every int field of ChartOptions. The value
// read is narrowed to int.
ChartEntry wholeNumber(int ChartOptions::*field) {
  return {[field](const ChartOptions& c) { return std::to_string(c.*field); },
          [field](ChartOptions& c, std::string_view v) {
            c.*field = static_cast<int>(text::readWholeNumber(v));
          }};
}

ChartEntry realNumber(double ChartOptions::*field) {
  return {[field](const ChartOptions& c) { return text::generalText(c.*field); },
          [field](ChartOptions& c, std::string_view v) { c.*field = text::readNumberText(v); }};
}

// The table is built once on first use. Its order is the written order, and it also decides the
// order in which keys are tried against each read line.
const std::vector<Line>& templateTable() {
  static const std::vector<Line> table = {
      {"#################################", HeaderEntry{}},
      {"#Файл настроек программы Korvald#", HeaderEntry{}},
      {"#################################", HeaderEntry{}},
      {" ", HeaderEntry{}},
      {"Последний загруженный=", SourceEntry{}},
      {"Директория сохранения=", DirectoryEntry{}},
      {"Открыть файл по окончанию работы=", FlagEntry{openWhenDone}},
      {"Сделать копию в формате PDF=", FlagEntry{pdfCopy}},
      {"Заголовок протокола-1=", TextEntry{titleLine1}},
      {"Заголовок протокола-2=", TextEntry{titleLine2}},
      {"Выходы за температурные границы=", FlagEntry{showExcursions}},
      {"Верхняя=", FlagEntry{excursionsUpper}},
      {"Нижняя=", FlagEntry{excursionsLower}},
      {"Не выводить превышения меньше, чем=", TextEntry{minExcursionMinutes}},
      {"Установочные параметры=", FlagEntry{showSetup}},
      {"Ярлык=", FlagEntry{showLabel}},
      {"Статус=", FlagEntry{showStatus}},
      {"Параметры протокола=", FlagEntry{showProtocolSettings}},
      {"Гистограма температур=", FlagEntry{showHistogram}},
      {"Не выводить карманы, заполненые меньше, чем:=", TextEntry{minBinMinutes}},
      {"Гистограмма=", FlagEntry{chartBar}},
      {"Круговая=", FlagEntry{chartPie}},
      {"Время, сут:ч:м=", FlagEntry{valuesTime}},
      {"Доля, %=", FlagEntry{valuesShare}},
      {"Полностью=", FlagEntry{rangeFull}},
      {"Частично=", FlagEntry{rangePartial}},
      // Stored templates pair the key "от" with the upper box and "до" with the
      // lower one; reading uses the same pairing, so they stay compatible.
      {"Диапазон температур от=", TextEntry{rangeTo}},
      {"Диапазон температур до=", TextEntry{rangeFrom}},
      {"График теипературы=", FlagEntry{showGraph}},
      {"Шаг в отсчетах=", TextEntry{sampleStep}},
      {"Сжатие=", FlagEntry{compress}},
      {"Коиф a", TextEntry{coefA}},
      {"Коиф b", TextEntry{coefB}},
      {"Ср. кинетическая=", FlagEntry{showMkt}},
      {"Коиф Ср", TextEntry{activationEnergy}},
      {"Цвет=", ChartEntry{[](const ChartOptions& c) { return std::to_string(c.lineColor); },
                           [](ChartOptions& c, std::string_view v) {
                             c.lineColor = static_cast<std::int32_t>(text::readWholeNumber(v));
                           }}},
      {"Маркер=", wholeNumber(&ChartOptions::marker)},
      {"Сетка=", GridEntry{}},
      {"Максимальное значение оси=", realNumber(&ChartOptions::axisMax)},
      {"Минимальное значение оси=", realNumber(&ChartOptions::axisMin)},
      {"Цена деления=", wholeNumber(&ChartOptions::tempMajorUnit)},
      {"Цена деления (Тип)=", wholeNumber(&ChartOptions::timeUnitKind)},
      {"Цена деления (Время)=", realNumber(&ChartOptions::timeMajorUnit)},
      {"Цена деления (Время)2=",
       ChartEntry{[](const ChartOptions& c) { return c.timeUnitIndex; },
                  [](ChartOptions& c, std::string_view v) { c.timeUnitIndex = std::string(v); }}},
  };
  return table;
}

std::string flagText(bool on) { return std::string(on ? kOn : kOff); }

// Header lines are written as the key alone. Every other entry appends its current value directly
// after the key.
std::string writtenLine(const Line& line, const MainWindowModel& window) {
  const std::string key(line.key);
  return std::visit(
      [&](const auto& entry) -> std::string {
        using T = std::decay_t<decltype(entry)>;
        if constexpr (std::is_same_v<T, HeaderEntry>) return key;
        if constexpr (std::is_same_v<T, SourceEntry>) return key + window.control(sourceFile).text;
        if constexpr (std::is_same_v<T, DirectoryEntry>)
          return key + window.control(outputDirectory).text;
        if constexpr (std::is_same_v<T, FlagEntry>)
          return key + flagText(window.control(entry.control).checked);
        if constexpr (std::is_same_v<T, TextEntry>) return key + window.control(entry.control).text;
        if constexpr (std::is_same_v<T, ChartEntry>)
          return key + entry.write(window.chartOptions());
        if constexpr (std::is_same_v<T, GridEntry>)
          return key + flagText(window.chartOptions().gridLines == "true");
      },
      line.entry);
}

// "Последний загруженный" and "Директория сохранения" are recognised without
// their equals sign; their value starts at the 23rd character all the same.
std::string_view bareKey(std::string_view key) { return key.substr(0, key.size() - 1); }
constexpr int kPathValueStart = 23;

// The file box and the source path take the template's path before any load. The load is skipped
// for an empty path or when namedExport is Skip.
void applySource(MainWindowModel& window, const std::string& line, NamedExport namedExport) {
  const std::string path = text::cutFrom(line, kPathValueStart);
  window.setText(sourceFile, path);
  window.setSourcePath(path);
  // A saved template writes this line before the option lines, so PuskFile's changes to boxes such
  // as the coefficients are overwritten by the template values that follow.
  if (path.empty() || namedExport == NamedExport::Skip) return;
  try {
    window.PuskFile(path);
  } catch (const std::exception&) {
    // A template's export that cannot be read leaves the window as the reader
    // left it; the options of the template still apply.
  }
}

// The key followed by the value, compared in place: a template line is tried
// against every key.
bool isKeyWith(std::string_view line, std::string_view key, std::string_view value) {
  // Compares the value as a prefix only: "Вкл" followed by other text still counts as on.
  return text::beginsWith(line, key) && text::beginsWith(line.substr(key.size()), value);
}

// Flags go through setChecked, so rules fire in line order. "Установочные параметры=Вкл" checks
// all three parts first, and the part lines after it then set each part as saved. For a radio
// pair, "Гистограмма=Вкл" selects chartBar and clears chartPie.
void applyLine(MainWindowModel& window, const std::string& line, NamedExport namedExport) {
  for (const Line& entry : templateTable()) {
    std::visit(
        [&](const auto& e) {
          using T = std::decay_t<decltype(e)>;
          if constexpr (std::is_same_v<T, SourceEntry>) {
            // The key is matched without its equals sign, but the value is still cut from the
            // fixed start position.
            if (text::beginsWith(line, bareKey(entry.key))) applySource(window, line, namedExport);
          } else if constexpr (std::is_same_v<T, DirectoryEntry>) {
            if (text::beginsWith(line, bareKey(entry.key)))
              window.setText(outputDirectory, text::cutFrom(line, kPathValueStart));
          } else if constexpr (std::is_same_v<T, FlagEntry>) {
            if (isKeyWith(line, entry.key, kOn)) window.setChecked(e.control, true);
            if (isKeyWith(line, entry.key, kOff)) window.setChecked(e.control, false);
          } else if constexpr (std::is_same_v<T, TextEntry>) {
            // The value is the rest of the line after the key, which works both for keys ending in
            // "=" and for keys without one such as "Коиф a".
            if (text::beginsWith(line, entry.key))
              window.setText(e.control, line.substr(entry.key.size()));
          } else if constexpr (std::is_same_v<T, ChartEntry>) {
            if (text::beginsWith(line, entry.key))
              e.read(window.chartOptions(), std::string_view(line).substr(entry.key.size()));
          } else if constexpr (std::is_same_v<T, GridEntry>) {
            if (isKeyWith(line, entry.key, kOn)) window.chartOptions().gridLines = "true";
            if (isKeyWith(line, entry.key, kOff)) window.chartOptions().gridLines = "false";
          }
        },
        entry.entry);
  }
}

}  // namespace

std::vector<std::string> templateLines(const MainWindowModel& window) {
  std::vector<std::string> lines;
  for (const Line& line : templateTable()) lines.push_back(writtenLine(line, window));
  return lines;
}

void saveTemplate(const MainWindowModel& window, const std::filesystem::path& path) {
  text::writeCp1251Lines(path, templateLines(window));
}

bool applyTemplateLines(MainWindowModel& window, const std::vector<std::string>& lines,
                        NamedExport namedExport) {
  for (const std::string& line : lines) {
    try {
      // A ConversionError stops the load and returns false. The lines before it stay applied to
      // the window.
      applyLine(window, text::cut(line, 1, kReadWidth), namedExport);
    } catch (const text::ConversionError&) {
      return false;
    }
  }
  return true;
}

bool loadTemplate(MainWindowModel& window, const std::filesystem::path& path,
                  NamedExport namedExport) {
  std::vector<std::string> lines;
  try {
    // Any read failure returns false before any line is applied.
    lines = text::readCp1251Lines(path);
  } catch (const std::exception&) {
    return false;
  }
  return applyTemplateLines(window, lines, namedExport);
}

}  // namespace korvald::options
