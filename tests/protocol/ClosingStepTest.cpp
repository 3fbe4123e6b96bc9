/*
 * Tests closeProtocolRun with a fake generator whose closing steps write small files and log every
 * call. A run is expected to write the record, save, optionally make a PDF copy and then run
 * afterWriting, reporting each stage through ProgressGauges. Both files are expected to appear
 * under the device serial's name only at the end. The parameterised test covers runs with and
 * without a PDF copy. The last test makes the PDF step throw and expects no step after it and an
 * empty folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "protocol/ClosingStep.h"
#include "protocol/GeneratorRegistry.h"
#include "protocol/ProtocolRecord.h"
#include "support/TempFolder.h"

namespace korvald::protocol {
namespace {

namespace fs = std::filesystem;
using korvald::testing::TempFolder;

// Gauges that keep the stages a run went through.
class StageLog : public ProgressGauges {
 public:
  // Only stages are kept; row updates are ignored.
  void setStage(RunStage stage) override { stages.push_back(stage); }
  void setRowMaximum(int) override {}
  void setRow(int) override {}
  std::vector<RunStage> stages;
};

std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// Names starting with a dot are not counted, so a hidden working file does not count as shown.
int visibleFilesIn(const fs::path& folder) {
  int count = 0;
  for (const std::string& name : namesIn(folder)) count += name.front() != '.';
  return count;
}

// A generator's steps that write small files and log what each step saw.
struct FakeGenerator {
  fs::path folder;
  bool failPdf = false;
  std::vector<std::string> calls;

  ClosingSteps steps() {
    ClosingSteps closing;
    closing.generator = kExcelGenerator;
    closing.protocolExtension = ".xlsx";
    // Each step captures this, so the FakeGenerator must outlive the steps it returns.
    closing.writeRecord = [this](const ProtocolRecord& record) {
      calls.push_back("record " + record.serial + " " + record.generator);
    };
    closing.save = [this](const fs::path& base) {
      // Nothing shows under a final name while the files are written.
      calls.push_back("save, " + std::to_string(visibleFilesIn(folder)) + " files shown");
      // += appends to a copy of base without a separator, giving a name that ends in .xlsx.
      std::ofstream(fs::path(base) += ".xlsx") << "workbook";
    };
    closing.savePdf = [this](const fs::path& base) {
      calls.push_back("pdf");
      std::ofstream(fs::path(base) += ".pdf") << "half a PDF";
      // The partly written PDF exists before the throw, so the failure test shows it gets removed.
      if (failPdf) throw std::runtime_error("the office went away");
    };
    closing.afterWriting = [this] { calls.push_back("after writing"); };
    return closing;
  }
};

struct ClosingCase {
  const char* name;
  bool pdfCopy;
  std::vector<std::string> calls;
  std::vector<RunStage> stages;
  std::set<std::string> files;
};

class ClosingStepRuns : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(ClosingStepRuns, WritesRecordSavesThenPublishesBothFilesAtTheEnd) {
  const ClosingCase& c = GetParam();
  TempFolder folder;
  LoggerExport loaded;
  loaded.deviceSerial = "5C01";
  StageLog gauges;
  ReportOptions options;
  options.outputDirectory = folder.path().string();
  options.pdfCopy = c.pdfCopy;
  const RunInputs run{loaded, options, ChartOptions{}, gauges, std::nullopt, false};
  FakeGenerator generator{folder.path(), false, {}};

  const ProtocolFiles files = closeProtocolRun(run, generator.steps());

  EXPECT_EQ(generator.calls, c.calls);
  EXPECT_EQ(gauges.stages, c.stages);
  // Both files are named after deviceSerial and placed in the output directory.
  EXPECT_EQ(files.protocol, folder / "5C01.xlsx");
  EXPECT_EQ(files.pdf.has_value(), c.pdfCopy);
  if (files.pdf) {
    EXPECT_EQ(*files.pdf, folder / "5C01.pdf");
  }
  EXPECT_EQ(namesIn(folder.path()), c.files);  // no hidden file left
}

INSTANTIATE_TEST_SUITE_P(
    PdfCopyOrNot, ClosingStepRuns,
    ::testing::Values(ClosingCase{"WithPdf",
                                  true,
                                  {"record 5C01 excel", "save, 0 files shown", "pdf",
                                   "after writing"},
                                  {RunStage::Saving, RunStage::PdfCopy, RunStage::Written},
                                  {"5C01.xlsx", "5C01.pdf"}},
                      ClosingCase{"WithoutPdf",
                                  false,
                                  {"record 5C01 excel", "save, 0 files shown", "after writing"},
                                  {RunStage::Saving, RunStage::Written},
                                  {"5C01.xlsx"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClosingStep, AFailedPdfCopyPublishesNothingAndLeavesNothing) {
  TempFolder folder;
  LoggerExport loaded;
  loaded.deviceSerial = "5C01";
  StageLog gauges;
  ReportOptions options;
  options.outputDirectory = folder.path().string();
  options.pdfCopy = true;
  const RunInputs run{loaded, options, ChartOptions{}, gauges, std::nullopt, false};
  FakeGenerator generator{folder.path(), true, {}};

  // The exception from savePdf is expected to reach the caller with its type unchanged.
  EXPECT_THROW(closeProtocolRun(run, generator.steps()), std::runtime_error);

  EXPECT_EQ(gauges.stages, (std::vector<RunStage>{RunStage::Saving, RunStage::PdfCopy}));
  EXPECT_EQ(generator.calls.back(), "pdf");  // nothing ran after the failed step
  EXPECT_TRUE(namesIn(folder.path()).empty());
}

}  // namespace
}  // namespace korvald::protocol
