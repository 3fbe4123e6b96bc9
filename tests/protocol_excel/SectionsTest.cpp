// The setup, excursion and histogram sections of protocols made from
// exports with chosen excursions and bins.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>

#include "ProtocolRun.h"

namespace korvald::protocol::testing {
namespace {

// `count` intervals of 30 minutes of one kind, none joining the next.
std::vector<std::string> intervals(const std::string& kind, int count, int firstDay = 1) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i)
    lines.push_back(excursionLine(kind, firstDay + i / 10, i % 10 * 2, 30));
  return lines;
}

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

ExportParts withExcursions(std::vector<std::string> lines) {
  ExportParts parts;
  parts.excursions = std::move(lines);
  return parts;
}

// Intervals of the days `intervals` makes, with readings held for all of them
// (from 01.12.2026 00:00), so that no section states a period of its own.
ExportParts withExcursionsAndReadings(std::vector<std::string> lines) {
  ExportParts parts = withExcursions(std::move(lines));
  std::vector<std::string> samples;
  for (int i = 0; i < 5 * 144; ++i) {
    char line[40];
    std::snprintf(line, sizeof line, " %02d.12.2026 %02d:%02d -   5.0", 1 + i / 144, i % 144 / 6,
                  i % 6 * 10);
    samples.push_back(line);
  }
  parts.samples = std::move(samples);
  return parts;
}

class SectionsTest : public ::testing::Test {
 protected:
  korvald::testing::TempFolder dir_;
};

TEST_F(SectionsTest, UpperTableCrossesThePageBoundaryAndEmptyLowerTableSaysSo) {
  ProtocolRun run(exportWith(withExcursionsAndReadings(intervals("Верх", 35))), dir_.path());
  run.options.showGraph = false;
  run.write();
  // Rows 89 to 120, page 2's last, then a header at 121, the model at 122,
  // the headings again at 123 and the next row at 124.
  EXPECT_EQ(run.text("A88"), "Дата, Время с ... по ...");
  EXPECT_EQ(run.text("A120"), "04.12.26 02:00");
  EXPECT_EQ(run.text("F121"), "Страница 3 из 3");
  EXPECT_EQ(run.text("E122"), "DS1921G-F5");
  EXPECT_EQ(run.text("A123"), "Дата, Время с ... по ...");
  EXPECT_EQ(run.text("C123"), "Время превышения. мин.");
  EXPECT_EQ(run.text("A124"), "04.12.26 04:00");
  EXPECT_EQ(run.text("A126"), "04.12.26 08:00");
  EXPECT_EQ(run.text("A127"), "");
  // The lower table: title, headings, and "превышений нет" below them.
  EXPECT_EQ(run.text("A128"), "Интервалы нахождения за нижней температурной границей 2 °C");
  EXPECT_EQ(run.text("A129"), "Дата, Время с ... по ...");
  EXPECT_EQ(run.text("D129"), "");
  EXPECT_EQ(run.text("D130"), "превышений нет");
  const auto merges = run.sheet().all("//m:mergeCell/@ref");
  for (const char* ref :
       {"A88:B88", "C88:D88", "A123:B123", "C124:D124", "A129:B129", "C129:D129"}) {
    EXPECT_NE(std::find(merges.begin(), merges.end(), ref), merges.end()) << ref;
  }
  // The histogram fits on the rest of page 3: it goes on below the table.
  EXPECT_EQ(run.breakRows(), (std::vector<int>{61, 121}));
  EXPECT_EQ(run.text("A132"), "Гистограмма температур");

  const auto chart = run.chartPart(1);
  EXPECT_EQ(chart.all("//c:ser/c:tx//c:v"), std::vector<std::string>{"Верхн."});
  EXPECT_EQ(chart.first("//c:ser/c:spPr/a:solidFill/a:srgbClr/@val"), "FF0000");
  EXPECT_EQ(chart.first("//c:ser/c:val/c:numRef/c:f"), "'Лист2'!$B$3:$B$37");
  EXPECT_EQ(chart.first("//c:ser/c:cat//c:f"), "'Лист2'!$A$3:$A$37");
}

