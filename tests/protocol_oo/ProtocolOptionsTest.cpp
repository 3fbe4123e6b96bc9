// What the options change in the saved protocol, one run per option set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>

#include "OdsReadBack.h"
#include "ProtocolOffice.h"

namespace korvald::protocol::testing {
namespace {

enum { A, B, C, D, E, F };

const OdsChart* chartNamed(const std::vector<OdsChart>& charts, const std::string& name) {
  const auto found =
      std::find_if(charts.begin(), charts.end(), [&](const OdsChart& c) { return c.name == name; });
  return found == charts.end() ? nullptr : &*found;
}

OdsFile run(const LoggerExport& loaded, const std::string& folder,
            const std::function<void(ReportOptions&)>& change) {
  ReportOptions options = optionsFor(loaded, ProtocolOffice::Folder(folder));
  change(options);
  return OdsFile(runProtocol(loaded, options).files.protocol);
}

TEST(ProtocolOptions, WithoutSetupOrExcursionsAPieOfSharesAndMeanKineticValues) {
  KORVALD_REQUIRE_OFFICE();
  const LoggerExport loaded = loadFixture("oo-protocol-export.txt");
  const OdsFile ods = run(loaded, "bare", [](ReportOptions& o) {
    o.showSetup = false;
    o.showExcursions = false;
    o.histogramChart = HistogramChart::Pie;
    o.histogramValues = HistogramValues::Share;
    o.showMkt = true;
  });
  // Page 1 holds the title block, the conclusion and, each a blank row
  // below the one before, the excursions' lines and the histogram, which
  // fit on it; the graph opens page 2.
  EXPECT_EQ(ods.text(0, A, 3), "Заключение");
  EXPECT_EQ(ods.text(0, A, 8), "Зафиксированы выходы за границы: 3, всего 0 сут. 02 ч. 30 мин.");
  EXPECT_EQ(ods.text(0, A, 9), "");
  EXPECT_EQ(ods.text(0, A, 10), "Выход за температурные границы");
  EXPECT_EQ(ods.text(0, A, 11), "Выходы за границы, менее чем на 1 мин. не показаны");
  EXPECT_EQ(ods.text(0, A, 13), "Нижняя граница -  2 °C");
  // The export records excursions: switched off, they are not denied.
  EXPECT_EQ(ods.text(0, A, 14),
            "Выходы за температурные границы зафиксированы, в протокол не выведены.");
  EXPECT_EQ(ods.text(0, A, 16), "Гистограмма температур");
  EXPECT_EQ(ods.text(0, F, 0), "Страница 1 из 3");
  EXPECT_EQ(ods.text(0, F, 60), "Страница 2 из 3");
  EXPECT_EQ(ods.text(0, A, 62), "График температуры");
  const auto charts = ods.charts(0);
  EXPECT_EQ(chartNamed(charts, "Test"), nullptr);

  // Shares: the chart changes, the table keeps the times under their title.
  EXPECT_EQ(ods.text(0, C, 37), "Время, сут:ч:м");
  EXPECT_EQ(ods.text(0, C, 38), "0:00:05");
  EXPECT_EQ(ods.text(1, B, 4), "Доля, %");
  // The shares with the protocol's decimal comma; each slice is named by its
  // bin and its share, "4…5 °C — 57,52 %", and its label shows that name.
  EXPECT_EQ(ods.text(1, B, 5), "2,13 %");
  EXPECT_TRUE(ods.text(1, A, 5).ends_with(" °C — 2,13 %")) << ods.text(1, A, 5);
  EXPECT_NE(ods.text(1, A, 5).find("…"), std::string::npos) << ods.text(1, A, 5);
  // No excursion data before it: the histogram's data begin on row 6.
  EXPECT_EQ(ods.cell(1, B, 5).valueType, "float");
  EXPECT_NEAR(std::stod(ods.cell(1, B, 5).value), 5.0 / 235 * 100, 1e-9);
  const OdsChart* pie = chartNamed(charts, "Test2");
  ASSERT_NE(pie, nullptr);
  EXPECT_EQ(pie->kind, "circle");
  EXPECT_EQ(pie->title, "Гистограмма температур");
  EXPECT_FALSE(pie->legend);
  EXPECT_EQ(pie->dataLabelText, "true");

  // The value column is the running mean kinetic temperature.
  EXPECT_EQ(ods.text(0, B, 83), "СКТ,°C");
  // The mean kinetic temperature with two decimals and a comma.
  EXPECT_TRUE(std::regex_match(ods.text(0, B, 84), std::regex("-?[0-9]+,[0-9]{2}")))
      << ods.text(0, B, 84);
  // The graph draws the readings and, beside them, their running mean
  // kinetic temperature, each named in the legend.
  EXPECT_EQ(ods.text(1, A, 11), "Время");
  EXPECT_EQ(ods.text(1, B, 11), "Температура");
  EXPECT_EQ(ods.text(1, C, 11), "СКТ");
  EXPECT_EQ(ods.text(1, D, 11), "Верхн. 8 °C");
  EXPECT_EQ(ods.text(1, E, 11), "Нижн. 2 °C");
  // The first reading (5,0 °C) is its own running mean kinetic temperature.
  EXPECT_EQ(ods.cell(1, B, 12).value, "5");
  EXPECT_EQ(ods.cell(1, C, 12).value, "5");
  const OdsChart* graph = chartNamed(charts, "Test3");
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(cellsOfRange(graph->range), "A12:E42");
  ASSERT_EQ(graph->series.size(), 4u);
  EXPECT_EQ(cellsOfRange(graph->series[1].label), "C12:C12");
  EXPECT_EQ(graph->series[0].strokeColour, "#000000");
  EXPECT_EQ(graph->series[1].strokeColour, "#008000");
  EXPECT_NE(graph->series[1].stroke, "dash");
  EXPECT_EQ(graph->axes.at(1).title, "Температура, °C");
}

// A mission below zero throughout: the value axis crosses the time axis at
// the top of the plot, yet the dates stay below it.
TEST(ProtocolOptions, BelowZeroTheGraphsDatesStayBelowThePlotAndSpanTheReadings) {
  KORVALD_REQUIRE_OFFICE();
  std::vector<std::string> samples;
  for (int i = 0; i < 12; ++i) {
    char line[64];
    std::snprintf(line, sizeof line, " 01.12.2026 %02d:%02d -%6.1f", 8 + i / 6, i % 6 * 10,
                  -20.0 + i * 0.5);
    samples.emplace_back(line);
  }
  const LoggerExport loaded = loadFixtureWith("oo-protocol-export.txt", {}, samples);
  const OdsFile ods = run(loaded, "below-zero", [](ReportOptions&) {});
  const auto charts = ods.charts(0);
  const OdsChart* graph = chartNamed(charts, "Test3");
  ASSERT_NE(graph, nullptr);
  ASSERT_FALSE(graph->axes.empty());
  EXPECT_EQ(graph->axes[0].dimension, "x");
  EXPECT_EQ(graph->axes[0].labelPosition, "outside-start");
  // The time axis spans the readings, 01.12.2026 08:00 to 09:50, no more.
  const double day = 46357;
  ASSERT_FALSE(graph->axes[0].minimum.empty());
  ASSERT_FALSE(graph->axes[0].maximum.empty());
  EXPECT_NEAR(std::stod(graph->axes[0].minimum), day + 8 / 24.0, 1e-6);
  EXPECT_NEAR(std::stod(graph->axes[0].maximum), day + (9 + 50 / 60.0) / 24, 1e-6);
}

// A bound is named as the export gives it, with a decimal comma; one that is
// no number is not drawn.
TEST(ProtocolOptions, GraphDrawsTheBoundsTheExportGivesAsNumbers) {
  KORVALD_REQUIRE_OFFICE();
  LoggerExport loaded = loadFixture("oo-protocol-export.txt");
  loaded.upperBoundText = "8.5";
  loaded.lowerBoundText = "нет";
  const OdsFile ods = run(loaded, "one-bound", [](ReportOptions&) {});
  const auto charts = ods.charts(0);
  const OdsChart* graph = chartNamed(charts, "Test3");
  ASSERT_NE(graph, nullptr);
  ASSERT_EQ(graph->series.size(), 2u);
  EXPECT_TRUE(graph->legend);
  const std::string label = cellsOfRange(graph->series[1].label);
  EXPECT_EQ(label, "C16:C16");
  EXPECT_EQ(ods.text(1, C, 15), "Верхн. 8,5 °C");
  EXPECT_EQ(ods.cell(1, C, 16).value, "8.5");
  EXPECT_EQ(graph->series[1].stroke, "dash");
  EXPECT_EQ(graph->series[1].strokeColour, "#ff0000");
  EXPECT_EQ(ods.text(1, D, 15), "");
}

// In times the bars' value axis counts whole hours under a title that says
// so; the table keeps its d:hh:mm under its own title.
TEST(ProtocolOptions, HistogramTimeAxisInWholeHours) {
  KORVALD_REQUIRE_OFFICE();
  const LoggerExport loaded = loadFixture("oo-protocol-export.txt");
  const OdsFile ods = run(loaded, "hours-axis", [](ReportOptions&) {});
  EXPECT_EQ(ods.text(0, C, 143), "Время, сут:ч:м");
  const auto charts = ods.charts(0);
  const OdsChart* bars = chartNamed(charts, "Test2");
  ASSERT_NE(bars, nullptr);
  const auto value = std::find_if(bars->axes.begin(), bars->axes.end(),
                                  [](const OdsAxis& a) { return a.dimension == "y"; });
  ASSERT_NE(value, bars->axes.end());
  EXPECT_EQ(value->title, "Время, ч");
  EXPECT_NE(value->dataStyle, "") << "the labels keep the cells' hours and minutes";
}

// A model text longer than its cell shrinks inside it and only A:F print,
// so no page holds nothing but the text's overflow.
TEST(ProtocolOptions, ALongModelTextStaysInsideTheSixPrintedColumns) {
  KORVALD_REQUIRE_OFFICE();
  LoggerExport loaded = loadFixture("oo-protocol-export.txt");
  const OdsFile plain = run(loaded, "short-model", [](ReportOptions& o) { o.pdfCopy = true; });
  loaded.deviceModel = "DS1921L-F51 (серия G)";
  ReportOptions options = optionsFor(loaded, ProtocolOffice::Folder("long-model"));
  options.pdfCopy = true;
  const ProtocolFiles files = runProtocol(loaded, options).files;
  const OdsFile ods(files.protocol);
  EXPECT_EQ(ods.text(0, F, 61), "DS1921L-F51 (серия G)");
  for (const auto& [col, row] : {std::pair{F, 61}, {E, 60}, {F, 60}, {F, 1}}) {
    EXPECT_TRUE(ods.cell(0, col, row).shrinkToFit) << col << " " << row;
  }
  // The device line names the model too: it spans the printed columns and is
  // drawn smaller there instead of being cut at column F.
  int deviceRow = -1;
  for (int r = 0; r < 40 && deviceRow < 0; ++r)
    if (ods.text(0, A, r).rfind("Устройство", 0) == 0) deviceRow = r;
  ASSERT_GE(deviceRow, 0);
  EXPECT_TRUE(ods.cell(0, A, deviceRow).shrinkToFit);
  EXPECT_EQ(ods.cell(0, A, deviceRow).columnsSpanned, 6);
  const std::string content = zipEntry(files.protocol, "content.xml");
  const auto at = content.find("table:print-ranges=\"");
  ASSERT_NE(at, std::string::npos);
  const std::string ranges = content.substr(at, content.find('"', at + 21) - at);
  EXPECT_NE(ranges.find(".A1:"), std::string::npos) << ranges;
  EXPECT_NE(ranges.find(".F"), std::string::npos) << ranges;
  EXPECT_EQ(ranges.find(".G"), std::string::npos) << ranges;
  ASSERT_TRUE(files.pdf);
  EXPECT_EQ(pdfPageCount(*files.pdf),
            pdfPageCount(ProtocolOffice::Folder("short-model") / (loaded.deviceSerial + ".pdf")));
}

TEST(ProtocolOptions, UpperTableOffChartsOnlyTheLowerIntervalsAndTheTotalsSayWhy) {
  KORVALD_REQUIRE_OFFICE();
  const LoggerExport loaded = loadFixture("oo-protocol-export.txt");
  const OdsFile ods =
      run(loaded, "lower-only", [](ReportOptions& o) { o.excursionsUpper = false; });
  // The totals count every recorded interval, and a line says which the
  // protocol does not list.
  EXPECT_EQ(ods.text(0, B, 84), "130,0");
  EXPECT_EQ(ods.text(0, B, 85), "20,0");
  EXPECT_EQ(ods.text(0, A, 86),
            "Интервалы за верхней границей в протокол не выведены: 2, всего 130 мин.");
  EXPECT_EQ(ods.text(0, A, 88), "Интервалы нахождения за нижней температурной границей 2 °C");
  EXPECT_EQ(ods.text(0, A, 90), "01.12.26 10:00");
  EXPECT_EQ(ods.text(0, A, 91), "");
  // The chart holds the lower interval alone, named and blue.
  EXPECT_EQ(ods.text(1, B, 2), "Нижн.");
  EXPECT_EQ(ods.text(1, A, 3), "01.12.2026 10:00");
  EXPECT_EQ(ods.text(1, B, 3), "20");
  EXPECT_EQ(ods.text(1, A, 4), "");
  const auto charts = ods.charts(0);
  const OdsChart* chart = chartNamed(charts, "Test");
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(cellsOfRange(chart->range), "A3:B4");  // the names' row and one interval
  EXPECT_TRUE(chart->legend);
  EXPECT_EQ(chart->seriesColours, (std::vector<std::string>{"#0000ff"}));
}

TEST(ProtocolOptions, MinimumsHideShortIntervalsAndThinBinsWithALineThatSaysSo) {
  KORVALD_REQUIRE_OFFICE();
  const LoggerExport loaded = loadFixture("oo-protocol-export.txt");
  const OdsFile ods = run(loaded, "minimums", [](ReportOptions& o) {
    o.minExcursionMinutes = "45";
    o.minBinMinutes = "60";
  });
  // Totals of every recorded interval, the hidden ones named below them.
  EXPECT_EQ(ods.text(0, B, 84), "130,0");
  EXPECT_EQ(ods.text(0, B, 85), "20,0");
  EXPECT_EQ(ods.text(0, A, 86), "Не показаны интервалы короче 45 мин.: 2, всего 60 мин.");
  EXPECT_EQ(ods.text(0, A, 88), "Интервалы нахождения за верхней температурной границей 8 °C");
  EXPECT_EQ(ods.text(0, A, 90), "01.12.26 11:00");
  // The bin of exactly 60 minutes is shown; the two thinner ones are counted.
  EXPECT_EQ(ods.text(0, A, 124), "Пропуская карманы, заполненные меньше чем 60 мин.");
  EXPECT_EQ(ods.text(0, A, 125), "Пропущено карманов: 2, всего 0 сут. 00 ч. 55 мин., 23,4 %");
  EXPECT_EQ(ods.text(0, A, 145), "4");
  EXPECT_EQ(ods.text(0, A, 146), "6");
  EXPECT_EQ(ods.text(0, C, 146), "0:01:00");
  EXPECT_EQ(ods.text(0, A, 147), "");
}

// A 100-day excursion from August, long before the first reading held.
TEST(ProtocolOptions, SectionsStateTheirPeriodsWhenTheMissionOutlastsTheReadings) {
  KORVALD_REQUIRE_OFFICE();
  const LoggerExport loaded =
      loadFixtureWith("oo-protocol-export.txt",
                      {"   Нижн   с   20.08.2026 06:30   по   28.11.2026 06:30                    "
                       "   00100 сут. 00 ч. 00 мин."},
                      {});
  const OdsFile ods = run(loaded, "periods", [](ReportOptions&) {});
  auto rowOf = [&](const std::string& text) {
    // Below page 1, which names the sections in the protocol's settings.
    for (int row = 61; row < 400; ++row)
      if (ods.text(0, A, row) == text) return row;
    return -1;
  };
  const std::string mission = "Период: вся миссия, 20.08.2026 06:30 – 01.12.2026 12:50";
  const int excursions = rowOf("Выход за температурные границы");
  ASSERT_GE(excursions, 0);
  EXPECT_EQ(ods.text(0, A, excursions + 1), mission);
  const int histogram = rowOf("Гистограмма температур");
  ASSERT_GE(histogram, 0);
  EXPECT_EQ(ods.text(0, A, histogram + 3), mission);
  const int graph = rowOf("График температуры");
  ASSERT_GE(graph, 0);
  EXPECT_EQ(ods.text(0, C, graph),
            "Период: показания в памяти, 01.12.2026 08:00 – 01.12.2026 12:50");
}

// A status block closed by the next heading without its colon, and no label.
TEST(ProtocolOptions, TrailingHeadingsAreLeftOutAndAnEmptyLabelSaysSo) {
  KORVALD_REQUIRE_OFFICE();
  LoggerExport loaded = loadFixture("oo-protocol-export.txt");
  loaded.labelLines = {"Ярлык"};
  loaded.statusLines = {"Данные считаны: 02.12.2026 10:00:00", "Выходы за пределы"};
  const OdsFile ods = run(loaded, "headings", [](ReportOptions&) {});
  // Below the conclusion's eight rows.
  EXPECT_EQ(ods.text(0, A, 13), "Ярлык: нет");
  EXPECT_EQ(ods.text(0, A, 14), "");
  EXPECT_EQ(ods.text(0, A, 15), "Данные считаны: 02.12.2026 10:00:00");
  EXPECT_EQ(ods.text(0, A, 16), "");
}

TEST(ProtocolOptions, OnlyUpperExcursionsLeaveTheLowerTableWithItsNote) {
  KORVALD_REQUIRE_OFFICE();
  const LoggerExport loaded =
      loadFixtureWith("oo-protocol-export.txt",
                      {excursionLine("Верх", "01.12.2026 08:30", "01.12.2026 09:10", 0, 40)}, {});
  const OdsFile ods = run(loaded, "upper-only", [](ReportOptions&) {});
  EXPECT_EQ(ods.text(0, A, 89), "01.12.26 08:30");
  EXPECT_EQ(ods.text(0, A, 91), "Интервалы нахождения за нижней температурной границей 2 °C");
  EXPECT_EQ(ods.text(0, A, 92), "Дата, Время с ... по ...");
  EXPECT_EQ(ods.text(0, D, 93), "превышений нет");
  const auto charts = ods.charts(0);
  const OdsChart* chart = chartNamed(charts, "Test");
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->seriesColours, (std::vector<std::string>{"#ff0000"}));
}

TEST(ProtocolOptions, EmptyUpperTableSaysSoBelowItsHeadings) {
  KORVALD_REQUIRE_OFFICE();
  const LoggerExport loaded =
      loadFixtureWith("oo-protocol-export.txt",
                      {excursionLine("Нижн", "01.12.2026 10:00", "01.12.2026 10:20", 0, 20)}, {});
  const OdsFile ods = run(loaded, "lower-kind", [](ReportOptions&) {});
  EXPECT_EQ(ods.text(0, A, 88), "Дата, Время с ... по ...");
  EXPECT_EQ(ods.text(0, D, 89), "превышений нет");
  EXPECT_EQ(ods.text(0, A, 90), "Интервалы нахождения за нижней температурной границей 2 °C");
  EXPECT_EQ(ods.text(0, A, 92), "01.12.26 10:00");
  // The lower series alone keeps the lower bound's blue and is named.
  const auto charts = ods.charts(0);
  const OdsChart* chart = chartNamed(charts, "Test");
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->seriesColours, (std::vector<std::string>{"#0000ff"}));
  EXPECT_TRUE(chart->legend);
  EXPECT_EQ(ods.text(1, B, 2), "Нижн.");
}

