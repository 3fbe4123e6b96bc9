// The texts a protocol prints, each written once: both generators take their
// headings, table titles, setup lines and chart titles from here, so that the
// two protocols cannot drift apart in a word. Texts with a figure in them are
// functions; numbers given as text (a bound, a range end) are written with
// the decimal comma.
#pragma once

#include <string>

namespace korvald::protocol::texts {

// The page header: the device serial and the page's number, then, once the
// sheet is complete, its number of the protocol's pages ("Страница 2 из 7").
// The Excel protocol's later headers put a blank after "№", its first one
// does not.
std::string serialText(const std::string& serial);
std::string spacedSerialText(const std::string& serial);
std::string pageText(int page);
std::string pageText(int page, int pageCount);

// Page 1: the device's setup and the protocol's own settings.
inline constexpr const char* kDeviceSetupHeading = "Установочные параметры устройства КАЛИНОР";
inline constexpr const char* kProtocolSettingsHeading = "Установочные параметры протокола";
inline constexpr const char* kUpperListName = "Верхняя";
inline constexpr const char* kLowerListName = "Нижняя";
std::string minExcursionText(const std::string& minutes);
std::string chartTypeText(bool pie);
std::string chartValuesText(bool inShares);
std::string temperatureRangeText(const std::string& from, const std::string& to);
std::string sampleStepText(const std::string& step);

// The excursion section: its heading (also the settings' line of it), the
// totals table, the interval tables and the chart.
inline constexpr const char* kExcursionHeading = "Выход за температурные границы";
inline constexpr const char* kTotalsHeading = "Общее время нахождения вне заданных границ";
inline constexpr const char* kTotalsColumnTitles[4] = {"Граница (°C)", "Время (в мин.)",
                                                       "Время (в час.)", "Время (в сут.)"};
std::string upperBoundTitle(const std::string& bound);
std::string lowerBoundTitle(const std::string& bound);
std::string upperIntervalsHeading(const std::string& bound);
std::string lowerIntervalsHeading(const std::string& bound);
inline constexpr const char* kIntervalTimeTitle = "Дата, Время с ... по ...";
inline constexpr const char* kIntervalDurationTitle = "Время превышения. мин.";
inline constexpr const char* kNoExcursionsText = "превышений нет";
inline constexpr const char* kExcursionChartTitle = "Гистограмма превышений заданных границ";
// The chart data's columns; the series' names are those the legend shows.
inline constexpr const char* kExcursionStartTitle = "Дата, Время с ... ";
inline constexpr const char* kUpperSeriesName = "Верхн.";
inline constexpr const char* kLowerSeriesName = "Нижн.";
inline constexpr const char* kUpperMinutesTitle = "Верх. мин.";
inline constexpr const char* kLowerMinutesTitle = "Ниж. мин.";

// The histogram section (also the settings' line of it).
inline constexpr const char* kHistogramHeading = "Гистограмма температур";
inline constexpr const char* kBinColumnTitle = "Карман температур, °C";

// The title of a histogram's values, in shares or in times.
inline const char* histogramValueTitle(bool inShares) {
  return inShares ? "Доля, %" : "Время, сут:ч:м";
}

// The title of the histogram chart's value axis. In times its labels count
// whole hours, so the title says hours, not the table's d:hh:mm.
inline const char* histogramAxisTitle(bool inShares) { return inShares ? "Доля, %" : "Время, ч"; }

// The graph section (also the settings' line of it) and its sample table.
inline constexpr const char* kGraphHeading = "График температуры";
inline constexpr const char* kTimeColumnTitle = "Время";
inline constexpr const char* kTemperatureColumnTitle = "Темпер.,°C";
inline constexpr const char* kMktColumnTitle = "СКТ,°C";

// The axes' titles of the charts, each with its unit.
inline constexpr const char* kTimeAxisTitle = "Время";
inline constexpr const char* kBinAxisTitle = "Температура, °C";
inline constexpr const char* kExcursionTimeAxisTitle = "Дата, время начала";
inline constexpr const char* kExcursionValueAxisTitle = "Продолжительность, мин";
inline const char* graphValueAxisTitle(bool showMkt) {
  return showMkt ? "СКТ, °C" : "Температура, °C";
}

// Where a section has nothing to show.
inline constexpr const char* kNoValuesText = "В данном диапазоне нет зарегестрированных значений";

}  // namespace korvald::protocol::texts