// A table's title, headings and first row stay on one page: the title that
// would end page 2 opens page 3 with them.
TEST_F(SectionsTest, ATableTitleThatWouldEndThePageOpensTheNextWithItsHeadings) {
  struct Case {
    int upper;
    std::vector<int> breaks;
    int title;
  } cases[] = {
      // Upper rows to 116: title (118), headings (119) and a row (120) fit.
      {28, {61, 121}, 118},
      // To 117: the title would leave its first row for page 3.
      {29, {61, 118}, 120},
  };
  for (const Case& c : cases) {
    ProtocolRun run(exportWith(withExcursionsAndReadings(
                        joined(intervals("Верх", c.upper), intervals("Нижн", 5, 5)))),
                    dir_.path());
    run.options.showGraph = false;
    run.write();
    EXPECT_EQ(run.breakRows(), c.breaks) << c.upper;
    const std::string title = std::to_string(c.title);
    EXPECT_EQ(run.text("A" + title), "Интервалы нахождения за нижней температурной границей 2 °C")
        << c.upper;
    EXPECT_EQ(run.text("A" + std::to_string(c.title + 1)), "Дата, Время с ... по ...");
    EXPECT_EQ(run.text("A" + std::to_string(c.title + 2)), "05.12.26 00:00");
    // Page 3's header: above the title, or between the first lower row and
    // the rest.
    const int header = c.breaks.back();
    EXPECT_EQ(run.text("F" + std::to_string(header)), "Страница 3 из 3") << c.upper;
    EXPECT_EQ(run.text("E" + std::to_string(header + 1)), "DS1921G-F5") << c.upper;
    // The histogram follows on page 3.
    EXPECT_GT(run.rowOf("Гистограмма температур", header, header + 59), 0) << c.upper;
  }
  ProtocolRun run(
      exportWith(withExcursionsAndReadings(joined(intervals("Верх", 28), intervals("Нижн", 5, 5)))),
      dir_.path());
  run.options.showGraph = false;
  run.write();
  EXPECT_EQ(run.text("A123"), "Дата, Время с ... по ...");
  EXPECT_EQ(run.text("A124"), "05.12.26 02:00");
  EXPECT_EQ(run.text("A127"), "05.12.26 08:00");
  const auto chart = run.chartPart(1);
  EXPECT_EQ(chart.all("//c:ser/c:tx//c:v"), (std::vector<std::string>{"Верхн.", "Нижн."}));
}

// A list that fills its page to the end, followed in the export by
// intervals of the kind whose list is off: no page of headings alone after
// it; the histogram opens the next page.
TEST_F(SectionsTest, ATableEndingOnThePagesLastRowLeavesNoPageOfHeadings) {
  ProtocolRun run(
      exportWith(withExcursionsAndReadings(joined(intervals("Верх", 31), intervals("Нижн", 3, 5)))),
      dir_.path());
  run.options.excursionsLower = false;
  run.options.showGraph = false;
  run.write();
  EXPECT_EQ(run.text("A120"), "04.12.26 00:00") << "the last upper row on page 2's last";
  EXPECT_EQ(run.breakRows(), (std::vector<int>{61, 121}));
  EXPECT_EQ(run.text("A123"), "Гистограмма температур");
}

TEST_F(SectionsTest, OnlyTheLowerTableChartsTheLowerIntervalsInBlue) {
  ProtocolRun run(exportWith({}), dir_.path());
  run.options.excursionsUpper = false;
  run.write();
  // The totals count every recorded interval; a line says which are not listed.
  EXPECT_EQ(run.text("B84"), "2810");
  EXPECT_EQ(run.text("A86"),
            "Интервалы за верхней границей в протокол не выведены: 4, всего 2810 мин.");
  EXPECT_EQ(run.text("A88"), "Интервалы нахождения за нижней температурной границей 2 °C");
  EXPECT_EQ(run.text("A90"), "06.12.26 04:40");
  EXPECT_EQ(run.text("A91"), "07.12.26 14:00");
  EXPECT_EQ(run.text("A92"), "");
  EXPECT_EQ(run.text("A3", 2), "06.12.2026 04:40");
  EXPECT_EQ(run.text("B4", 2), "40");
  EXPECT_EQ(run.text("A5", 2), "");
  const auto chart = run.chartPart(1);
  EXPECT_EQ(chart.all("//c:ser/c:tx//c:v"), std::vector<std::string>{"Нижн."});
  EXPECT_EQ(chart.first("//c:ser/c:spPr/a:solidFill/a:srgbClr/@val"), "00B0F0");
  EXPECT_EQ(chart.first("//c:ser/c:val/c:numRef/c:f"), "'Лист2'!$B$3:$B$4");
}

