/*
 * Drives readLoggerExport against real files: the shipped sample, a small fixture and bytes
 * written into a temporary folder. Reading checks the path first, so anything that is not a
 * regular file of bounded size fails as FileInputError, naming the path and its kind. Content that
 * is read but holds no device line and no sample line fails as NotAnExportError, which still
 * carries the SHA-256 of the bytes read. The hook set by setExportReadHook runs after the bytes
 * are taken, and the export is built from those bytes, not from a second read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "export/ExportFile.h"
#include "export/ExportReader.h"
#include "export/Sha256.h"
#include "support/TempFolder.h"
#include "text/Cp1251.h"

namespace korvald {
namespace {

namespace fs = std::filesystem;

class ExportFile : public ::testing::Test {
 protected:
  // Each call overwrites the same export.txt in binary mode so separators reach the file
  // unchanged; the temporary stream closes at the end of its statement, before the path is
  // returned.
  fs::path write(const std::string& bytes) {
    const fs::path file = folder_ / "export.txt";
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  korvald::testing::TempFolder folder_;
  // Declared after folder_, so folder_ is built before this reference binds to its path.
  const fs::path& dir_ = folder_.path();
};

TEST_F(ExportFile, ReadsTheShippedSample) {
  const LoggerExport e = readLoggerExport(KORVALD_SOURCE_ROOT "/examples/sample-export.txt");
  EXPECT_EQ(e.deviceSerial, "5C000000A1B2C321");
  EXPECT_EQ(e.deviceModel, "DS1921G-F5");
  EXPECT_EQ(e.deviceRange, "(-40°С - +85°С)");
  EXPECT_EQ(e.upperBoundText, "8");
  EXPECT_EQ(e.lowerBoundText, "2");
  EXPECT_EQ(e.sampleLines.size(), 2048u);
  EXPECT_EQ(e.sampleDates.size(), 15u);
  EXPECT_EQ(e.firstSampleDate, "01.12.2026");
  // Hour and minute are separate strings and are joined here only for the comparison.
  EXPECT_EQ(e.firstSampleHour + ":" + e.firstSampleMinute, "08:00");
  EXPECT_EQ(e.lastSampleDate, "15.12.2026");
  EXPECT_EQ(e.lastSampleHour + ":" + e.lastSampleMinute, "13:10");
  EXPECT_EQ(e.labelLines.size(), 3u);
  EXPECT_FALSE(e.excursionLines.empty());
  EXPECT_FALSE(e.histogramRows.empty());
  EXPECT_LT(e.histogramRows.size(), 63u);  // empty bins are not rows
  EXPECT_EQ(e.sourcePath, KORVALD_SOURCE_ROOT "/examples/sample-export.txt");
}

TEST_F(ExportFile, ReadsTheSmallFixture) {
  const LoggerExport e = readLoggerExport(KORVALD_TEST_DATA "/export-small.txt");
  EXPECT_EQ(e.deviceSerial, "21000000ABCDEF21");
  EXPECT_EQ(e.deviceRange, "(+15°С - +46°С)");
  EXPECT_EQ(e.upperBoundText, "25");
  EXPECT_EQ(e.lowerBoundText, "18,5");
  EXPECT_EQ(e.coefficientA, "1,02");
  EXPECT_EQ(e.coefficientB, "-0,3");
  EXPECT_EQ(e.statusLines.size(), 3u);
  EXPECT_EQ(e.labelLines, (std::vector<std::string>{"Образец 17", "Выходы за пределы"}));
  EXPECT_EQ(e.excursionLines.size(), 2u);
  EXPECT_EQ(e.histogramRows.size(), 2u);
  // Dates keep the spelling the file uses, slashes included.
  EXPECT_EQ(e.sampleDates, (std::vector<std::string>{"02/02/2026", "03/02/2026"}));
  EXPECT_EQ(e.lastSampleHour + ":" + e.lastSampleMinute, "00:00");
}

TEST_F(ExportFile, LineEndsOfAnyKindAndNoFinalLineEnd) {
  // The last label has no line end after it, under each separator.
  for (const std::string sep : {"\r\n", "\n", "\r"}) {
    // "Устройство - 1", then "Ярлык" and two labels.
    const LoggerExport e =
        readLoggerExport(write("\xD3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2\xEE - 1" + sep +
                               "\xDF\xF0\xEB\xFB\xEA" + sep + "label one" + sep + "label two"));
    EXPECT_EQ(e.labelLines, (std::vector<std::string>{"label one", "label two"}));
  }
}

TEST_F(ExportFile, StrangeContentIsRefusedAsNoExportWithoutACrash) {
  // Neither a device line nor a sample line: whatever it is, no export.
  EXPECT_THROW(readLoggerExport(write("")), NotAnExportError);
  std::string binary;
  // 4096 bytes of a fixed repeating pattern, neither a device line nor a sample line.
  for (int i = 0; i < 4096; ++i) binary.push_back(static_cast<char>((i * 7919) & 0xFF));
  EXPECT_THROW(readLoggerExport(write(binary)), NotAnExportError);
  // Parsing a single line of it succeeds with empty fields; the refusal comes only from
  // readLoggerExport.
  EXPECT_TRUE(parseLoggerExport({binary}).deviceLine.empty()) << "parsing itself rejects nothing";
  // Either line alone makes an export.
  EXPECT_FALSE(readLoggerExport(write("\xD3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2\xEE - 1\r\n"))
                   .deviceLine.empty());

  // One line of 1 << 20 = 1048576 digits, still read whole: the hour comes from its leading digits
  // and the date is its first 11 characters.
  const std::string huge(1 << 20, '7');
  const LoggerExport h = readLoggerExport(
      write("\xC7\xED\xE0\xF7\xE5\xED\xE8\xFF \xF2\xE5\xEC\xEF\xE5\xF0\xE0\xF2\xF3\xF0\xFB\r\n" +
            huge + ":00\r\n"));
  ASSERT_EQ(h.sampleLines.size(), 1u);  // "Значения температуры" then one 1 MB line
  EXPECT_EQ(h.firstSampleHour, "77");
  EXPECT_EQ(h.sampleDates.front().size(), 11u);
}

TEST_F(ExportFile, AFileThatCannotBeOpenedIsTheOneError) {
  EXPECT_THROW(readLoggerExport(dir_ / "missing.txt"), text::FileInputError);
  EXPECT_THROW(readLoggerExport(dir_), text::FileInputError);
}

TEST_F(ExportFile, TheDigestIsOfTheBytesParsed) {
  const std::string bytes = "\xD3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2\xEE - 1234\r\n";
  const fs::path file = write(bytes);
  // Whatever the file holds once it was read, the export keeps its first bytes.
  setExportReadHook(
      [&](const fs::path& read) { std::ofstream(read, std::ios::binary) << "other"; });
  const LoggerExport e = readLoggerExport(file);
  // Reset before any assertion so no later read runs this hook.
  setExportReadHook({});
  EXPECT_EQ(e.sha256, sha256Hex(bytes));
  EXPECT_EQ(e.deviceSerial, "1234");
  try {
    readLoggerExport(write("no export"));
    ADD_FAILURE() << "no export read";
  } catch (const NotAnExportError& error) {
    // The refusal carries the digest of the refused bytes too.
    EXPECT_EQ(error.sha256(), sha256Hex("no export"));
  }
}

// What is no regular file is refused at once, by name, without waiting for a
// writer or reading an endless stream; a file too long for an export is none.
TEST_F(ExportFile, OnlyARegularFileOfBoundedSizeIsRead) {
  const fs::path fifo = dir_ / "fifo.txt";
  // Opening a FIFO for reading would wait for a writer; the two-second bound below shows it is
  // refused by its kind instead.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path oversize = dir_ / "big.txt";
  std::ofstream(oversize).close();
  // One byte over the limit is an over-long export, refused as NotAnExportError, not as a file
  // that cannot be opened.
  fs::resize_file(oversize, kLargestExport + 1);  // sparse: no disk used
  struct Case {
    fs::path path;
    const char* says;
  } cases[] = {
      {fifo, "a FIFO"}, {"/dev/zero", "a device"}, {"/dev/null", "a device"}, {dir_, "a folder"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const auto start = std::chrono::steady_clock::now();
    try {
      readLoggerExport(c.path);
      ADD_FAILURE() << "read";
    } catch (const text::FileInputError& error) {
      EXPECT_THAT(error.what(), ::testing::HasSubstr(c.path.string()));
      EXPECT_THAT(error.what(), ::testing::HasSubstr(c.says));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  }
  EXPECT_THROW(readLoggerExport(oversize), NotAnExportError);
  std::ofstream(oversize, std::ios::binary | std::ios::app) << "more";
  // The lower-level byte read applies the same size limit itself.
  EXPECT_THROW(readExportBytes(oversize), NotAnExportError);
}

}  // namespace
}  // namespace korvald
