/*
 * Tests runBatch, which loads each export path into the window, runs the generator named by the
 * mode string and returns how many protocols were written. The fixture connects a RunFrame to the
 * fake generators' registry, to a connect check that reads connectAnswers, and to a sink that
 * collects messages instead of showing them. Each test checks the paths the generators saw, the
 * optional RunTally's written and failed lists, and that no message came up during the batch. It
 * also checks the window's state after the batch: its buttons, and which file it holds.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "FakeGenerator.h"
#include "shell/launch/BatchWork.h"
#include "text/Cp1251.h"

namespace korvald::launch {
namespace {

using namespace testing;
using enum options::MainControl;

class BatchWorkTest : public ::testing::Test {
 protected:
  BatchWorkTest() {
    // Protocols are written into the same temp folder as the copied exports, so filesIn counts
    // both kinds of file.
    window.setText(outputDirectory, folder.path().string() + "/");
    window.setText(titleLine1, "Склад");
  }

  // A copy of the export under another name, so every file has its own path.
  std::filesystem::path exportCopy(const std::string& name) {
    const auto path = folder / name;
    std::filesystem::copy_file(kExport, path);
    return path;
  }

  std::vector<std::string> loadedPaths() const {
    std::vector<std::string> paths;
    for (const auto& run : generators.runs) paths.push_back(run.sourcePath);
    return paths;
  }

  TempFolder folder;
  bool connectAnswers = true;
  options::MainWindowModel window;
  FakeGenerators generators{window};
  std::vector<std::string> messages;
  // The connect callback reads connectAnswers at each call, so a test can set it after the frame
  // is built; frame is declared last so every member it refers to already exists.
  RunFrame frame{window, generators.registry, [this] { return connectAnswers; },
                 [this](const std::string& m) { messages.push_back(m); }};
};

TEST_F(BatchWorkTest, EachFileIsLoadedAndRunWithTheWindowsOptions) {
  const auto a = exportCopy("a.txt"), b = exportCopy("b.txt"), c = exportCopy("c.txt");
  window.setText(coefA, "9");  // each load brings the file's own coefficients
  EXPECT_EQ(runBatch(frame, window, {a, b, c}, kBatchExcel), 3);
  EXPECT_EQ(loadedPaths(), (std::vector<std::string>{a.string(), b.string(), c.string()}));
  for (const auto& run : generators.runs) {
    EXPECT_EQ(run.generator, "excel");
    EXPECT_EQ(run.titleLine1, "Склад");
    EXPECT_EQ(run.coefA, "1,01");
  }
  // The window keeps the last file of the batch loaded.
  EXPECT_EQ(window.sourcePath(), c.string());
  // One device three times: three protocols, none overwritten.
  EXPECT_EQ(filesIn(folder.path()), 6u);
}

TEST_F(BatchWorkTest, ExcelRunsOfABatchMakeNoChecks) {
  const auto single = exportCopy("single.txt");
  // exportCopy has already created this path, so overwrite_existing is needed; without it
  // copy_file throws.
  std::filesystem::copy_file(kSingleSampleExport, single,
                             std::filesystem::copy_options::overwrite_existing);
  // Not a number, so a single run would have to report a bad field.
  window.setText(minBinMinutes, "x");
  EXPECT_EQ(runBatch(frame, window, {single}, kBatchExcel), 1);
  EXPECT_TRUE(messages.empty());
}

TEST_F(BatchWorkTest, WithoutAnOfficeEveryFileIsNotedAndTheBatchGoesOn) {
  connectAnswers = false;
  const auto a = exportCopy("a.txt"), b = exportCopy("b.txt");
  RunTally record;
  // With no office answering, no file produces a protocol, so the count is 0 but every file gets a
  // failure entry.
  EXPECT_EQ(runBatch(frame, window, {a, b}, kBatchOpenOffice, &record), 0);
  EXPECT_TRUE(messages.empty()) << "said once at the end, by the caller";
  ASSERT_EQ(record.failed.size(), 2u);
  EXPECT_EQ(record.failed[1].message, "офис не отвечает (Error! Not connected!)");
  // Each file is still loaded even though no generator runs for it.
  EXPECT_EQ(window.sourcePath(), b.string());
}

// Each kind of file that cannot be made into a protocol, at the first, a
// middle and the last place of a batch, with either generator: every good
// export is written, each bad one is noted with its reason, no message box
// comes up on the way, and the window has its buttons back.
TEST_F(BatchWorkTest, ABadFileAnywhereIsNotedAndTheBatchGoesOn) {
  const auto notes = folder / "notes.txt";
  // Ordinary text lines that do not have the shape of a logger export.
  std::ofstream(notes) << "just some text\r\nand more of it\r\n";
  const auto noSamples = exportCopy("nosamples.txt");
  std::filesystem::copy_file(kNoSamplesExport, noSamples,
                             std::filesystem::copy_options::overwrite_existing);
  const auto unreadable = folder / "unreadable.txt";  // a folder: no read gives its bytes
  std::filesystem::create_directory(unreadable);
  struct Bad {
    std::filesystem::path file;
    std::string reason;
  };
  // The reasons must match exactly, including the wrapped read error for the missing file and for
  // the folder.
  const std::vector<Bad> bad = {
      {notes, "не является выгрузкой логгера"},
      {noSamples, "в выгрузке нет значений температуры"},
      {folder / "missing.txt", "файл не прочитан (Cannot open file \"" +
                                   (folder / "missing.txt").string() +
                                   "\": No such file or directory)"},
      {unreadable, "файл не прочитан (Cannot read file \"" + unreadable.string() +
                       "\": a folder, not a regular file)"},
  };
  const auto a = exportCopy("a.txt"), b = exportCopy("b.txt");
  // This is 2 modes times 4 bad files times 3 places, so 24 separate batches.
  for (const char* mode : {kBatchExcel, kBatchOpenOffice})
    for (const Bad& file : bad)
      for (std::size_t place = 0; place < 3; ++place) {
        std::vector<std::filesystem::path> files = {a, b};
        // With place 1, the list becomes {a, bad, b}; places 0 and 2 put the bad file first or
        // last.
        files.insert(files.begin() + static_cast<std::ptrdiff_t>(place), file.file);
        // The fake's run log accumulates across iterations, so it is cleared before each batch.
        generators.runs.clear();
        RunTally record;
        const std::string what = std::string(mode) + " " + file.file.filename().string() + " at " +
                                 std::to_string(place);
        EXPECT_EQ(runBatch(frame, window, files, mode, &record), 2) << what;
        // A bad file fails while it is being loaded and never reaches a generator.
        EXPECT_EQ(loadedPaths(), (std::vector<std::string>{a.string(), b.string()})) << what;
        ASSERT_EQ(record.written.size(), 2u) << what;
        ASSERT_EQ(record.failed.size(), 1u) << what;
        EXPECT_EQ(record.failed[0].exportPath, file.file.string()) << what;
        EXPECT_EQ(record.failed[0].message, file.reason) << what;
        EXPECT_TRUE(messages.empty()) << what;
        // The generator's buttons are visible again after the batch, whether or not the last file
        // failed.
        EXPECT_TRUE(window.control(microsoftOffice).visible) << what;
      }
}

TEST_F(BatchWorkTest, AFailedRunIsNotedAndTheBatchGoesOn) {
  const auto a = exportCopy("a.txt"), b = exportCopy("b.txt"), c = exportCopy("c.txt");
  // The hook fires after the run has been recorded and the staging file written, but before
  // publish, so only b fails.
  generators.during = [&](const protocol::RunInputs& run) {
    if (run.loggerExport.sourcePath == b.string()) throw std::runtime_error("automation error");
  };
  RunTally record;
  EXPECT_EQ(runBatch(frame, window, {a, b, c}, kBatchOpenOffice, &record), 2);
  // b still appears here because write records the run before the hook throws.
  EXPECT_EQ(loadedPaths(), (std::vector<std::string>{a.string(), b.string(), c.string()}));
  ASSERT_EQ(record.failed.size(), 1u);
  // The failure entry holds the exception's what() text unchanged.
  EXPECT_EQ(record.failed[0].message, "automation error");
  EXPECT_TRUE(window.control(openOffice).visible);
}

TEST_F(BatchWorkTest, AfterABatchTheFramesMessagesAreShownAgain) {
  // This output folder does not exist, so the single run is refused and nothing is written.
  window.setText(outputDirectory, (folder / "gone").string() + "/");
  const auto a = exportCopy("a.txt");
  EXPECT_EQ(runBatch(frame, window, {a}, kBatchExcel), 0);
  EXPECT_TRUE(messages.empty());
  // A direct run after the batch posts its message again, so the batch's silencing of messages has
  // ended.
  EXPECT_EQ(frame.openOfficeRun(), RunOutcome::Refused);
  EXPECT_EQ(messages.size(), 1u);
}

// An empty mode selects no generator.
TEST_F(BatchWorkTest, NoChoiceDoesNothing) {
  const auto a = exportCopy("a.txt");
  EXPECT_EQ(runBatch(frame, window, {a}, ""), 0);
  EXPECT_TRUE(generators.runs.empty());
  // No file was loaded into the window.
  EXPECT_EQ(window.control(sourceFile).text, "");
}

}  // namespace
}  // namespace korvald::launch