TEST_F(SectionsTest, WithoutExcursionsOrHistogramTheSummaryAndTheLineFollowOnPageTwo) {
  ProtocolRun run(exportWith({}), dir_.path());
  run.options.showExcursions = false;
  run.options.showHistogram = false;
  run.options.showGraph = false;
  run.write();
  // Both short: they go on below the settings on page 1.
  const int heading = run.rowOf("Выход за температурные границы", 3, 60);
  ASSERT_GT(heading, run.rowOf("График температуры", 3, 60));
  for (int row = heading + 1; row <= heading + 4; ++row)
    EXPECT_NE(run.text("A" + std::to_string(row)), "") << row;
  const auto line = seeCell(*run.file, 1, "A" + std::to_string(heading + 6));
  EXPECT_EQ(line.value, "В данном диапазоне нет зарегестрированных значений");
  EXPECT_EQ(line.fontSize, 11);
  EXPECT_TRUE(line.bold);
  EXPECT_EQ(run.breakRows(), std::vector<int>{});
  EXPECT_EQ(run.text("F1"), "Страница 1 из 1");
  EXPECT_FALSE(run.file->has("xl/charts/chart1.xml"));
}

TEST_F(SectionsTest, SharesAsPercentagesOnAnExplodedPie) {
  ProtocolRun run(exportWith({}), dir_.path());
  run.options.histogramChart = HistogramChart::Pie;
  run.options.histogramValues = HistogramValues::Share;
  run.write();
  // The printed table keeps its times.
  EXPECT_EQ(run.text("C143"), "Время, сут:ч:м");
  EXPECT_EQ(run.text("B11", 2), "Доля, %");
  double total = 0;
  for (int r = 12; r <= 19; ++r) {
    const auto share = seeCell(*run.file, 2, "B" + std::to_string(r));
    EXPECT_EQ(share.type, "n");
    // Shown as the protocol writes a share, "57,52 %".
    EXPECT_EQ(share.numberFormat, "0.00 %");
    total += std::stod(share.value);
  }
  EXPECT_NEAR(total, 1.0, 1e-5);
  const auto pie = run.chartPart(2);
  EXPECT_EQ(pie.count("//c:pie3DChart"), 1);
  EXPECT_EQ(pie.first("//c:ser/c:explosion/@val"), "25");
  // Each slice is named by its bin and share, "4…5 °C — 57,52 %".
  EXPECT_EQ(pie.first("//c:ser/c:dLbls/c:showCatName/@val"), "1");
  EXPECT_NE(pie.first("//c:ser/c:dLbls/c:showVal/@val"), "1");
  for (int r = 12; r <= 19; ++r) {
    const std::string name = run.text("A" + std::to_string(r), 2);
    EXPECT_TRUE(std::regex_match(name, std::regex("-?[0-9]+…-?[0-9]+ °C — [0-9]+,[0-9]{2} %")))
        << name;
  }
  EXPECT_EQ(pie.count("//c:chart/c:title"), 0);
  EXPECT_EQ(pie.count("//c:legend"), 0);
  EXPECT_NEAR(std::stod(pie.first("//c:plotArea/c:layout/c:manualLayout/c:x/@val")), 27.0 / 374,
              1e-5);
}

// In times the bars' axis counts whole hours and says so; the table keeps its
// d:hh:mm under its own title.
TEST_F(SectionsTest, HistogramTimeAxisInWholeHours) {
  ProtocolRun run(exportWith({}), dir_.path());
  run.write();
  EXPECT_EQ(run.text("C143"), "Время, сут:ч:м");
  const auto bars = run.chartPart(2);
  EXPECT_EQ(bars.all("//c:valAx/c:title//a:t"), (std::vector<std::string>{"Время, ч"}));
  EXPECT_EQ(bars.first("//c:valAx/c:numFmt/@formatCode"), "[h]");
  EXPECT_EQ(bars.first("//c:valAx/c:numFmt/@sourceLinked"), "0");
  EXPECT_EQ(bars.first("//c:valAx/c:scaling/c:min/@val"), "0");
  // A whole number of hours between ticks.
  const double hours = std::stod(bars.first("//c:valAx/c:majorUnit/@val")) * 24;
  EXPECT_NEAR(hours, std::round(hours), 1e-9);
  EXPECT_GE(hours, 1);
}

