// What the options change in the saved protocol, one run per option set.
#include <gtest/gtest.h>

#include <algorithm>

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
  // Only the title block on the first page; the excursions still begin on row 60.
  for (int row = 2; row < 60; ++row) EXPECT_EQ(ods.text(0, A, row), "") << "row " << row;
  EXPECT_EQ(ods.text(0, F, 60), "Страница 2");
  EXPECT_EQ(ods.text(0, A, 62), "Выход за температурные границы");
  EXPECT_EQ(ods.text(0, A, 63), "Выходы за границы, менее чем на 1 мин. не показаны");
  EXPECT_EQ(ods.text(0, A, 65), "Нижняя граница -  2 °C");
  EXPECT_EQ(ods.text(0, A, 66), "Выход за температурные границы не зафиксирован.");
  const auto charts = ods.charts(0);
  EXPECT_EQ(chartNamed(charts, "Test"), nullptr);

  // Shares: the column title and the chart change, the table keeps the times.
  EXPECT_EQ(ods.text(0, C, 143), "Доля, %");
  EXPECT_EQ(ods.text(0, C, 144), "0:00:05");
  // No excursion data before it: the histogram's data begin on row 6.
  EXPECT_EQ(ods.cell(1, B, 5).valueType, "float");
  EXPECT_NEAR(std::stod(ods.cell(1, B, 5).value), 5.0 / 235 * 100, 1e-9);
  const OdsChart* pie = chartNamed(charts, "Test2");
  ASSERT_NE(pie, nullptr);
  EXPECT_EQ(pie->kind, "circle");
  EXPECT_EQ(pie->title, "Гистограмма температур");
  EXPECT_FALSE(pie->legend);
  EXPECT_EQ(pie->dataLabels, "value");

  // The value column is the running mean kinetic temperature; the chart
  // data's title stays.
  EXPECT_EQ(ods.text(0, B, 203), "СКТ,°C");
  EXPECT_EQ(ods.text(1, B, 11), "Темпер.,°C");
  EXPECT_NE(chartNamed(charts, "Test3"), nullptr);
}

TEST(ProtocolOptions, UpperTableOffChartsEveryIntervalInOneBlueSeries) {
  KORVALD_REQUIRE_OFFICE();
  const LoggerExport loaded = loadFixture("oo-protocol-export.txt");
  const OdsFile ods =
      run(loaded, "lower-only", [](ReportOptions& o) { o.excursionsUpper = false; });
  EXPECT_EQ(ods.text(0, A, 87), "Интервалы нахождения за нижней температурной границей 2 °C");
  EXPECT_EQ(ods.text(0, A, 89), "01.12.26 10:00");
  EXPECT_EQ(ods.text(0, A, 90), "");
  // The upper intervals' minutes are charted too, all in column B.
  EXPECT_EQ(ods.text(1, B, 3), "40");
  EXPECT_EQ(ods.text(1, B, 4), "20");
  EXPECT_EQ(ods.text(1, B, 5), "90");
  EXPECT_EQ(ods.text(1, C, 4), "");
  const auto charts = ods.charts(0);
  const OdsChart* chart = chartNamed(charts, "Test");
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(cellsOfRange(chart->range), "A4:B6");
  EXPECT_EQ(chart->seriesColours, (std::vector<std::string>{"#0000ff"}));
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
}

TEST(ProtocolOptions, NoShownBinLeavesTheHistogramItsThreeLines) {
  KORVALD_REQUIRE_OFFICE();
  const LoggerExport loaded = loadFixture("oo-protocol-export.txt");
  const OdsFile ods = run(loaded, "no-bins", [](ReportOptions& o) { o.minBinMinutes = "100000"; });
  EXPECT_EQ(ods.text(0, A, 124), "Пропуская карманы, заполненные меньше чем 100000 мин.");
  for (int row = 125; row < 180; ++row) EXPECT_EQ(ods.text(0, A, row), "") << "row " << row;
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
  const int status = static_cast<int>(loaded.statusLines.size());
  EXPECT_EQ(ods.text(0, A, 10 + status + 4), "График температуры");
  EXPECT_EQ(ods.text(0, A, 10 + status + 5), "Шаг: 1 отсч.");
  EXPECT_EQ(ods.lastFilledRow(0), 94) << "the excursion section is the last";
  const auto charts = ods.charts(0);
  EXPECT_EQ(charts.size(), 1u);
  EXPECT_EQ(ods.pageBreakRows(0), (std::vector<int>{60}));
  // Rows keep the protocol's height without a graph section too.
  EXPECT_NEAR(lengthInHmm(ods.rowHeight(0, 94)), 430, 2);
}

}  // namespace
}  // namespace korvald::protocol::testing
