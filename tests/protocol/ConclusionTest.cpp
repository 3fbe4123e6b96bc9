// The conclusion block, the sign-off lines and the source line: the lines a
// signer reads, against values worked out by hand for a four-reading export.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "protocol/Conclusion.h"
#include "protocol/ProtocolContent.h"

namespace korvald::protocol {
namespace {

// Builds an excursion log entry with a fixed date and spacing; minutes are printed with %02d, so
// 10 gives "00 сут. 00 ч. 10 мин.".
std::string excursionLine(const char* kind, const char* start, const char* end, int minutes) {
  char duration[64];
  std::snprintf(duration, sizeof duration, "00 сут. 00 ч. %02d мин.", minutes);
  return std::string("   ") + kind + "   с   01.12.2026 " + start + "   по   01.12.2026 " + end +
         "                       " + duration;
}

// Readings every 10 minutes from 10:00, bounds 2 and 8 °C, a logger that
// reads to 0,5 °C.
LoggerExport fourReadings(const std::vector<const char*>& temperatures,
                          std::vector<std::string> excursions) {
  // The times are picked by position, so at most four temperatures can be passed.
  LoggerExport loaded;
  loaded.sourcePath = "/data/in/logger-17.txt";
  loaded.sha256 = std::string(64, 'a');
  loaded.deviceSerial = "5C000000A1B2C321";
  loaded.deviceRange = "(-40°С - +85°С)";
  // The bound texts are kept as written; the expected lines print them as "8" and "2,0", with a
  // comma.
  loaded.upperBoundText = "8";
  loaded.lowerBoundText = "2.0";
  const char* times[] = {"10:00", "10:10", "10:20", "10:30"};
  for (size_t i = 0; i < temperatures.size(); ++i)
    loaded.sampleLines.push_back(std::string(" 01.12.2026 ") + times[i] + " -   " +
                                 temperatures[i]);
  loaded.excursionLines = std::move(excursions);
  return loaded;
}

// The window runs from 10:00 to 10:30 on the readings' date, so all four readings fall inside it;
// a and b are the correction coefficients as text.
ReportOptions wholeWindow(const char* a, const char* b) {
  ReportOptions o;
  o.coefA = a;
  o.coefB = b;
  o.windowStartDate = o.windowEndDate = "01.12.2026";
  o.windowStartHour = o.windowEndHour = "10";
  o.windowStartMinute = "00";
  o.windowEndMinute = "30";
  return o;
}

// An empty lines vector means that only the verdict line is checked.
struct Case {
  const char* name;
  std::vector<const char*> temperatures;
  std::vector<std::string> excursions;
  const char* a;
  const char* b;
  std::vector<std::string> lines;
  bool within;
};

// The MKT by hand: ΔH/R is 10000 K for the default ΔH, so
// MKT = 10000 / −ln(mean of e^(−10000/(T + 273,15))) − 273,15.
TEST(Conclusion, LinesOfTheReadingsAndTheExcursionsAsRecorded) {
  const std::string upper = excursionLine("Верх", "10:10", "10:20", 10);
  const std::string lower = excursionLine("Нижн", "10:30", "10:40", 10);
  // Worked values: 5, 6, 7 and 4 average 5,50, and 5, 9, 6 and 4 average 6,00. With a = 1,02 and b
  // = −0,3 the extremes 0,72 and 8,88 print with one decimal as 0,7 and 8,9. The durations add up
  // per log entry, so two 10-minute excursions total 20 minutes.
  const std::vector<Case> cases = {
      {"no excursion",
       {"5.0", "6.0", "7.0", "4.0"},
       {},
       "1",
       "0",
       {"Показания: с 01.12.2026 10:00 по 01.12.2026 10:30, 4 отсчёта через 10 мин.",
        "Минимум 4,0 °C (01.12.2026 10:30), максимум 7,0 °C (01.12.2026 10:20), среднее 5,50 °C",
        "Средняя кинетическая температура (СКТ): 5,58 °C; ΔH = 83,145 кДж/моль; 4 отсчёта; "
        "без поправки",
        "Выше верхней границы 8 °C: 0 сут. 00 ч. 00 мин.; ниже нижней границы 2,0 °C: 0 сут. 00 "
        "ч. 00 мин.",
        "Температура в заданных границах."},
       true},
      {"upper only",
       {"5.0", "9.0", "6.0", "4.0"},
       {upper},
       "1,0",
       "0",
       {"Показания: с 01.12.2026 10:00 по 01.12.2026 10:30, 4 отсчёта через 10 мин.",
        "Минимум 4,0 °C (01.12.2026 10:30), максимум 9,0 °C (01.12.2026 10:10), среднее 6,00 °C",
        "Средняя кинетическая температура (СКТ): 6,22 °C; ΔH = 83,145 кДж/моль; 4 отсчёта; "
        "без поправки",
        "Выше верхней границы 8 °C: 0 сут. 00 ч. 10 мин.; ниже нижней границы 2,0 °C: 0 сут. 00 "
        "ч. 00 мин.",
        "Зафиксированы выходы за границы: 1, всего 0 сут. 00 ч. 10 мин."},
       false},
      {"both, corrected",
       {"5.0", "9.0", "6.0", "1.0"},
       {upper, lower},
       "1,02",
       "-0.3",
       // 4,8; 8,88; 5,82; 0,72: their mean is 5,055.
       {"Показания: с 01.12.2026 10:00 по 01.12.2026 10:30, 4 отсчёта через 10 мин.",
        "Минимум 0,7 °C (01.12.2026 10:30), максимум 8,9 °C (01.12.2026 10:10), среднее 5,06 °C",
        "Средняя кинетическая температура (СКТ): 5,55 °C; ΔH = 83,145 кДж/моль; 4 отсчёта; "
        "с поправкой a = 1,02, b = −0,3",
        "Выше верхней границы 8 °C: 0 сут. 00 ч. 10 мин.; ниже нижней границы 2,0 °C: 0 сут. 00 "
        "ч. 10 мин.",
        "Зафиксированы выходы за границы: 2, всего 0 сут. 00 ч. 20 мин."},
       false},
      // The log says nothing, the readings do: the verdict goes by them.
      {"a reading beyond a bound the log misses",
       {"5.0", "9.0", "6.0", "4.0"},
       {},
       "1",
       "0",
       {},
       false},
  };
  // Each case is checked through conclusionContent and again through the conclusion that
  // protocolContent builds, and both must give the same lines.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LoggerExport loaded = fourReadings(c.temperatures, c.excursions);
    ReportOptions options = wholeWindow(c.a, c.b);
    const ConclusionContent content = conclusionContent(loaded, options, report::kExcelGraph);
    // The 9 °C reading is above the bound of 8 while the log is empty, so only the verdict line
    // that reports this mismatch is checked.
    if (c.lines.empty()) {
      EXPECT_EQ(content.lines.back(),
                "Зафиксированы выходы за границы: показания за границами, в журнале выходов их "
                "нет.");
    } else {
      EXPECT_EQ(content.lines, c.lines);
    }
    EXPECT_EQ(content.withinBounds, c.within);
    // What the protocol shows does not move a figure: the running MKT of the
    // graph, its step and its sections switched off alike.
    options.showMkt = !options.showMkt;
    options.sampleStep = "3";
    options.showGraph = false;
    EXPECT_EQ(conclusionContent(loaded, options, report::kOpenOfficeGraph).lines, content.lines);
    EXPECT_EQ(protocolContent(loaded, options, report::kExcelGraph).conclusion.lines,
              content.lines);
  }
}

// With no readings, the readings, extremes and MKT lines give way to a single line, but the log's
// 70-minute excursion still shows as 0 сут. 01 ч. 10 мин. and counts in the verdict.
TEST(Conclusion, AnExportWithoutReadingsSaysSoAndKeepsItsLog) {
  const LoggerExport loaded = fourReadings({}, {excursionLine("Верх", "10:10", "11:20", 70)});
  const ConclusionContent content =
      conclusionContent(loaded, wholeWindow("1", "0"), report::kExcelGraph);
  EXPECT_EQ(content.lines,
            (std::vector<std::string>{
                "Показаний в интервале графика нет.",
                "Выше верхней границы 8 °C: 0 сут. 01 ч. 10 мин.; ниже нижней границы 2,0 °C: 0 "
                "сут. 00 ч. 00 мин.",
                "Зафиксированы выходы за границы: 1, всего 0 сут. 01 ч. 10 мин."}));
}

// The coefficient "x" must make conclusionContent and graphContent both throw, and with the same
// message.
TEST(Conclusion, ACoefficientThatIsNoNumberStopsItWithTheGraphsMessage) {
  const LoggerExport loaded = fourReadings({"5.0"}, {});
  auto messageOf = [](auto compute) -> std::string {
    try {
      compute();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "no error";
  };
  const ReportOptions options = wholeWindow("x", "0");
  const std::string conclusion =
      messageOf([&] { conclusionContent(loaded, options, report::kExcelGraph); });
  EXPECT_NE(conclusion, "no error");
  EXPECT_EQ(conclusion, messageOf([&] { graphContent(loaded, options, report::kExcelGraph); }));
}

// Russian plural forms: 1 and 21 take отсчёт, 4 and 104 take отсчёта, and 5, 11, 12, 114 and 2048
// take отсчётов; 11, 12 and 114 check the teens, which break the last-digit rule.
TEST(Conclusion, CountsOfReadingsInTheirGrammaticalNumber) {
  const std::pair<long, const char*> cases[] = {
      {1, "1 отсчёт"},      {4, "4 отсчёта"},      {5, "5 отсчётов"},
      {11, "11 отсчётов"},  {12, "12 отсчётов"},   {21, "21 отсчёт"},
      {104, "104 отсчёта"}, {114, "114 отсчётов"}, {2048, "2048 отсчётов"}};
  for (const auto& [count, text] : cases) EXPECT_EQ(readingsText(count), text);
}

// 2810 minutes = 1·1440 + 22·60 + 50; hours and minutes are padded to two digits, days are not.
TEST(Conclusion, DurationsCountDaysHoursAndMinutes) {
  EXPECT_EQ(durationText(0), "0 сут. 00 ч. 00 мин.");
  EXPECT_EQ(durationText(2810), "1 сут. 22 ч. 50 мин.");
  EXPECT_EQ(durationText(14 * 1440 + 59), "14 сут. 00 ч. 59 мин.");
}

// Without a written time the line ends at the version. With one, the ISO time is printed as
// day.month.year time with its offset as UTC±hh:mm, and a string that is not such a time is
// printed as it is.
TEST(Conclusion, SourceLineNamesTheRecordsValues) {
  ProtocolRecord record;
  record.exportName = "sample-export.txt";
  record.exportSha256 = std::string(64, 'f');
  record.version = "0.1.0";
  EXPECT_EQ(sourceLine(record),
            "Источник: sample-export.txt; SHA-256 " + std::string(64, 'f') + "; Korvald 0.1.0");
  record.written = "2026-12-15T13:20:05+03:00";
  EXPECT_EQ(sourceLine(record), "Источник: sample-export.txt; SHA-256 " + std::string(64, 'f') +
                                    "; Korvald 0.1.0; составлен 15.12.2026 13:20:05 (UTC+03:00)");
  EXPECT_EQ(printedWrittenTime("2026-01-02T03:04:05-05:30"), "02.01.2026 03:04:05 (UTC-05:30)");
  EXPECT_EQ(printedWrittenTime("yesterday"), "yesterday");

  // Read back from the printed line, as a check of a PDF copy does.
  const std::optional<RecordedSource> back = printedSource("  " + sourceLine(record) + " \n");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->exportName, "sample-export.txt");
  EXPECT_EQ(back->version, "0.1.0");
  EXPECT_EQ(back->written, "2026-12-15T13:20:05+03:00");
  record.written = "2026-01-02T03:04:05-05:30";
  EXPECT_EQ(printedSource(sourceLine(record))->written, record.written);
  EXPECT_FALSE(printedSource("Решение: □ годен  □ не годен"));

  // unwrittenRecord takes the export's file name without its folder, its hash and the build's
  // version, and leaves the written time empty.
  const ProtocolRecord unwritten = unwrittenRecord(fourReadings({"5.0"}, {}));
  EXPECT_EQ(unwritten.exportName, "logger-17.txt");
  EXPECT_EQ(unwritten.exportSha256, std::string(64, 'a'));
  EXPECT_EQ(unwritten.version, KORVALD_VERSION);
  EXPECT_EQ(unwritten.written, "");
}

TEST(Conclusion, SignOffLines) {
  EXPECT_EQ(signOffLines(),
            (std::vector<std::string>{"Протокол составил: ____________ (ФИО, подпись, дата)",
                                      "Проверил: ____________ (ФИО, подпись, дата)",
                                      "Решение: □ годен  □ не годен"}));
}

}  // namespace
}  // namespace korvald::protocol
