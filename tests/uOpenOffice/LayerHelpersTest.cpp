/*
 * Tests the office layer's helpers without a running office: file name to URL conversion, percent
 * decoding, extension parsing, colour byte order, date serials, settings read from the
 * environment, and the record makers.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "uOpenOffice/FileNames.h"
#include "uOpenOffice/OfficeSettings.h"
#include "uOpenOffice/OpenTypes.h"
#include "uOpenOffice/TOOCalcCells.h"

namespace uoo {
namespace {

TEST(FileNameToURL, EncodesBlanksBackslashesAndNonAsciiLetters) {
  struct Case {
    const char* name;
    const char* url;
  };
  // Backslashes become slashes, and blanks and the reserved #, % and ? are escaped. Non-ASCII
  // letters become percent escapes of their UTF-8 bytes, and ".." is resolved.
  const Case cases[] = {
      {"/tmp/Report dir/p.ods", "file:///tmp/Report%20dir/p.ods"},
      {"/tmp\\Report dir\\p.ods", "file:///tmp/Report%20dir/p.ods"},
      {"/tmp/Отчёт/p.ods", "file:///tmp/%D0%9E%D1%82%D1%87%D1%91%D1%82/p.ods"},
      {"/tmp/a#b%c?.ods", "file:///tmp/a%23b%25c%3F.ods"},
      {"/tmp/x/../y.pdf", "file:///tmp/y.pdf"},
  };
  for (const auto& c : cases) EXPECT_EQ(FileNameToURL(c.name), c.url) << c.name;
}

TEST(FileNameToURL, RelativeNameStartsAtTheCurrentFolder) {
  const std::string url = FileNameToURL("p.ods");
  EXPECT_EQ(url.rfind("file:///", 0), 0u);
  EXPECT_EQ(url.substr(url.size() - 6), "/p.ods");
  // A relative name is made absolute from the current folder, so it must not land at the root.
  EXPECT_NE(url, "file:///p.ods");
}

TEST(DecodePercent, DecodesValidEscapesOnly) {
  EXPECT_EQ(DecodePercent("file:///a%20b/%D0%9E%28x%29.ods"), "file:///a b/О(x).ods");
  // A lone trailing % and a % without two hex digits after it are kept as written.
  EXPECT_EQ(DecodePercent("100%"), "100%");
  EXPECT_EQ(DecodePercent("%zz%4"), "%zz%4");
}

TEST(UpperExtension, TakesTheLastDotAfterTheLastSeparator) {
  EXPECT_EQ(UpperExtension("a.b/p.ods"), ".ODS");
  EXPECT_EQ(UpperExtension("C:\\dir.x\\p"), "");
  EXPECT_EQ(UpperExtension("dir.x/p"), "");
  EXPECT_EQ(UpperExtension("a:b"), "");
  EXPECT_EQ(UpperExtension("p.Pdf"), ".PDF");
  EXPECT_EQ(UpperExtension("протокол.xls"), ".XLS");
  // Only ASCII letters are upper-cased; Cyrillic letters pass through unchanged.
  EXPECT_EQ(UpperAscii("aZ ёж"), "AZ ёж");
}

TEST(SwapColorBytes, ExchangesRedAndBlueAndDropsTheTopByte) {
  EXPECT_EQ(SwapColorBytes(0x0000FF), 0xFF0000);
  EXPECT_EQ(SwapColorBytes(0xFF0000), 0x0000FF);
  EXPECT_EQ(SwapColorBytes(0x00FF00), 0x00FF00);
  // In 0x7F123456 the top byte 7F is dropped and the low byte 56 trades places with 12 around 34,
  // giving 0x563412.
  EXPECT_EQ(SwapColorBytes(0x7F123456), 0x563412);
}

TEST(ToAutomationDate, CountsDaysFromTheEndOf1899) {
  using namespace std::chrono;
  // Fractions of a day count too: noon one day after day 0 is 1 + 0.5 = 1.5.
  EXPECT_DOUBLE_EQ(ToAutomationDate(local_days{year{1899} / December / 31} + 12h), 1.5);
  EXPECT_DOUBLE_EQ(ToAutomationDate(local_days{year{1899} / December / 30}), 0.0);
  EXPECT_DOUBLE_EQ(ToAutomationDate(local_days{year{2026} / December / 14} + 6h), 46370.25);
}

TEST(OfficeSettings, DefaultsAndEnvironment) {
  ::unsetenv("KORVALD_SOFFICE");
  ::unsetenv("KORVALD_OFFICE_PIPE");
  const std::string perUser =
      "korvald_office_" + std::to_string(::getuid()) + "_" + std::to_string(::getpid());
  auto settings = OfficeSettings::FromEnvironment();
  EXPECT_EQ(settings.binary, "/usr/lib/libreoffice/program/soffice");
  // The default pipe name carries both the user id and the process id, so separate users and
  // processes get separate pipes.
  EXPECT_EQ(settings.pipeName, perUser);

  ::setenv("KORVALD_SOFFICE", "/opt/office/soffice", 1);
  ::setenv("KORVALD_OFFICE_PIPE", "mine_1", 1);
  settings = OfficeSettings::FromEnvironment();
  EXPECT_EQ(settings.binary, "/opt/office/soffice");
  EXPECT_EQ(settings.pipeName, "mine_1");

  // A pipe name that could rewrite the office's accept string is not used.
  ::setenv("KORVALD_OFFICE_PIPE", "x;urp;socket,host=0,port=2002", 1);
  EXPECT_EQ(OfficeSettings::FromEnvironment().pipeName, perUser);
  ::unsetenv("KORVALD_SOFFICE");
  ::unsetenv("KORVALD_OFFICE_PIPE");
}

TEST(OfficeSettings, AnswerTimeoutFromTheEnvironmentInWholeSeconds) {
  using namespace std::chrono_literals;
  const struct {
    const char* text;
    std::chrono::milliseconds timeout;
  } cases[] = {
      {"180", 180s}, {"1", 1s},    {"3600", 3600s}, {"0", 30s},   {"-5", 30s},
      {"3601", 30s}, {"1.5", 30s}, {"60s", 30s},    {" 60", 30s}, {"", 30s},
  };
  // Only whole numbers from 1 to 3600 are taken as seconds. Zero, negatives, fractions, units,
  // leading blanks, empty text and values above 3600 all fall back to 30 s.
  for (const auto& c : cases) {
    ::setenv("KORVALD_OFFICE_TIMEOUT", c.text, 1);
    EXPECT_EQ(OfficeSettings::FromEnvironment().answerTimeout, c.timeout) << '"' << c.text << '"';
  }
  ::unsetenv("KORVALD_OFFICE_TIMEOUT");
  EXPECT_EQ(OfficeSettings::FromEnvironment().answerTimeout, 30s);
}

TEST(OpenRecords, MakersFillInArgumentOrder) {
  EXPECT_EQ(MakeOpenRect(1, 2, 3, 4), (TOpenRect{1, 2, 3, 4}));
  EXPECT_EQ(MakeOpenRangeAddress(1, 2, 3, 4, 5), (TOpenRangeAddress{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace uoo
