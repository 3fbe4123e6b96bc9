// The messages Korvald adds to what the system defines: each in Russian,
// each naming the file, folder or field it is about.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "FakeGenerator.h"
#include "export/ExportReader.h"
#include "shell/launch/BatchWork.h"
#include "shell/launch/LaunchChecks.h"
#include "shell/launch/RunFrame.h"
#include "shell/launch/RunTally.h"
#include "shell/launch/WindowRunEffects.h"
#include "support/ReadOnlyFolder.h"
#include "text/NumberText.h"

namespace korvald::launch {
namespace {

using namespace testing;
using enum options::MainControl;

// An export with no temperature values, used to show that no run starts from it.
const std::filesystem::path kNoSamples =
    std::filesystem::path(KORVALD_TEST_DATA) / "options-export-nosamples.txt";

TEST(RunMessages, EachAddedMessageReadsAsTheUserSeesIt) {
  // The first protocol has a PDF copy and the second has none, so the tallies list three files.
  protocol::ProtocolFiles one{"/out/A.xlsx", std::filesystem::path("/out/A.pdf")};
  protocol::ProtocolFiles two{"/out/B.xlsx", std::nullopt};
  struct Case {
    const char* what;
    std::string message;
    std::string expected;
  };
  // The total counted is files written plus files failed. A failure is named by its file name
  // only, and a reason's final period is dropped: "a." becomes "a". A tally with one failure and
  // nothing written uses the single-file wording. The batch closing text gives counts and
  // failures, but no folder or file list.
  const std::vector<Case> cases = {
      {"no export", NotAnExportError("/d/notes.txt").what(),
       "Файл «/d/notes.txt» не является выгрузкой логгера: в нём нет ни строки «Устройство -», "
       "ни значений температуры."},
      {"no samples", noSamplesMessage("/d/e.txt"),
       "В выгрузке «/d/e.txt» нет значений температуры: протокол по ней не составить."},
      {"output folder", outputFolderMessage("/tmp/x/"),
       "Директория сохранения задана неверно: папка «/tmp/x/» не существует."},
      {"read-only folder", readOnlyFolderMessage("/tmp/x/"),
       "В директорию сохранения «/tmp/x/» нельзя записать файлы: нет прав на запись."},
      {"one protocol", runTallyText({{one}, {}}), "Записано в папку «/out/»: A.xlsx, A.pdf."},
      {"a batch", runTallyText({{one, two}, {{"/in/c.txt", "не является выгрузкой логгера"}}}),
       "Записано протоколов: 2 из 3, в папку «/out/»: A.xlsx, A.pdf, B.xlsx. Не записаны: "
       "«c.txt»: не является выгрузкой логгера."},
      {"a batch with nothing written",
       runTallyText({{}, {{"/in/c.txt", "a."}, {"/in/d.txt", "b"}}}),
       "Записано протоколов: 0 из 2. Не записаны: «c.txt»: a; «d.txt»: b."},
      {"nothing written", runTallyText({{}, {{"/in/c.txt", "Error! Not connected!"}}}),
       "Протокол файла «c.txt» не записан: Error! Not connected!"},
      {"a batch's closing message",
       batchClosingText({{one, two},
                         {{"/in/notes.txt", "не является выгрузкой логгера"},
                          {"/in/e.txt", "в выгрузке нет значений температуры"}}}),
       "Записано протоколов: 2 из 4. Не записаны: «notes.txt»: не является выгрузкой логгера; "
       "«e.txt»: в выгрузке нет значений температуры."},
      {"a batch written whole", batchClosingText({{one, two}, {}}), "Записано протоколов: 2 из 2."},
  };
  for (const auto& c : cases) EXPECT_EQ(c.message, c.expected) << c.what;
}

// Both buttons are refused with the message naming the export, and lastRefusal keeps that text. No
// generator runs, and the buttons stay visible.
TEST(RunMessages, AnExportWithoutSamplesStartsNoRunAndSaysSo) {
  TempFolder folder;
  options::MainWindowModel window;
  window.PuskFile(kNoSamples);
  window.setText(outputDirectory, folder.path().string() + "/");
  FakeGenerators generators{window};
  std::vector<std::string> messages;
  RunFrame frame{window, generators.registry, [] { return true; },
                 [&](const std::string& m) { messages.push_back(m); }};
  // Each start begins with cleared messages, so the comparison covers only that start.
  for (const std::function<RunOutcome()>& start :
       {std::function<RunOutcome()>([&] { return frame.microsoftOfficeRun(); }),
        std::function<RunOutcome()>([&] { return frame.openOfficeRun(); })}) {
    messages.clear();
    EXPECT_EQ(start(), RunOutcome::Refused);
    EXPECT_EQ(messages, std::vector<std::string>{noSamplesMessage(kNoSamples.string())});
    EXPECT_EQ(frame.lastRefusal(), noSamplesMessage(kNoSamples.string()));
  }
  EXPECT_TRUE(generators.runs.empty());
  EXPECT_TRUE(window.control(microsoftOffice).visible);
}

// The missing folder is refused even for an OpenOffice run, which makes no field checks. The
// message names the path as entered, with its trailing '/'.
TEST(RunMessages, AnOpenOfficeRunIntoAMissingFolderStartsNothingAndNamesIt) {
  TempFolder folder;
  options::MainWindowModel window;
  window.PuskFile(kExport);
  const std::string missing = (folder / "gone").string() + "/";
  window.setText(outputDirectory, missing);
  FakeGenerators generators{window};
  std::vector<std::string> messages;
  RunFrame frame{window, generators.registry, [] { return true; },
                 [&](const std::string& m) { messages.push_back(m); }};
  EXPECT_EQ(frame.openOfficeRun(), RunOutcome::Refused);
  EXPECT_EQ(messages, std::vector<std::string>{outputFolderMessage(missing)});
  EXPECT_TRUE(generators.runs.empty());
}

// The test skips where read-only folders are unsupported. The folder is made read-only after the
// frame is built and before the run.
TEST(RunMessages, ARunIntoAFolderThatTakesNoFilesStartsNothingAndNamesIt) {
  if (const auto reason = korvald::testing::ReadOnlyFolder::unsupportedReason(); !reason.empty())
    GTEST_SKIP() << reason;
  TempFolder folder;
  options::MainWindowModel window;
  window.PuskFile(kExport);
  const std::string shut = folder.path().string() + "/";
  window.setText(outputDirectory, shut);
  FakeGenerators generators{window};
  std::vector<std::string> messages;
  RunFrame frame{window, generators.registry, [] { return true; },
                 [&](const std::string& m) { messages.push_back(m); }};
  korvald::testing::ReadOnlyFolder readOnly(folder.path());
  ASSERT_TRUE(readOnly.engage());
  EXPECT_EQ(frame.openOfficeRun(), RunOutcome::Refused);
  EXPECT_EQ(messages, std::vector<std::string>{readOnlyFolderMessage(shut)});
  EXPECT_TRUE(generators.runs.empty());
}

// Filling all 30 rows makes the step gauge full. Each new stage resets the rows to 0, and the
// Saving and PdfCopy stages leave the stage gauge short of full. Only Written makes both gauges
// full.
TEST(RunGauges, BothGaugesAreFullOnlyOnceTheFilesAreWritten) {
  options::MainWindowModel window;
  WindowGauges gauges(window);
  using protocol::RunStage;
  auto full = [&](MainControl gauge) {
    const auto& c = window.control(gauge);
    return c.maximum > 0 && c.position == c.maximum;
  };
  gauges.setStage(RunStage::SampleTable);
  gauges.setRowMaximum(30);
  gauges.setRow(30);
  EXPECT_TRUE(full(stepGauge));
  for (RunStage stage : {RunStage::Saving, RunStage::PdfCopy}) {
    gauges.setStage(stage);
    EXPECT_FALSE(full(stageGauge)) << protocol::stageNumber(stage);
    EXPECT_EQ(window.control(stepGauge).position, 0) << "a new stage starts its rows over";
  }
  gauges.setStage(RunStage::Written);
  EXPECT_TRUE(full(stageGauge));
  EXPECT_TRUE(full(stepGauge));
}

}  // namespace
}  // namespace korvald::launch