TEST(ProtocolOptions, NoShownBinLeavesTheHistogramItsThreeLines) {
  KORVALD_REQUIRE_OFFICE();
  const LoggerExport loaded = loadFixture("oo-protocol-export.txt");
  const OdsFile ods = run(loaded, "no-bins", [](ReportOptions& o) { o.minBinMinutes = "100000"; });
  // Four lines: they go on below the excursion section on page 2.
  EXPECT_EQ(ods.text(0, A, 96), "Гистограмма температур");
  EXPECT_EQ(ods.text(0, A, 98), "Пропуская карманы, заполненные меньше чем 100000 мин.");
  EXPECT_EQ(ods.text(0, A, 99), "Пропущено карманов: 4, всего 0 сут. 03 ч. 55 мин., 100,0 %");
  for (int row = 100; row < 120; ++row) EXPECT_EQ(ods.text(0, A, row), "") << "row " << row;
  // The graph opens page 3, the sign-off page 4.
  EXPECT_EQ(ods.pageBreakRows(0), (std::vector<int>{60, 120, 180}));
  const auto charts = ods.charts(0);
  EXPECT_EQ(chartNamed(charts, "Test2"), nullptr);
  EXPECT_NE(chartNamed(charts, "Test3"), nullptr);
  // Without the excursion chart the histogram bar chart would be the first.
}