// The totals of time out show their decimal ("2,0", not "2"), as the
// other generator prints them.
TEST_F(SectionsTest, TotalsOfTimeOutKeepTheirDecimal) {
  ProtocolRun run(exportWith({}), dir_.path());
  run.write();
  int upper = 0;
  for (int r = 61; r <= 120 && upper == 0; ++r)
    if (run.text("A" + std::to_string(r)).starts_with("Верхн. ")) upper = r;
  ASSERT_NE(upper, 0);
  for (const std::string column : {"B", "C", "D"}) {
    for (const int r : {upper, upper + 1}) {
      const auto total = seeCell(*run.file, 1, column + std::to_string(r));
      EXPECT_EQ(total.type, "n") << column << r;
      EXPECT_EQ(total.numberFormat, "0.0") << column << r;
    }
  }
}

TEST_F(SectionsTest, NoBinShownMeansNoTableAndNoChart) {
  ProtocolRun run(exportWith({}), dir_.path());
  run.options.minBinMinutes = "100000";
  run.write();
  // Five lines: they go on below the excursion section on page 2.
  const int heading = run.rowOf("Гистограмма температур", 61, 120);
  ASSERT_GT(heading, 0);
  const auto at = [&](int offset) { return "A" + std::to_string(heading + offset); };
  EXPECT_EQ(run.text(at(2)), "Пропуская карманы, заполненные меньше чем 100000 мин.");
  EXPECT_EQ(run.text(at(3)), "Пропущено карманов: 8, всего 14 сут. 05 ч. 20 мин., 100,0 %");
  EXPECT_EQ(run.text(at(4)), "В данном диапазоне нет зарегестрированных значений");
  EXPECT_EQ(run.text(at(5)), "");
  EXPECT_EQ(run.text("A10", 2), "График температуры");
  // The excursion chart and the graph only.
  EXPECT_EQ(run.drawing().count("//xdr:twoCellAnchor"), 2);
  EXPECT_EQ(run.chartPart(2).count("//c:scatterChart"), 1);
}

TEST_F(SectionsTest, MinimumsHideShortIntervalsAndThinBinsWithALineThatSaysSo) {
  ProtocolRun run(exportWith({}), dir_.path());
  run.options.minExcursionMinutes = "45";
  run.options.minBinMinutes = "600";
  run.write();
  // Totals of every recorded interval, the hidden ones named below them.
  EXPECT_EQ(run.text("B84"), "2810");
  EXPECT_EQ(run.text("B85"), "50");
  EXPECT_EQ(run.text("A86"), "Не показаны интервалы короче 45 мин.: 4, всего 100 мин.");
  EXPECT_EQ(run.text("A88"), "Интервалы нахождения за верхней температурной границей 8 °C");
  EXPECT_EQ(run.text("A90"), "04.12.26 02:40");
  // The bin of exactly 600 minutes is shown; the two thinner ones are counted.
  EXPECT_EQ(run.text("A125"), "Пропуская карманы, заполненные меньше чем 600 мин.");
  EXPECT_EQ(run.text("A126"), "Пропущено карманов: 2, всего 0 сут. 01 ч. 40 мин., 0,5 %");
  EXPECT_EQ(run.text("C144"), "Время, сут:ч:м");
  EXPECT_EQ(run.text("A145"), "2");
  EXPECT_EQ(run.text("A150"), "14");
  EXPECT_EQ(run.text("A151"), "");
}

// The first row of column A below page 1 that holds `text`; 0 when none
// does. (Page 1 names the sections in the protocol's settings.)
int rowOf(const ProtocolRun& run, const std::string& text) {
  for (int row = 62; row < 400; ++row)
    if (run.text("A" + std::to_string(row)) == text) return row;
  return 0;
}

