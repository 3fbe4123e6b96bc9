/*
 * Shares one office connection and one scratch folder across the whole test program, and adds
 * helpers for the tests. SetUp makes the folder under the temp directory, named by process id, and
 * keeps the connection only if it succeeds, so Calc() can return null and callers must check it
 * first. The other helpers load an export fixture, optionally swapping its excursion and sample
 * sections, build report options, and run the writer. TearDown drops the connection and removes
 * the folder.
 */
#include "ProtocolOffice.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "export/ExportReader.h"
#include "protocol_oo/OpenOfficeProtocol.h"
#include "support/WholeWindowOptions.h"
#include "text/Cp1251.h"

namespace korvald::protocol::testing {
namespace {

std::unique_ptr<uoo::TOOCalc> gCalc;
std::filesystem::path gFolder;

}  // namespace

void ProtocolOffice::SetUp() {
  gFolder = std::filesystem::temp_directory_path() /
            ("korvald-protocol-oo-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(gFolder);
  uoo::OfficeSettings settings = uoo::OfficeSettings::FromEnvironment();
  // The pipe name is made unique per process, as the folder is, so concurrent test runs do not
  // meet on one office pipe.
  settings.pipeName += "_protocol_" + std::to_string(::getpid());
  auto calc = std::make_unique<uoo::TOOCalc>(settings);
  calc->Connect(true);
  // If this Connect() fails, gCalc stays null and Calc() returns null.
  if (calc->Connect()) gCalc = std::move(calc);
}

void ProtocolOffice::TearDown() {
  gCalc.reset();
  // Setting this variable leaves the written protocols on disk and prints where they are.
  if (std::getenv("KORVALD_KEEP_TEST_FILES")) {
    std::printf("test files kept in %s\n", gFolder.c_str());
    return;
  }
  std::error_code ignored;
  std::filesystem::remove_all(gFolder, ignored);
}

uoo::TOOCalc* ProtocolOffice::Calc() { return gCalc.get(); }

bool ProtocolOffice::OnCi() {
  const char* ci = std::getenv("CI");
  return ci && std::string(ci) == "true";
}

std::filesystem::path ProtocolOffice::Folder(const std::string& name) {
  auto folder = gFolder / name;
  std::filesystem::create_directories(folder);
  return folder;
}

LoggerExport loadFixture(const std::string& name) {
  return readLoggerExport(std::filesystem::path(KORVALD_TEST_DATA) / name);
}

namespace {

// Replaces the lines after `heading` up to the next empty line (or the end).
void replaceSection(std::vector<std::string>& lines, const std::string& heading,
                    const std::vector<std::string>& replacement) {
  // An empty replacement leaves the fixture's section as it stands.
  if (replacement.empty()) return;
  auto start = std::find(lines.begin(), lines.end(), heading);
  if (start == lines.end()) throw std::runtime_error("no section " + heading);
  ++start;
  // The section ends at the first empty line after the heading, or at the end of the file; erase
  // returns the spot where the new lines go.
  auto end = std::find(start, lines.end(), std::string());
  start = lines.erase(start, end);
  lines.insert(start, replacement.begin(), replacement.end());
}

}  // namespace

LoggerExport loadFixtureWith(const std::string& name, const std::vector<std::string>& excursions,
                             const std::vector<std::string>& samples) {
  auto lines = text::readCp1251Lines(std::filesystem::path(KORVALD_TEST_DATA) / name);
  replaceSection(lines, "Выходы за пределы:", excursions);
  replaceSection(lines, "Значения температуры:", samples);
  return parseLoggerExport(std::move(lines));
}

ReportOptions optionsFor(const LoggerExport& loaded, const std::filesystem::path& folder) {
  ReportOptions o = korvald::testing::wholeWindowOptions(loaded, folder);
  o.titleLine1 = "ООО «Холод»";
  o.titleLine2 = "Протокол температуры";
  return o;
}

ProtocolRun runProtocol(const LoggerExport& loaded, const ReportOptions& options) {
  ProtocolRun run;
  const RunInputs inputs{
      loaded, options, ChartOptions{}, run.gauges, std::chrono::system_clock::now(), false};
  // Dereferences Calc() without a check, so callers must first make sure the office is connected.
  run.files = writeOpenOfficeProtocol(*ProtocolOffice::Calc(), inputs);
  return run;
}

std::string excursionLine(const std::string& kind, const std::string& start, const std::string& end,
                          int hours, int minutes) {
  char duration[64];
  // For example, hours 2 and minutes 30 give "00 сут. 02 ч. 30 мин.".
  std::snprintf(duration, sizeof duration, "00 сут. %02d ч. %02d мин.", hours, minutes);
  return "   " + kind + "   с   " + start + "   по   " + end + std::string(23, ' ') + duration;
}

std::vector<std::string> sampleLines(int count) {
  using namespace std::chrono;
  std::vector<std::string> lines;
  const sys_time<minutes> begin = sys_days{year{2026} / December / 1};
  for (int i = 0; i < count; ++i) {
    // Samples are 10 minutes apart from midnight on 1 December 2026. Temperatures cycle through
    // 4.0 to 8.0 in 0.5 steps, once every 9 samples. For example, i = 7 gives " 01.12.2026 01:10 -
    // 7.5".
    const sys_time<minutes> at = begin + minutes(10 * i);
    const auto day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss time{at - day};
    char line[64];
    std::snprintf(line, sizeof line, " %02u.%02u.%04d %02ld:%02ld - %5.1f",
                  static_cast<unsigned>(date.day()), static_cast<unsigned>(date.month()),
                  static_cast<int>(date.year()), static_cast<long>(time.hours().count()),
                  static_cast<long>(time.minutes().count()), 4.0 + (i % 9) * 0.5);
    lines.push_back(line);
  }
  return lines;
}

// Registered during static initialization, so SetUp runs before any test; gtest takes ownership of
// the environment.
[[maybe_unused]] ::testing::Environment* const gEnvironment =
    ::testing::AddGlobalTestEnvironment(new ProtocolOffice);

}  // namespace korvald::protocol::testing