TEST(ProtocolOptions, BarHistogramWithoutTheExcursionChartIsTheSheetsFirstBarChart) {
  KORVALD_REQUIRE_OFFICE();
  const LoggerExport loaded = loadFixture("oo-protocol-export.txt");
  const OdsFile ods = run(loaded, "first-bar", [](ReportOptions& o) {
    o.showExcursions = false;
    o.showGraph = false;
  });
  const auto charts = ods.charts(0);
  ASSERT_EQ(charts.size(), 1u);
  EXPECT_EQ(charts[0].name, "Test2");
  EXPECT_EQ(charts[0].kind, "bar");
  EXPECT_EQ(charts[0].title, "Гистограмма температур");
  EXPECT_FALSE(charts[0].legend);
}

TEST(ProtocolOptions, WithoutHistogramAndGraphTheSettingsStillEchoTheGraph) {
  KORVALD_REQUIRE_OFFICE();
  const LoggerExport loaded = loadFixture("oo-protocol-export.txt");
  const OdsFile ods = run(loaded, "no-graph", [](ReportOptions& o) {
    o.showHistogram = false;
    o.showGraph = false;
    o.titleLine1 = "";
  });
  EXPECT_EQ(ods.text(0, A, 0), "");
  EXPECT_EQ(ods.text(0, E, 0), "№2A0000001234AB21");
  // Less the heading that closes the export's status block.
  const int status = static_cast<int>(loaded.statusLines.size()) - 1;
  // Below the conclusion's eight rows.
  EXPECT_EQ(ods.text(0, A, 18 + status + 4), "График температуры");
  EXPECT_EQ(ods.text(0, A, 18 + status + 5), "Шаг: 1 отсч.");
  // The excursion section is the last, the sign-off under it on its page.
  EXPECT_EQ(ods.text(0, A, 97), "Протокол составил: ____________ (ФИО, подпись, дата)");
  EXPECT_EQ(ods.lastFilledRow(0), 103);
  const auto charts = ods.charts(0);
  EXPECT_EQ(charts.size(), 1u);
  EXPECT_EQ(ods.pageBreakRows(0), (std::vector<int>{60}));
  // Rows keep the protocol's height without a graph section too.
  EXPECT_NEAR(lengthInHmm(ods.rowHeight(0, 94)), 430, 2);
}

}  // namespace
}  // namespace korvald::protocol::testing
