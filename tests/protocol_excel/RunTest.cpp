// A run as a whole: names of the files, the gauges, opening the result,
// which Excel answers, failures, the PDF copy.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "ProtocolRun.h"
#include "excel/ExcelError.h"
#include "excel/PdfExport.h"
#include "protocol/ProtocolContent.h"
#include "support/OfficePresence.h"
#include "support/PdfReadBack.h"
#include "support/ReadOnlyFolder.h"
#include "support/UnderCi.h"

namespace korvald::protocol::testing {
namespace {

// Sorted, so comparisons do not depend on the order in which the directory lists its entries.
std::vector<std::string> namesIn(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class RunTest : public ::testing::Test {
 protected:
  korvald::testing::TempFolder dir_;
};

TEST_F(RunTest, NamesAndGauges) {
  ProtocolRun first(exportWith({}), dir_.path());
  first.write();
  EXPECT_EQ(first.files.protocol, dir_.path() / "5C000000A1B2C321.xlsx");
  EXPECT_FALSE(first.files.pdf);
  // Stages arrive in the order of the protocol's sections and end with Written once the file is
  // saved.
  EXPECT_EQ(first.gauges.stages,
            (std::vector<RunStage>{RunStage::Setup, RunStage::Histogram, RunStage::HistogramChart,
                                   RunStage::Graph, RunStage::SampleTable, RunStage::Saving,
                                   RunStage::Written}));
  // Bins, sample lines, window samples.
  EXPECT_EQ(first.gauges.maxima, (std::vector<int>{8, 2048, 2048}));

  // A file with the serial in its name is there: the time-stamped name.
  ProtocolRun second(exportWith({}), dir_.path());
  // A trailing separator must still put the file in the same folder, as the listing below checks.
  second.options.outputDirectory += "/";
  auto inputs = second.inputs();
  std::tm when{};
  // tm_year counts from 1900 and tm_mon from 0, so this is 03.03.2015 14:05:09 local time;
  // tm_isdst = -1 lets mktime decide daylight saving.
  when.tm_year = 115;
  when.tm_mon = 2;
  when.tm_mday = 3;
  when.tm_hour = 14;
  when.tm_min = 5;
  when.tm_sec = 9;
  when.tm_isdst = -1;
  inputs.now = std::chrono::system_clock::from_time_t(std::mktime(&when));
  const ProtocolFiles files = writeExcelProtocolOn(inputs, second.host);
  // The stamp reads day, month, year, then hour, minute, second: 03 03 15 and 14 05 09.
  EXPECT_EQ(files.protocol.filename(), "5C000000A1B2C321-030315_140509.xlsx");
  EXPECT_EQ(namesIn(dir_.path()), (std::vector<std::string>{"5C000000A1B2C321-030315_140509.xlsx",
                                                            "5C000000A1B2C321.xlsx"}));
}

TEST_F(RunTest, OpensTheSavedProtocolOnlyWhenAskedAndAllowed) {
  struct Case {
    bool openWhenDone;
    bool mayOpen;
    size_t opened;
  };
  // Only the case with both flags set calls the host's open, exactly once, with the saved
  // protocol.
  for (const Case c : {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
    ProtocolRun run(exportWith({}), dir_.path());
    run.options.openWhenDone = c.openWhenDone;
    run.options.showGraph = false;
    run.mayOpen = c.mayOpen;
    run.write();
    ASSERT_EQ(run.opened.size(), c.opened);
    if (c.opened == 1) {
      EXPECT_EQ(run.opened.front(), run.files.protocol);
    }
  }
}

TEST_F(RunTest, AnEnglishExcelPlacesItsChartsOnSheet1AndAnyOtherFailsLeavingNoFile) {
  ProtocolRun english(exportWith({}), dir_.path());
  english.host.sheetBaseName = "Sheet";
  english.write();
  // The graph's x values lie on a sheet named from the English base; rows 23 to 2070 hold the 2048
  // samples.
  EXPECT_EQ(english.chartPart(3).first("//c:ser/c:xVal/c:numRef/c:f"), "'Sheet2'!$A$23:$A$2070");
  // Removed so that the next run's empty-folder check sees only its own outcome.
  std::filesystem::remove(english.files.protocol);

  ProtocolRun other(exportWith({}), dir_.path());
  other.host.sheetBaseName = "Tabelle";
  other.options.openWhenDone = true;
  other.mayOpen = true;
  // An unknown sheet base name throws before anything is opened, and no file is left on disk.
  EXPECT_THROW(other.write(), excel::AutomationError);
  EXPECT_TRUE(other.opened.empty());
  EXPECT_TRUE(namesIn(dir_.path()).empty());
}

TEST_F(RunTest, AConversionErrorLeavesNoFile) {
  ProtocolRun run(exportWith({}), dir_.path());
  // A coefficient that is not a number makes the run throw; with a PDF copy requested, neither the
  // workbook nor the PDF may remain.
  run.options.coefA = "один";
  run.options.pdfCopy = true;
  EXPECT_ANY_THROW(run.write());
  EXPECT_TRUE(namesIn(dir_.path()).empty());
}

// Each section's content is computed as the section comes up: a section that
// cannot be computed stops the run after the sections above it, with the
// message the content gives on its own.
TEST_F(RunTest, ASectionThatCannotBeComputedStopsTheRunInItsPlace) {
  struct Case {
    const char* section;
    std::vector<RunStage> stages;
  };
  // The conclusion, printed on page 1, reads the coefficients too.
  for (const Case& c :
       {Case{"excursions", {RunStage::Setup}}, Case{"conclusion", {RunStage::Setup}},
        Case{"histogram", {RunStage::Setup, RunStage::Histogram}},
        Case{"graph", {RunStage::Setup, RunStage::Histogram, RunStage::HistogramChart}}}) {
    const std::string section = c.section;
    ExportParts parts;
    // A line with no duration makes the excursion section fail when its content is computed.
    if (section == "excursions") {
      parts.excursions = std::vector<std::string>{
          "   Верх   с   01.12.2026 10:00   по   01.12.2026 10:30   no duration"};
    }
    ProtocolRun run(exportWith(parts), dir_.path());
    if (section == "histogram") run.options.minBinMinutes = "x";
    if (section == "conclusion") run.options.coefA = "один";
    if (section == "graph") run.options.sampleStep = "0";
    std::string expected;
    // The expected message comes from computing the content directly, so the run's error is
    // compared with that text rather than with a fixed string.
    try {
      protocolContent(run.loaded, run.options, report::kExcelGraph);
    } catch (const std::exception& e) {
      expected = e.what();
    }
    ASSERT_FALSE(expected.empty()) << section;
    try {
      run.write();
      ADD_FAILURE() << section << ": the run went through";
    } catch (const std::exception& e) {
      EXPECT_EQ(e.what(), expected) << section;
    }
    // The gauges stop at the last stage reached before the failing section; the conclusion fails
    // within Setup, as the excursions do.
    EXPECT_EQ(run.gauges.stages, c.stages) << section;
    EXPECT_TRUE(namesIn(dir_.path()).empty()) << section;
  }
}

using korvald::testing::pdfPageCount;

TEST_F(RunTest, ASetupBlockLongerThanAPageCountsThePagesItPrintsOn) {
  KORVALD_SKIP_WITHOUT_OFFICE_AT(excel::officeProgram());
  LoggerExport loaded = sampleExport();
  // Sixty label lines push the setup block past the rows of the first page.
  for (int i = 0; i < 60; ++i) loaded.labelLines.push_back("Строка ярлыка " + std::to_string(i));
  ProtocolRun run(std::move(loaded), dir_.path());
  run.options.showGraph = false;
  run.options.pdfCopy = true;
  run.write();
  ASSERT_TRUE(run.files.pdf);
  // Page 1 runs on over a second sheet of paper, which has no header.
  EXPECT_EQ(run.breakRows(), (std::vector<int>{121, 181}));
  EXPECT_EQ(pdfPageCount(*run.files.pdf), 4);
  EXPECT_EQ(run.text("F1"), "Страница 1 из 4");
  // Rows 121 and 181 open the third and fourth printed pages, because page 1 takes up two sheets
  // of paper.
  EXPECT_EQ(run.text("F121"), "Страница 3 из 4");
  EXPECT_EQ(run.text("F181"), "Страница 4 из 4");
}

TEST_F(RunTest, PdfCopyPrintsEveryManualPageOnOnePage) {
  KORVALD_SKIP_WITHOUT_OFFICE_AT(excel::officeProgram());
  ProtocolRun run(sampleExport(), dir_.path());
  run.options.pdfCopy = true;
  run.write();
  ASSERT_TRUE(run.files.pdf);
  EXPECT_EQ(*run.files.pdf, dir_.path() / "5C000000A1B2C321.pdf");
  EXPECT_EQ(namesIn(dir_.path()),
            (std::vector<std::string>{"5C000000A1B2C321.pdf", "5C000000A1B2C321.xlsx"}));
  // KORVALD_KEEP_PDF=FILE keeps the copy for a look at its pages.
  if (const char* keep = std::getenv("KORVALD_KEEP_PDF")) {
    std::filesystem::copy_file(*run.files.pdf, keep,
                               std::filesystem::copy_options::overwrite_existing);
  }
  // Page 1 and one printed page per manual break, each header saying which
  // of all the printed pages it opens.
  const int pages = pdfPageCount(*run.files.pdf);
  // Rows that carry a page header: each break row, plus row 1.
  std::vector<int> headers = run.breakRows();
  headers.insert(headers.begin(), 1);
  EXPECT_EQ(pages, static_cast<int>(headers.size()));
  for (size_t i = 0; i < headers.size(); ++i) {
    // Headers count from 1, so the header on row 1 reads page 1 of the PDF's total page count.
    EXPECT_EQ(run.text("F" + std::to_string(headers[i])),
              "Страница " + std::to_string(i + 1) + " из " + std::to_string(pages));
  }
}

}  // namespace
}  // namespace korvald::protocol::testing
