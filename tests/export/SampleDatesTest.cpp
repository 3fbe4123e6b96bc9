// The reader remembers the previous sample's date prefix to skip the cut and
// the lookup of the usual repeated date. Pinned here against the rule itself:
// each sample line's first 11 characters without blanks, every distinct text
// once, in order of first appearance.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "export/ExportReader.h"
#include "text/Cp1251.h"
#include "text/Cut.h"

namespace korvald {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

Lines datesByTheRule(const Lines& sampleLines) {
  Lines dates;
  for (const std::string& line : sampleLines) {
    std::string date = text::removeBlanks(text::cut(line, 1, 11));
    if (std::find(dates.begin(), dates.end(), date) == dates.end()) dates.push_back(date);
  }
  return dates;
}

void expectDatesByTheRule(const Lines& fileLines) {
  const LoggerExport e = parseLoggerExport(fileLines);
  EXPECT_EQ(e.sampleDates, datesByTheRule(e.sampleLines));
}

TEST(SampleDates, RememberedDatesAgreeWithTheRuleOnEveryExportFixture) {
  std::vector<fs::path> exports{fs::path(KORVALD_SOURCE_ROOT) / "examples" / "sample-export.txt"};
  for (const auto& entry : fs::directory_iterator(KORVALD_TEST_DATA))
    if (entry.path().extension() == ".txt") exports.push_back(entry.path());
  for (const fs::path& path : exports) {
    SCOPED_TRACE(path.filename().string());
    expectDatesByTheRule(text::readCp1251Lines(path));
  }
}

// Lines built from pieces that meet the shortcut's edges: runs of one date,
// blanks in other places, a multi-byte letter across the 11th byte (its
// first byte shared with other letters), lines shorter than 11 characters.
TEST(SampleDates, RememberedDatesAgreeWithTheRuleOnGeneratedLines) {
  const char* prefixes[] = {" 01.12.2026", " 01.12.2026", "01.12.2026 ", " 01/12/2026",
                            " 02.12.2026", "01.12.2026г", "01.12.2026д", "01.12.202г6",
                            " 1.12.2026 ", "Ж01.12.2026", "ж1.12.2026",  "  01.12.2026",
                            " 01.12.20",   "01.12.2026€"};
  const char* rests[] = {" 08:00 -   5.0", " 08:10 -   5.5", "", "x", " -"};
  std::mt19937 random(1115);
  size_t prefix = 0;
  for (int file = 0; file < 200; ++file) {
    Lines lines{"Значения температуры"};
    for (int i = 0; i < 60; ++i) {
      // Mostly the same prefix as the line before, as a recording has it.
      if (random() % 4 == 0) prefix = random() % std::size(prefixes);
      lines.push_back(std::string(prefixes[prefix]) + rests[random() % std::size(rests)]);
    }
    SCOPED_TRACE(file);
    expectDatesByTheRule(lines);
  }
}

}  // namespace
}  // namespace korvald
