// A run as a whole: file names, a failed run, and the office it leaves for
// the next protocol.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "OdsReadBack.h"
#include "ProtocolOffice.h"
#include "protocol/OutputName.h"
#include "protocol_oo/OpenOfficeProtocol.h"

namespace korvald::protocol::testing {
namespace {

std::vector<std::string> filesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Gauges that fail when the run reaches a stage, as any error in the middle
// of a run would.
class FailingGauges : public RecordingGauges {
 public:
  explicit FailingGauges(RunStage stage) : stage_(stage) {}
  void setStage(RunStage stage) override {
    if (stage == stage_)
      throw std::runtime_error("stopped at stage " + std::to_string(stageNumber(stage)));
  }

 private:
  RunStage stage_;
};

TEST(ProtocolRun, SecondProtocolOfADeviceIsTimeStampedInAFolderTypedWithoutSeparator) {
  KORVALD_REQUIRE_OFFICE();
  const LoggerExport loaded = loadFixture("oo-protocol-export.txt");
  const auto folder = ProtocolOffice::Folder("names");
  ReportOptions options = optionsFor(loaded, folder);
  ASSERT_NE(options.outputDirectory.back(), '/');
  options.showGraph = false;
  options.showHistogram = false;
  RecordingGauges gauges;
  const auto now = std::chrono::system_clock::now();
  const RunInputs inputs{loaded, options, ChartOptions{}, gauges, now, false};
  const ProtocolFiles first = writeOpenOfficeProtocol(*ProtocolOffice::Calc(), inputs);
  const ProtocolFiles second = writeOpenOfficeProtocol(*ProtocolOffice::Calc(), inputs);
  EXPECT_EQ(first.protocol, folder / "2A0000001234AB21.ods");
  EXPECT_EQ(second.protocol, folder / ("2A0000001234AB21-" + timeStamp(now) + ".ods"));
  EXPECT_FALSE(second.pdf);
  EXPECT_EQ(filesIn(folder),
            (std::vector<std::string>{"2A0000001234AB21-" + timeStamp(now) + ".ods",
                                      "2A0000001234AB21.ods"}));
  EXPECT_EQ(OdsFile(second.protocol).text(0, 5, 0), "Страница 1 из 2");
}

TEST(ProtocolRun, TheOfficeStaysForTheNextProtocolWithNoDocumentLeftOpen) {
  KORVALD_REQUIRE_OFFICE();
  uoo::TOOCalc& calc = *ProtocolOffice::Calc();
  const LoggerExport loaded = loadFixture("oo-protocol-export.txt");
  runProtocol(loaded, optionsFor(loaded, ProtocolOffice::Folder("office")));
  // Closing its document did not end the office: the same connection opens
  // the next document at once.
  ASSERT_TRUE(calc.Connect());
  EXPECT_NO_THROW(calc.OpenDocument("", uoo::oomHidden, uoo::ommAlways));
  calc.CloseDocumentKeepOffice();
}

TEST(ProtocolRun, AFailedRunClosesItsDocumentAndLeavesNoFile) {
  KORVALD_REQUIRE_OFFICE();
  uoo::TOOCalc& calc = *ProtocolOffice::Calc();
  const LoggerExport loaded = loadFixture("oo-protocol-export.txt");
  const auto folder = ProtocolOffice::Folder("failed");
  ReportOptions options = optionsFor(loaded, folder);
  options.pdfCopy = true;
  for (RunStage stage : {RunStage::SampleTable, RunStage::Histogram}) {
    FailingGauges gauges(stage);
    const RunInputs inputs{loaded, options, ChartOptions{}, gauges, std::nullopt, false};
    EXPECT_THROW(writeOpenOfficeProtocol(calc, inputs), std::runtime_error) << stageNumber(stage);
  }
  // A missing folder fails once the document is written.
  ReportOptions missing = options;
  missing.outputDirectory = (folder / "missing").string();
  RecordingGauges gauges;
  const RunInputs inputs{loaded, missing, ChartOptions{}, gauges, std::nullopt, false};
  EXPECT_THROW(writeOpenOfficeProtocol(calc, inputs), std::runtime_error);
  EXPECT_TRUE(filesIn(folder).empty());

  // No document of the failed runs is left: closing one more document the
  // way that ends an office without windows ends this one.
  calc.OpenDocument("", uoo::oomHidden, uoo::ommAlways);
  calc.CloseDocument();
  EXPECT_FALSE(calc.Connect()) << "a document of a failed run is still open";
  calc.Connect(true);
  ASSERT_TRUE(calc.Connect());
}

bool fullLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  return std::getline(in, line) && in.good();
}

TEST(ProtocolRun, OpensTheSavedProtocolWithTheDesktopsProgramOnlyWhenAllowed) {
  KORVALD_REQUIRE_OFFICE();
  // A stand-in for the desktop's opener that notes what it was given.
  const auto bin = ProtocolOffice::Folder("opener");
  const auto noted = bin / "opened.txt";
  {
    std::ofstream script(bin / "xdg-open");
    script << "#!/bin/sh\necho \"$1\" >> '" << noted.string() << "'\n";
  }
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (bin.string() + ":" + path).c_str(), 1);

  const LoggerExport loaded = loadFixture("oo-protocol-export.txt");
  ReportOptions options = optionsFor(loaded, ProtocolOffice::Folder("open"));
  options.showHistogram = false;
  options.showGraph = false;
  options.openWhenDone = true;
  RecordingGauges gauges;
  for (const bool mayOpen : {false, true}) {
    const RunInputs inputs{loaded, options, ChartOptions{}, gauges, std::nullopt, mayOpen};
    const ProtocolFiles files = writeOpenOfficeProtocol(*ProtocolOffice::Calc(), inputs);
    if (mayOpen) {
      // The opener is handed the file and not waited for: give it a moment.
      for (int i = 0; i < 100 && !fullLine(noted); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      std::ifstream opened(noted);
      std::string line;
      std::getline(opened, line);
      EXPECT_EQ(line, std::filesystem::absolute(files.protocol).string());
      EXPECT_FALSE(std::getline(opened, line)) << "opened once";
    } else {
      EXPECT_FALSE(std::filesystem::exists(noted)) << "a headless run opens nothing";
    }
  }
  ::setenv("PATH", path.c_str(), 1);
}

}  // namespace
}  // namespace korvald::protocol::testing
