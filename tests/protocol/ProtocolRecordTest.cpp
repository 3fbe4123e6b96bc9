/*
 * Checks the parts of the metadata record a protocol carries: the written time as local time with
 * its UTC offset, the title, the keywords, the subject, and the full record built from a run's
 * inputs together with its ordered property list. ZoneGuard fixes the process time zone for one
 * case, so the local-time results are known, and restores the zone on scope exit.
 * makeProtocolRecord turns RunInputs, a generator name and a moment into a ProtocolRecord.
 * recordProperties flattens that record into name and value pairs in a fixed order, splits long
 * options text into parts, and adds a window entry when the run narrowed the window.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <fstream>

#include "../support/TempFolder.h"
#include "export/Sha256.h"
#include "protocol/ProtocolRecord.h"
#include "protocol/RunInputs.h"

namespace korvald::protocol {
namespace {

using namespace std::chrono;

// The process's time zone for the length of one test.
class ZoneGuard {
 public:
  // Saves any current TZ before overwriting it, and calls tzset so the C library's local-time
  // functions use the new zone at once.
  explicit ZoneGuard(const char* zone) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  // Puts back the saved TZ, or removes the variable when there was none, so a later test sees the
  // zone it started with; tzset again makes the change take effect.
  ~ZoneGuard() {
    if (saved_)
      ::setenv("TZ", saved_->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }
  // Not copyable, since a copy would restore the saved zone a second time.
  ZoneGuard(const ZoneGuard&) = delete;
  ZoneGuard& operator=(const ZoneGuard&) = delete;

 private:
  // Empty when TZ was unset, which tells the destructor to unset the variable rather than set it.
  std::optional<std::string> saved_;
};

TEST(ProtocolRecord, WrittenTimeIsLocalWithItsOffsetFromUtc) {
  // 2026-12-14 19:05:07 UTC, one fixed instant written out in four zones.
  const system_clock::time_point moment = sys_days{2026y / 12 / 14} + 19h + 5min + 7s;
  // Zones are POSIX TZ strings, whose offset sign is the opposite of the written one. MSK-3 is
  // three hours east, so 19:05:07 becomes 22:05:07+03:00. NST3:30 is three and a half hours west,
  // giving 15:35:07-03:30. ANAT-12 crosses midnight into the 15th.
  struct Case {
    const char* zone;
    const char* written;
  } cases[] = {
      {"UTC0", "2026-12-14T19:05:07+00:00"},
      {"MSK-3", "2026-12-14T22:05:07+03:00"},
      {"NST3:30", "2026-12-14T15:35:07-03:30"},
      {"ANAT-12", "2026-12-15T07:05:07+12:00"},
  };
  for (const Case& c : cases) {
    // The guard lives for one iteration only, so each case's zone is undone before the next one is
    // set.
    ZoneGuard zone(c.zone);
    EXPECT_EQ(isoTimeWithOffset(moment), c.written) << c.zone;
  }
}

TEST(ProtocolRecord, TitleSubjectAndKeywords) {
  // The title is a fixed prefix followed by the serial as given. The keywords put the digest after
  // a sha256: tag, both as one comma-separated text and as a two-item list.
  EXPECT_EQ(recordTitle("5C000000A1B2C321"), "Протокол 5C000000A1B2C321");
  EXPECT_EQ(recordKeywords("ab12"), "korvald, sha256:ab12");
  EXPECT_EQ(recordKeywordList("ab12"), (std::vector<std::string>{"korvald", "sha256:ab12"}));

  struct Case {
    std::string firstDate, firstHour, firstMinute, lastDate, lastHour, lastMinute;
    std::string subject;
  } cases[] = {
      {"02/02/2026", "9", "05", "03/02/2026", "10", "00", "02.02.2026 09:05 – 03.02.2026 10:00"},
      {"1.12.2026", "0", "00", "31.12.2026", "23", "50", "01.12.2026 00:00 – 31.12.2026 23:50"},
      // No samples, or dates that are no dates: no subject rather than a wrong one.
      {"", "0", "00", "", "0", "00", ""},
      {"32.13.2026", "0", "00", "01.01.2027", "0", "00", ""},
  };
  // Dates come as dd/mm/yyyy or d.m.yyyy, with hours unpadded. The subject writes both ends as
  // dd.mm.yyyy hh:mm, so 1.12.2026 at hour 0 reads 01.12.2026 00:00. An empty date, or an
  // impossible one such as day 32 of month 13, gives an empty subject.
  for (const Case& c : cases) {
    LoggerExport loaded;
    loaded.firstSampleDate = c.firstDate;
    loaded.firstSampleHour = c.firstHour;
    loaded.firstSampleMinute = c.firstMinute;
    loaded.lastSampleDate = c.lastDate;
    loaded.lastSampleHour = c.lastHour;
    loaded.lastSampleMinute = c.lastMinute;
    EXPECT_EQ(recordSubject(loaded), c.subject) << c.firstDate;
  }
}

TEST(ProtocolRecord, TiesTheRunToItsExportBytesOptionsAndMoment) {
  // The written time is local, so the zone is fixed three hours east to get the expected 22:00.
  ZoneGuard zone("MSK-3");
  korvald::testing::TempFolder folder;
  const auto exportFile = folder.path() / "logger 7.txt";
  // The file holds text that does not match the digest set below, so the expected digest shows
  // that the record copies the loaded digest rather than hashing the file.
  std::ofstream(exportFile, std::ios::binary) << "Серийный номер: 5C\r\n";

  LoggerExport loaded;
  loaded.sourcePath = exportFile.string();
  loaded.sha256 = std::string(64, 'a');  // of the bytes parsed, whatever the file holds now
  loaded.deviceSerial = "5C000000A1B2C321";
  NoGauges gauges;
  RunInputs run{loaded, {}, {}, gauges, std::nullopt, false};
  // The graph over the export's whole period, as its load sets the window.
  run.options.windowStartHour = run.options.windowEndHour = "0";
  run.options.windowStartMinute = run.options.windowEndMinute = "00";
  run.optionsSha256 = std::string(64, 'c');
  // 540 characters, Cyrillic ones two bytes each: three parts of at most 255.
  std::string options;
  // Each line is nine characters, four of them Cyrillic, so 60 lines make 540 characters in 780
  // bytes.
  for (int i = 0; i < 60; ++i) options += "Коиф a=1\n";
  run.optionsText = options;
  const system_clock::time_point moment = sys_days{2026y / 12 / 14} + 19h;

  const ProtocolRecord record = makeProtocolRecord(run, "openoffice", moment);
  EXPECT_EQ(record.exportName, "logger 7.txt");
  EXPECT_EQ(record.exportSha256, std::string(64, 'a'));
  EXPECT_EQ(record.serial, "5C000000A1B2C321");
  EXPECT_EQ(record.generator, "openoffice");
  // The version comes from the build's KORVALD_VERSION macro, not from the run.
  EXPECT_EQ(record.version, KORVALD_VERSION);
  EXPECT_EQ(record.optionsSha256, std::string(64, 'c'));
  // 19:00 UTC in the guarded zone, written with its offset.
  EXPECT_EQ(record.written, "2026-12-14T22:00:00+03:00");

  const auto properties = recordProperties(record);
  // Seven entries up to the written time at index 6, then three options parts; a window over the
  // whole export adds no entry.
  ASSERT_EQ(properties.size(), 10u);
  EXPECT_EQ(properties[0], (std::pair<std::string, std::string>{"Korvald-Export", "logger 7.txt"}));
  EXPECT_EQ(properties[1].first, "Korvald-Export-SHA256");
  EXPECT_EQ(properties[6],
            (std::pair<std::string, std::string>{"Korvald-Written", "2026-12-14T22:00:00+03:00"}));
  // The options in parts of at most 255 characters, never cut inside one.
  std::string joined;
  const char* names[] = {"Korvald-Options", "Korvald-Options-2", "Korvald-Options-3"};
  for (int i = 0; i < 3; ++i) {
    const auto& [name, value] = properties[7 + static_cast<size_t>(i)];
    EXPECT_EQ(name, names[i]);
    // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a two-byte Cyrillic
    // letter counts once.
    const auto characters = std::count_if(value.begin(), value.end(), [](char c) {
      return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    // 540 characters split as 255 + 255 + 30.
    EXPECT_EQ(characters, i < 2 ? 255 : 30);
    joined += value;
  }
  // The parts, joined in the order of their names, give back the options text byte for byte.
  EXPECT_EQ(joined, options);

  // Nothing is read again: the file gone since leaves the digest as it was.
  std::filesystem::remove(exportFile);
  EXPECT_EQ(makeProtocolRecord(run, "excel", moment).exportSha256, std::string(64, 'a'));
  EXPECT_EQ(makeProtocolRecord(run, "excel", moment).exportName, "logger 7.txt");
  loaded.sha256.clear();
  run.optionsText.clear();
  // With no options text the three parts drop out, leaving seven entries.
  EXPECT_EQ(recordProperties(makeProtocolRecord(run, "excel", moment)).size(), 7u);
}

// The graph's time window is recorded only where the run narrowed it: a
// protocol over the whole period keeps the record it always had.
TEST(ProtocolRecord, ATimeWindowOtherThanTheExportsPeriodIsRecordedBeforeTheOptions) {
  LoggerExport loaded;
  loaded.firstSampleDate = "01/12/2026";
  loaded.firstSampleHour = "8";
  loaded.firstSampleMinute = "00";
  loaded.lastSampleDate = "15/12/2026";
  loaded.lastSampleHour = "13";
  loaded.lastSampleMinute = "10";
  const WindowTexts whole{"01/12/2026", "8", "00", "15/12/2026", "13", "10"};
  // A window equal to the export's first and last sample, with the texts written the same way,
  // records nothing.
  EXPECT_EQ(recordWindow(whole, loaded), "");

  NoGauges gauges;
  RunInputs run{loaded, {}, {}, gauges, std::nullopt, false};
  run.options.windowStartDate = "03/12/2026";
  run.options.windowStartHour = "10";
  run.options.windowStartMinute = "00";
  run.options.windowEndDate = "15/12/2026";
  run.options.windowEndHour = "13";
  run.options.windowEndMinute = "10";
  run.optionsText = "Коиф a=1\n";
  const auto properties =
      recordProperties(makeProtocolRecord(run, "excel", system_clock::time_point{}));
  // Seven fixed entries, the window at index 7, and one options part at index 8.
  ASSERT_EQ(properties.size(), 9u);
  EXPECT_EQ(properties[7], (std::pair<std::string, std::string>{
                               "Korvald-Window", "03/12/2026\n10\n00\n15/12/2026\n13\n10\n"}));
  EXPECT_EQ(properties[8].first, "Korvald-Options");
  // Reading the window back gives the same texts that windowTexts takes from the run's options.
  EXPECT_EQ(recordedWindowTexts(properties[7].second), windowTexts(run.options));

  // Texts as typed, blanks and an empty one included, come back as they were.
  const WindowTexts typed{"3.12.2026 ", "", "5", "x", "23", "59"};
  // Texts are stored without trimming or checking, so a trailing blank, an empty hour and a
  // non-number all come back unchanged.
  EXPECT_EQ(recordedWindowTexts(recordWindow(typed, loaded)), typed);
  // Only exactly six newline-ended lines parse. Empty text, five lines, six lines with the last
  // one unended, and seven lines all give nullopt.
  for (const char* damaged : {"", "a\nb\nc\nd\ne\n", "a\nb\nc\nd\ne\nf", "a\nb\nc\nd\ne\nf\ng\n"})
    EXPECT_EQ(recordedWindowTexts(damaged), std::nullopt) << damaged;
}

}  // namespace
}  // namespace korvald::protocol
