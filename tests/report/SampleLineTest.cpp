#include <gtest/gtest.h>

#include <string>

#include "report/SampleLine.h"
#include "report/SampleTime.h"
#include "text/Cut.h"

namespace korvald::report {
namespace {

void expectPlainFields(const std::string& line) {
  const SampleLine sample(line);
  const PlainSampleFields plain = plainSampleFields(line);
  EXPECT_EQ(sample.timeText(), plain.timeText) << line;
  EXPECT_EQ(sample.temperature(), plain.temperature) << line;
  EXPECT_EQ(sample.tableValue(), plain.tableValue) << line;
  EXPECT_EQ(sample.beforeHyphen(), plain.beforeHyphen) << line;
  if (sample.timesAgree()) {
    EXPECT_EQ(plain.beforeHyphen, " " + std::string(plain.timeText)) << line;
  }
}

// Every field taken by byte must be the one cut by characters, and unusual
// lines must still be cut by characters.
TEST(SampleLine, FieldsAreTheCharacterCutsOfEveryKindOfLine) {
  for (std::string line : {
           " 01.12.2026 09:00 -  20.5",          // the usual line, shorter than position 27
           " 01.12.2026 09:00 -    -20.125 °C",  // a letter after position 27
           " 01.12.2026 09:00 -Ж 20.5",          // a letter right after the hyphen
           "Ж01.12.2026 09:00 -  20.5",          // a letter in position 1
           " 01-12-2026 09:00 -  20.5",          // a hyphen before position 19
           " 01/12/2026 09:00 -  20.5",          // the other date separator
           " 01.12.2026 9:00 -  20.5",           // the hyphen at position 18
           " 01.12.2026 09:00    20.5",          // no hyphen at all
           " 01.12.2026 09:00 -",                // nothing after the hyphen
           "-",
           "",
           " 01.12",
       }) {
    expectPlainFields(line);
    // The plain cuts are the export's positions, written out once more.
    const size_t hyphen = line.find('-');
    const std::string_view afterHyphen = hyphen == std::string::npos
                                             ? std::string_view(line)
                                             : std::string_view(line).substr(hyphen + 1);
    const PlainSampleFields plain = plainSampleFields(line);
    EXPECT_EQ(plain.timeText, text::cut(line, 2, 17)) << line;
    EXPECT_EQ(shortTableTimeText(line), shortDateTimeText(text::cut(line, 2, 16))) << line;
    EXPECT_EQ(plain.temperature, text::cut(line, 20, 8)) << line;
    EXPECT_EQ(plain.tableValue, text::cut(afterHyphen, 1, 6)) << line;
    EXPECT_EQ(plain.beforeHyphen,
              hyphen == std::string::npos ? std::string() : line.substr(0, hyphen))
        << line;
  }
}

// The byte path against the plain cuts for a usual line with a hyphen, a
// two-byte letter or a blank put in at every position, and cut at every length.
TEST(SampleLine, TheBytePathAgreesWithThePlainCutsAtEveryPosition) {
  const std::string usual = " 01.12.2026 09:00 -  20.5 -3.25";
  for (size_t at = 0; at <= usual.size(); ++at) {
    for (const std::string put : {"-", "Ж", " ", "°C"}) {
      std::string changed = usual;
      changed.insert(at, put);
      expectPlainFields(changed);
      std::string replaced = usual;
      if (at < usual.size()) replaced.replace(at, 1, put);
      expectPlainFields(replaced);
    }
    expectPlainFields(usual.substr(0, at));
  }
}

TEST(SampleLine, TimesAgreeOnlyForTheUsualLayout) {
  EXPECT_TRUE(SampleLine(" 01.12.2026 09:00 -  20.5").timesAgree());
  EXPECT_FALSE(SampleLine("Ж01.12.2026 09:00 -  20.5").timesAgree());
  EXPECT_FALSE(SampleLine("x01.12.2026 09:00 -  20.5").timesAgree());
  EXPECT_FALSE(SampleLine(" 01.12.2026 9:00 -  20.5").timesAgree());
  EXPECT_FALSE(SampleLine(" 01-12.2026 09:00 -  20.5").timesAgree());
}

}  // namespace
}  // namespace korvald::report