// A 100-day excursion from August, long before the first reading held.
TEST_F(SectionsTest, SectionsStateTheirPeriodsWhenTheMissionOutlastsTheReadings) {
  ProtocolRun run(
      exportWith(withExcursions({"   Нижн   с   20.08.2026 06:30   по   28.11.2026 "
                                 "06:30                       00100 сут. 00 ч. 00 мин."})),
      dir_.path());
  run.write();
  const std::string mission = "Период: вся миссия, 20.08.2026 06:30 – 15.12.2026 13:10";
  EXPECT_EQ(run.text("A63"), "Выход за температурные границы");
  EXPECT_EQ(run.text("A64"), mission);
  EXPECT_EQ(run.text("A83"), "Общее время нахождения вне заданных границ");
  const int histogram = rowOf(run, "Гистограмма температур");
  ASSERT_GT(histogram, 0);
  EXPECT_EQ(run.text("A" + std::to_string(histogram + 3)), mission);
  const int graph = rowOf(run, "График температуры");
  ASSERT_GT(graph, 0);
  EXPECT_EQ(run.text("C" + std::to_string(graph)),
            "Период: показания в памяти, 01.12.2026 08:00 – 15.12.2026 13:10");
}

// A status block closed by the next heading without its colon, and no label.
TEST_F(SectionsTest, TrailingHeadingsAreLeftOutAndAnEmptyLabelSaysSo) {
  LoggerExport loaded = sampleExport();
  loaded.labelLines = {"Ярлык"};
  loaded.statusLines = {"Данные считаны: 15.12.2026 16:05:12", "Выходы за пределы"};
  ProtocolRun run(std::move(loaded), dir_.path());
  run.write();
  // Below the conclusion's eight rows.
  EXPECT_EQ(run.text("A14"), "Ярлык: нет");
  EXPECT_EQ(run.text("A15"), "");
  EXPECT_EQ(run.text("A16"), "Данные считаны: 15.12.2026 16:05:12");
  EXPECT_EQ(run.text("A17"), "");
}

TEST_F(SectionsTest, ALongSetupBlockPushesPageTwoToTheNextFreePage) {
  LoggerExport loaded = sampleExport();
  for (int i = 0; i < 60; ++i) loaded.labelLines.push_back("Строка ярлыка " + std::to_string(i));
  ProtocolRun run(std::move(loaded), dir_.path());
  run.options.showGraph = false;
  run.write();
  EXPECT_EQ(run.text("A77"), "Строка ярлыка 59");
  EXPECT_EQ(run.breakRows().front(), 121);
  EXPECT_EQ(run.text("F121"), "Страница 3 из 4") << "page 1 prints over two sheets";
  EXPECT_EQ(run.text("A123"), "Выход за температурные границы");
}

// Without the setup block page 1 holds the title, the conclusion and the
// excursion section, which fits below them; the histogram opens page 2.
TEST_F(SectionsTest, WithoutSetupPageOneHoldsTheConclusionAndTheExcursions) {
  ProtocolRun run(exportWith({}), dir_.path());
  run.options.showSetup = false;
  run.options.titleLine1.clear();
  run.options.titleLine2.clear();
  run.write();
  EXPECT_EQ(run.sheet().count("//m:c[@r='A1' or @r='A2']/m:v"), 0);
  EXPECT_EQ(run.text("E1"), "№5C000000A1B2C321");
  EXPECT_EQ(run.text("F1"), "Страница 1 из 16");
  EXPECT_EQ(run.text("E2"), "DS1921G-F5");
  EXPECT_EQ(run.text("A4"), "Заключение");
  const int excursions = run.rowOf("Выход за температурные границы", 5, 60);
  ASSERT_GT(excursions, 0);
  EXPECT_EQ(run.text("A" + std::to_string(excursions - 1)), "") << "a blank row above";
  EXPECT_EQ(run.rowOf("Общее время нахождения вне заданных границ", 5, 60), excursions + 19);
  // The excursion chart from the row under the heading to the totals.
  EXPECT_EQ(run.drawing().all("//xdr:twoCellAnchor/xdr:from/xdr:row").front(),
            std::to_string(excursions));
  EXPECT_EQ(run.drawing().all("//xdr:twoCellAnchor/xdr:to/xdr:row").front(),
            std::to_string(excursions + 18));
  EXPECT_EQ(run.breakRows().front(), 61);
  EXPECT_EQ(run.text("A63"), "Гистограмма температур");
  EXPECT_EQ(run.sheet().count("//m:row[@r>60 and @r<63]/m:c[@r!='E61' and @r!='F61' and "
                              "@r!='E62']/m:v"),
            0);
}

}  // namespace
}  // namespace korvald::protocol::testing
