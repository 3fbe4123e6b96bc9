/*
 * Feeds parseLoggerExport lists of lines already split, so each rule of sorting them can be traced
 * without files. Headings switch the current section, and a section keeps only lines that pass its
 * filter: a length over a threshold counted in characters, or, for the histogram, a count column
 * that is not a lone zero. Sample lines give distinct dates by their first 11 characters, along
 * with the first and last hour and minute. Device, bound and coefficient lines are recognised
 * anywhere and are split into their fields by fixed markers.
 */
#include <gtest/gtest.h>

#include "export/ExportReader.h"

namespace korvald {
namespace {

using Lines = std::vector<std::string>;

// Blank lines are never kept; "short line" fails the excursion length and "  x" the sample length.
TEST(ExportReader, SortsLinesIntoSectionsByTheirHeadings) {
  const LoggerExport e = parseLoggerExport({
      "Данные считаны: 15.12.2026 16:05",
      "",
      "Интервал: 10 мин.",
      "Ярлык",
      "Рейс 12",
      "",
      "Паллета 3",
      "Выходы за пределы",
      "   Верх   с   02.12.2026 09:00   по   02.12.2026 09:30        00 сут. 00 ч. 30 мин.",
      "   short line",
      "Гистограмма температуры",
      "    2.000°C -    4.000°C       12 00000 сут.02 ч.00 мин.",
      "Значения температуры",
      " 01.12.2026 08:00 -   5.0",
      "  x",
  });
  // A heading that ends the status block is the block's last line.
  EXPECT_EQ(e.statusLines,
            (Lines{"Данные считаны: 15.12.2026 16:05", "Интервал: 10 мин.", "Ярлык"}));
  EXPECT_EQ(e.labelLines, (Lines{"Рейс 12", "Паллета 3", "Выходы за пределы"}));
  EXPECT_EQ(e.excursionLines.size(), 1u);
  EXPECT_EQ(e.histogramRows, Lines{"    2.000°C -    4.000°C       12 00000 сут.02 ч.00 мин."});
  EXPECT_EQ(e.sampleLines, Lines{" 01.12.2026 08:00 -   5.0"});
}

TEST(ExportReader, LengthThresholdsOfExcursionAndSampleLines) {
  const std::string fifty(50, 'x');
  const LoggerExport e = parseLoggerExport(
      {"Выходы за пределы", fifty, fifty + "y", "Значения температуры", "123456", "1234567"});
  EXPECT_EQ(e.excursionLines, Lines{fifty + "y"});
  EXPECT_EQ(e.sampleLines, Lines{"1234567"});
}

// Six "ж" are 12 bytes but 6 characters, so they are dropped like "12345ж"; 25 "ж" plus 25 "x" are
// 75 bytes yet exactly 50 characters.
TEST(ExportReader, LengthThresholdsCountCharactersNotBytes) {
  auto times = [](std::string_view s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
  };
  // Two-byte letters: 6 of them fill 12 bytes, yet stay at the limit.
  const std::string six = times("ж", 6), seven = times("ж", 7);
  // Three-byte characters: 8 of them take 24 bytes and are still more than 6.
  const std::string threeByte = times("€", 8);
  const std::string fifty = times("ж", 25) + times("x", 25), fiftyOne = fifty + "ж";
  const LoggerExport e =
      parseLoggerExport({"Выходы за пределы", fifty, fiftyOne, "Значения температуры", six, seven,
                         threeByte, "12345ж", "123456ж"});
  EXPECT_EQ(e.excursionLines, Lines{fiftyOne});
  EXPECT_EQ(e.sampleLines, (Lines{seven, threeByte, "123456ж"}));
}

// The count column starts after 26 leading characters; only a lone 0 among blanks or hyphens drops
// the line, while "00", "5", an empty column or a line too short to reach the column are kept.
TEST(ExportReader, HistogramCountColumnDecidesWhetherALineIsARow) {
  struct Case {
    std::string line;
    bool kept;
  };
  const std::string lead(26, ' ');
  for (const Case& c : {
           Case{lead + "       0 00000 сут.00 ч.00 мин.", false},    // lone zero in blanks
           Case{lead + "---0----", false},                           // lone zero in hyphens
           Case{lead + "      00 00000 сут.00 ч.00 мин.", true},     // two zeros
           Case{lead + "       5", true}, Case{"short line", true},  // shorter than 27
           Case{lead, true},                                         // empty column
       })
    EXPECT_EQ(isHistogramRow(c.line), c.kept) << c.line;
}

TEST(ExportReader, DistinctDatesIgnoreBlanksAndKeepFirstAppearance) {
  const LoggerExport e = parseLoggerExport(
      {"Значения температуры", " 02.12.2026 23:50 -   5.0", "02.12.2026  23:55 -   5.0",
       " 03.12.2026 00:05 -   5.5", " 02.12.2026 00:15 -   5.5"});
  EXPECT_EQ(e.sampleDates, (Lines{"02.12.2026", "03.12.2026"}));
  EXPECT_EQ(e.firstSampleDate, "02.12.2026");
  // The fourth line repeats the first date, so the last distinct date stays the second one, while
  // the last hour and minute come from that fourth line.
  EXPECT_EQ(e.lastSampleDate, "03.12.2026");
  EXPECT_EQ(e.firstSampleHour, "23");
  EXPECT_EQ(e.firstSampleMinute, "50");
  EXPECT_EQ(e.lastSampleHour, "00");
  EXPECT_EQ(e.lastSampleMinute, "15");
}

TEST(ExportReader, DatesThatDifferOnlyInAnEleventhMultiByteCharacterStayApart) {
  // "г" and "д" share their first byte: the first 11 bytes of both lines are equal.
  const LoggerExport e = parseLoggerExport(
      {"Значения температуры", "01.12.2026г 08:00 -   5.0", "01.12.2026д 08:10 -   5.0",
       "01.12.2026д 08:20 -   5.0", "01.12.2026г 08:30 -   5.0"});
  EXPECT_EQ(e.sampleDates, (Lines{"01.12.2026г", "01.12.2026д"}));
  EXPECT_EQ(e.lastSampleDate, "01.12.2026д");
}

TEST(ExportReader, WithoutSamplesTheTimesStayAtTheirStart) {
  // The blank line is no sample, so the hours keep "0" and the minutes "00".
  const LoggerExport e = parseLoggerExport({"Значения температуры", ""});
  EXPECT_TRUE(e.sampleDates.empty());
  EXPECT_EQ(e.firstSampleDate, "");
  EXPECT_EQ(e.firstSampleHour, "0");
  EXPECT_EQ(e.firstSampleMinute, "00");
  EXPECT_EQ(e.lastSampleHour, "0");
  EXPECT_EQ(e.lastSampleMinute, "00");
}

// The first coefficient runs up to the semicolon; the second has its blanks removed and its last
// character cut, so "- 0,5X" gives "-0,5" and "-1;" gives "-1".
TEST(ExportReader, CoefficientsEndBeforeTheSemicolonAndDropTheLastCharacter) {
  struct Case {
    const char* line;
    const char* a;
    const char* b;
  };
  for (const Case& c :
       {Case{"Коэффициенты: Мультипликативный: 1,0; Аддитивный: 0,5.", "1,0", "0,5"},
        Case{"Коэффициенты: Мультипликативный: 1 ,0 2; Аддитивный: - 0,5X", "1,02", "-0,5"},
        Case{"Коэффициенты: Мультипликативный: 2; Аддитивный:-1;", "2", "-1"}}) {
    const LoggerExport e = parseLoggerExport({c.line});
    EXPECT_EQ(e.coefficientA, c.a) << c.line;
    EXPECT_EQ(e.coefficientB, c.b) << c.line;
    EXPECT_TRUE(e.hasCoefficients);
  }
  // The heading word alone, without its parts, sets no coefficients.
  EXPECT_FALSE(parseLoggerExport({"Коэффициенты"}).hasCoefficients);
}

// The number is the text before "°" with blanks trimmed, in either wording.
TEST(ExportReader, BoundLinesInBothWordings) {
  const LoggerExport a = parseLoggerExport(
      {"Верхняя температурная граница: 8 °C", "Нижняя температурная граница: -2,5°C"});
  EXPECT_EQ(a.upperBoundText, "8");
  EXPECT_EQ(a.lowerBoundText, "-2,5");
  const LoggerExport b = parseLoggerExport(
      {"Верхний температурный предел: 25°C (alarm)", "Нижний  температурный предел: 15 °C"});
  EXPECT_EQ(b.upperBoundText, "25");
  EXPECT_EQ(b.lowerBoundText, "15");
  EXPECT_TRUE(b.hasUpperBound && b.hasLowerBound);
  // One blank after "Нижний" is not the lower-bound line.
  EXPECT_FALSE(parseLoggerExport({"Нижний температурный предел: 15°C"}).hasLowerBound);
}

// The serial ends at a double blank, or else is the 16 characters after the prefix; the range
// follows from the model's suffix, tested in order so a later match replaces an earlier one.
TEST(ExportReader, DeviceLineGivesSerialModelAndRange) {
  struct Case {
    const char* line;
    const char* serial;
    const char* model;
    const char* range;
  };
  for (const Case& c : {
           Case{"Устройство - 5C000000A1B2C321  DS1921L-F52: КАЛИНОР", "5C000000A1B2C321",
                "DS1921L-F52", "(-20°С - +85°С)"},
           // no double blank: the 16 characters after "Устройство - "
           Case{"Устройство - 0123456789ABCDEFGH DS1921H-F5: x", "0123456789ABCDEF", "DS1921H-F5",
                "(+15°С - +46°С)"},
           // the later test wins: G and L-F51 give the L-F51 range
           Case{"Устройство - 77  DS1921G-L-F51: y", "77", "DS1921G-L-F51", "(-10°С - +85°С)"},
           Case{"Устройство - 77  DS1921Z: y", "77", "DS1921Z", "(-5°С - +26°С)"},
           // without "DS1921" the model is the line up to and including its first ":"
           Case{"Устройство - 77  XYZ: y", "77", "Устройство - 77  XYZ:", "(-5°С - +26°С)"},
           // no ":" at all: the rest of the line
           Case{"Устройство - 77  DS1921 plain", "77", "DS1921 plain", ""},
       }) {
    const LoggerExport e = parseLoggerExport({c.line});
    EXPECT_EQ(e.deviceLine, c.line);
    EXPECT_EQ(e.deviceSerial, c.serial) << c.line;
    EXPECT_EQ(e.deviceModel, c.model) << c.line;
    EXPECT_EQ(e.deviceRange, c.range) << c.line;
  }
}

// A leading "+" is dropped and a "-" kept; an empty range gives empty ends.
TEST(ExportReader, RangeEndsForTheRangeBoxes) {
  struct Case {
    const char* range;
    const char* from;
    const char* to;
  };
  for (const Case& c : {Case{"(-40°С - +85°С)", "-40", "85"}, Case{"(+15°С - +46°С)", "15", "46"},
                        Case{"(-20°С - +85°С)", "-20", "85"}, Case{"(-5°С - +26°С)", "-5", "26"},
                        Case{"", "", ""}}) {
    const RangeEnds ends = deviceRangeEnds(c.range);
    EXPECT_EQ(ends.from, c.from) << c.range;
    EXPECT_EQ(ends.to, c.to) << c.range;
  }
}

// A bound line and a device line inside the label section are parsed for their fields and also
// counted as labels.
TEST(ExportReader, RecognisedLinesAreCollectedByTheCurrentSectionToo) {
  const LoggerExport e = parseLoggerExport(
      {"Ярлык", "Верхняя температурная граница: 8°C", "Устройство - 1  DS1921G:"});
  EXPECT_EQ(e.upperBoundText, "8");
  EXPECT_EQ(e.labelLines.size(), 2u);
}

}  // namespace
}  // namespace korvald
