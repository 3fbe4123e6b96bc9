// The content both generators print and `korvald inspect` shows: which
// sections a run computes, in which form, and which error stops it first.
#include <gtest/gtest.h>

#include "export/ExportReader.h"
#include "protocol/ProtocolContent.h"
#include "report/ReportError.h"
#include "support/WindowOptions.h"
#include "text/Cp1251.h"
#include "text/NumberText.h"

namespace korvald::protocol {
namespace {

// Two joined upper stretches and one lower one; bins of 30 and 90 minutes;
// five samples from 09:50 to 10:30, corrected by T = 2t - 1.
LoggerExport reportExport() { return readLoggerExport(KORVALD_TEST_DATA "/report-export.txt"); }

ReportOptions wholeWindow() {
  ReportOptions o = korvald::testing::windowOnOneDay("01.12.2026", "09:50", "10:30", "2", "-1");
  o.rangeFrom = "-5";
  o.rangeTo = "26";
  return o;
}

TEST(ProtocolContent, HoldsEachShownSectionInTheGeneratorsForm) {
  const LoggerExport loaded = reportExport();
  const ProtocolContent excel = protocolContent(loaded, wholeWindow(), report::kExcelGraph);
  ASSERT_EQ(excel.excursions.intervals.size(), 2u);
  ASSERT_EQ(excel.excursions.rowTexts.size(), 2u);
  EXPECT_EQ(excel.excursions.rowTexts[1][0], "02.12.26 04:00");
  EXPECT_EQ(excel.excursions.totals.upperTotal, 60);
  EXPECT_EQ(excel.excursions.summaryLines[3], "Выход за температурные границы не зафиксирован.");
  ASSERT_TRUE(excel.histogram);
  EXPECT_EQ(excel.histogram->selection.bins.size(), 2u);
  EXPECT_STREQ(excel.histogram->valueTitle(), "Время, сут:ч:м");
  ASSERT_TRUE(excel.graph);
  EXPECT_EQ(excel.graph->windowText, "Интервал с 01.12.2026 09:50 по 01.12.2026 10:30");
  ASSERT_EQ(excel.graph->series.windowSeries.size(), 5u);
  EXPECT_EQ(excel.graph->series.windowSeries[4].plotText, "-4.000000000000");
  EXPECT_STREQ(excel.graph->tableValueTitle(), "Темпер.,°C");

  ReportOptions shares = wholeWindow();
  shares.histogramValues = HistogramValues::Share;
  const ProtocolContent openOffice = protocolContent(loaded, shares, report::kOpenOfficeGraph);
  EXPECT_STREQ(openOffice.histogram->valueTitle(), "Доля, %");
  EXPECT_EQ(openOffice.graph->series.windowSeries[1].plotText, "9.000");

  ReportOptions mkt = wholeWindow();
  mkt.showMkt = true;
  EXPECT_STREQ(graphContent(loaded, mkt, report::kOpenOfficeGraph).tableValueTitle(), "СКТ,°C");
}

// The fourth summary line, printed when no interval is shown, tells apart an
// export without excursions from one whose excursions the protocol leaves out.
TEST(ProtocolContent, SummarySaysWhetherTheExportRecordsExcursions) {
  const std::string none = "Выход за температурные границы не зафиксирован.";
  const std::string notShown =
      "Выходы за температурные границы зафиксированы, в протокол не выведены.";
  struct Case {
    const char* name;
    bool showExcursions;
    std::string minimum;
    bool clearLines;
    std::string fourth;
  };
  const std::vector<Case> cases{
      {"shown", true, "1", false, none},
      {"section off", false, "1", false, notShown},
      {"all shorter than the minimum", true, "10000", false, notShown},
      {"none recorded", true, "1", true, none},
      {"none recorded, section off", false, "1", true, none},
  };
  for (const Case& c : cases) {
    LoggerExport loaded = reportExport();
    if (c.clearLines) loaded.excursionLines.clear();
    ReportOptions options = wholeWindow();
    options.showExcursions = c.showExcursions;
    options.minExcursionMinutes = c.minimum;
    EXPECT_EQ(excursionContent(loaded, options).summaryLines[3], c.fourth) << c.name;
  }
}

TEST(ProtocolContent, PrintedBlocksLeaveOutTheNextSectionsHeading) {
  using Lines = std::vector<std::string>;
  struct Case {
    Lines read;
    Lines printed;
  };
  const std::vector<Case> cases{
      {{"Состояние: миссия завершена", "Выходы за пределы:"}, {"Состояние: миссия завершена"}},
      {{"Склад 7", "Ярлык: "}, {"Склад 7"}},
      {{"Склад 7", "Камера 2"}, {"Склад 7", "Камера 2"}},
      // A status line holds its value after the colon.
      {{"Интервал регистрации: 10 мин."}, {"Интервал регистрации: 10 мин."}},
      {{"Выходы за пределы:"}, {}},
      {{}, {}},
      // A known heading without its colon is left out too; other text stays.
      {{"Состояние: миссия завершена", "Выходы за пределы"}, {"Состояние: миссия завершена"}},
      {{"Склад 7", "  Ярлык  "}, {"Склад 7"}},
      {{"Ярлык"}, {}},
      {{"Склад 7", "Ярлык 2"}, {"Склад 7", "Ярлык 2"}},
  };
  for (const Case& c : cases) EXPECT_EQ(printedBlockLines(c.read), c.printed) << c.read.size();
  EXPECT_EQ(labelHeading({}), "Ярлык: нет");
  EXPECT_EQ(labelHeading({"Склад 7"}), "Ярлык");
}

TEST(ProtocolContent, SectionsLeftOutAreNotComputed) {
  LoggerExport loaded = reportExport();
  ReportOptions o = wholeWindow();
  o.minBinMinutes = "";
  o.sampleStep = "0";
  o.showHistogram = false;
  o.showGraph = false;
  const ProtocolContent content = protocolContent(loaded, o, report::kExcelGraph);
  EXPECT_FALSE(content.histogram);
  EXPECT_FALSE(content.graph);
  EXPECT_EQ(content.excursions.intervals.size(), 2u);
  // The conclusion is printed whatever is shown, over every reading of the
  // window: one it cannot read stops the run even without the graph.
  loaded.sampleLines.push_back(" 01.12.2026 10:30 -  3x.0");
  EXPECT_THROW(protocolContent(loaded, o, report::kExcelGraph), text::ConversionError);
}

// A run stops at the first section, in print order, that cannot be computed,
// with that section's message, whatever fails below it.
TEST(ProtocolContent, TheFirstSectionThatFailsGivesTheError) {
  const std::string brokenExcursion =
      "   Верх   с   01.12.2026 10:00   по   01.12.2026 10:30   no duration";
  const std::string brokenSample = " 01.12.2026 10:10 -  3x.0";
  struct Case {
    bool excursion, histogram, graph;
    std::string message;
  };
  for (const Case& c : {
           Case{true, true, true, "Выходы за пределы: '' is not a valid integer value"},
           Case{false, true, true, ""},  // the histogram's refusal of an empty minimum
           Case{false, false, true, "'3x,0' is not a valid floating point value"},
       }) {
    LoggerExport loaded = reportExport();
    ReportOptions o = wholeWindow();
    if (c.excursion) loaded.excursionLines = {brokenExcursion};
    if (c.histogram) o.minBinMinutes = "";
    if (c.graph) loaded.sampleLines[2] = brokenSample;
    std::string message;
    try {
      protocolContent(loaded, o, report::kOpenOfficeGraph);
    } catch (const std::exception& e) {
      message = e.what();
    }
    ASSERT_FALSE(message.empty()) << c.excursion << c.histogram << c.graph;
    if (!c.message.empty()) {
      EXPECT_EQ(message, c.message);
    } else {
      // The same message the histogram gives when it is computed alone.
      EXPECT_THROW(histogramContent(loaded, o), std::exception);
      try {
        histogramContent(loaded, o);
      } catch (const std::exception& e) {
        EXPECT_EQ(message, e.what());
      }
    }
  }
}

// The excursion log and histogram cover the whole mission, the readings only
// what the logger's memory holds; the sections say so only when they differ.
TEST(ProtocolContent, SectionsStateTheirPeriodsWhenTheMissionOutlastsTheReadings) {
  using Ends = std::optional<std::array<std::string, 2>>;
  const Ends held{{"01.12.2026 08:00", "15.12.2026 13:10"}};
  const std::string longExcursion =
      "   Нижн   с   20.08.2026 06:30   по   28.11.2026 06:30                       "
      "00100 сут. 00 ч. 00 мин.";
  struct Case {
    const char* name;
    std::vector<std::string> status;  // replaced when not empty
    std::vector<std::string> excursions;
    Ends mission;
  };
  const Case cases[] = {
      {"the readings hold the whole mission", {}, {}, held},
      {"registration began before the first reading held",
       {"Начало регистрации: 10.08.2026 12:00:00"},
       {},
       Ends{{"10.08.2026 12:00", "15.12.2026 13:10"}}},
      {"an excursion before the first reading held",
       {},
       {longExcursion},
       Ends{{"20.08.2026 06:30", "15.12.2026 13:10"}}},
      {"nothing tells the mission", {"Состояние: миссия завершена"}, {"-"}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoggerExport loaded = readLoggerExport(KORVALD_SOURCE_ROOT "/examples/sample-export.txt");
    if (!c.status.empty()) loaded.statusLines = c.status;
    if (!c.excursions.empty()) loaded.excursionLines = c.excursions;
    if (c.excursions == std::vector<std::string>{"-"}) loaded.excursionLines.clear();
    const PeriodsContent periods = periodsContent(loaded);
    EXPECT_EQ(periods.readings, held);
    EXPECT_EQ(periods.mission, c.mission);
    const bool differ = c.mission && c.mission != held;
    EXPECT_EQ(periods.missionText.has_value(), differ);
    EXPECT_EQ(periods.readingsText.has_value(), differ);
    if (differ) {
      EXPECT_EQ(periods.missionText,
                "Период: вся миссия, " + (*c.mission)[0] + " – 15.12.2026 13:10");
      EXPECT_EQ(periods.readingsText,
                "Период: показания в памяти, 01.12.2026 08:00 – 15.12.2026 13:10");
    }
    // Each section carries its own line.
    ReportOptions o = wholeWindow();
    EXPECT_EQ(excursionContent(loaded, o).periodText, periods.missionText);
    EXPECT_EQ(histogramContent(loaded, o).periodText, periods.missionText);
  }
}

std::string conversionMessage(const std::string& histogramRow) {
  try {
    report::binMinutesForFilter(histogramRow);
  } catch (const text::ConversionError& e) {
    return e.what();
  }
  return "read";
}

// The sample table prints the logger's decimals (three for the 0,125 °C
// models, one for the 0,5 °C ones), two for the mean kinetic temperature,
// with a decimal comma, and its dates as dd.mm.yy hh:mm whatever the export
// wrote; both generators print the same texts.
TEST(ProtocolContent, TheTablePrintsTheLoggersDecimalsWithACommaAndDotDates) {
  LoggerExport fine = reportExport();  // a DS1921Z, T = 2t - 1
  LoggerExport coarse = fine;
  coarse.deviceRange = "(-40°С - +85°С)";
  LoggerExport unknown = fine;
  unknown.deviceRange.clear();
  ReportOptions mkt = wholeWindow();
  mkt.showMkt = true;
  const LoggerExport slashes = readLoggerExport(KORVALD_TEST_DATA "/golden-slash-dates.txt");
  ReportOptions slashWindow = wholeWindow();
  slashWindow.coefA = "1";
  slashWindow.windowStartDate = "31/03/2026";
  slashWindow.windowStartHour = "23";
  slashWindow.windowStartMinute = "30";
  slashWindow.windowEndDate = "01/04/2026";
  slashWindow.windowEndHour = "00";
  slashWindow.windowEndMinute = "30";
  slashWindow.coefB = "0,1";
  struct Case {
    const char* name;
    const LoggerExport& loaded;
    ReportOptions options;
    size_t row;
    PrintedRow printed;
  };
  const Case cases[] = {
      {"0,125 °C model", fine, wholeWindow(), 4, {"01.12.26 10:30", "-4,000"}},
      {"0,5 °C model", coarse, wholeWindow(), 1, {"01.12.26 10:00", "9,0"}},
      {"model unknown", unknown, wholeWindow(), 2, {"01.12.26 10:10", "10,000"}},
      {"mean kinetic temperature", fine, mkt, 0, {"01.12.26 09:50", "5,00"}},
      {"dates with slashes, a reading of all its digits",
       slashes,
       slashWindow,
       4,
       {"01.04.26 00:00", "12,2"}},
  };
  for (const Case& c : cases) {
    for (const report::GraphForm& form : {report::kOpenOfficeGraph, report::kExcelGraph}) {
      const GraphContent graph = graphContent(c.loaded, c.options, form);
      ASSERT_GT(graph.series.tableSize(), c.row) << c.name;
      const PrintedRow row = graph.printedRow(c.row);
      EXPECT_EQ(row.timeText, c.printed.timeText) << c.name;
      EXPECT_EQ(row.valueText, c.printed.valueText) << c.name;
    }
  }
  // An excursion the export dates with "/" is charted and listed with dots.
  std::vector<std::string> lines = text::readCp1251Lines(KORVALD_TEST_DATA "/report-export.txt");
  for (std::string& line : lines) {
    if (!line.starts_with("   Нижн")) continue;
    for (size_t at = line.find("02.12.2026"); at != std::string::npos; at = line.find("02.12.2026"))
      line.replace(at, 10, "02/12/2026");
  }
  const ExcursionContent slashed = excursionContent(parseLoggerExport(lines), wholeWindow());
  ASSERT_EQ(slashed.intervals.size(), 2u);
  EXPECT_EQ(slashed.intervals[1].startText, "02.12.2026 04:00");
  EXPECT_EQ(slashed.rowTexts[1][0], "02.12.26 04:00");

  EXPECT_EQ(localDecimalFormat(1), "0,0");
  EXPECT_EQ(localDecimalFormat(3), "0,000");
  EXPECT_EQ(printedNumber(57.5249, 2), "57,52");
}

// A line of the export that cannot be read names its section and its line in
// the file; an option that is no number names no line.
TEST(ProtocolContent, AnUnreadableLineNamesItsSectionAndItsLineOfTheExport) {
  const std::string header = "   Карман температур, °C       Отсчёты    Время";
  const std::string brokenExcursion =
      "   Верх   с   01.12.2026 10:00   по   01.12.2026 10:30   no duration";
  auto exportWithLine = [](size_t before, const std::string& line) {
    std::vector<std::string> lines = text::readCp1251Lines(KORVALD_TEST_DATA "/report-export.txt");
    lines.insert(lines.begin() + static_cast<long>(before), line);
    return parseLoggerExport(lines);
  };
  struct Case {
    const char* name;
    LoggerExport loaded;
    std::string minBinMinutes;
    std::string message;
  };
  const Case cases[] = {
      {"repeated histogram header", exportWithLine(12, header), "1",
       "Гистограмма, строка 13 выгрузки: " + conversionMessage(header)},
      {"excursion without duration", exportWithLine(7, brokenExcursion), "1",
       "Выходы за пределы, строка 8 выгрузки: '' is not a valid integer value"},
      {"minimum no number", reportExport(), "x", "'x' is not a valid integer value"},
  };
  for (const Case& c : cases) {
    ReportOptions o = wholeWindow();
    o.minBinMinutes = c.minBinMinutes;
    try {
      protocolContent(c.loaded, o, report::kExcelGraph);
      ADD_FAILURE() << c.name << ": computed";
    } catch (const text::ConversionError& e) {
      EXPECT_EQ(e.what(), c.message) << c.name;
    }
  }
}

}  // namespace
}  // namespace korvald::protocol
