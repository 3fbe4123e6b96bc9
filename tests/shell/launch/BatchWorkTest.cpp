#include <gtest/gtest.h>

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
  EXPECT_EQ(window.sourcePath(), c.string());
  // One device three times: three protocols, none overwritten.
  EXPECT_EQ(filesIn(folder.path()), 6u);
}

TEST_F(BatchWorkTest, ExcelRunsOfABatchMakeNoChecks) {
  const auto single = exportCopy("single.txt");
  std::filesystem::copy_file(kSingleSampleExport, single,
                             std::filesystem::copy_options::overwrite_existing);
  window.setText(minBinMinutes, "x");
  EXPECT_EQ(runBatch(frame, window, {single}, kBatchExcel), 1);
  EXPECT_TRUE(messages.empty());
}

TEST_F(BatchWorkTest, WithoutAnOfficeEveryFileSaysSoAndTheBatchGoesOn) {
  connectAnswers = false;
  const auto a = exportCopy("a.txt"), b = exportCopy("b.txt");
  EXPECT_EQ(runBatch(frame, window, {a, b}, kBatchOpenOffice), 0);
  EXPECT_EQ(messages, (std::vector<std::string>{"Error! Not connected!", "Error! Not connected!"}));
  EXPECT_EQ(window.sourcePath(), b.string());
}

TEST_F(BatchWorkTest, AFailedRunEndsTheBatch) {
  const auto a = exportCopy("a.txt"), b = exportCopy("b.txt"), c = exportCopy("c.txt");
  generators.during = [&](const protocol::RunInputs& run) {
    if (run.loggerExport.sourcePath == b.string()) throw std::runtime_error("automation error");
  };
  EXPECT_THROW(runBatch(frame, window, {a, b, c}, kBatchOpenOffice), std::runtime_error);
  EXPECT_EQ(loadedPaths(), (std::vector<std::string>{a.string(), b.string()}));
  EXPECT_EQ(window.sourcePath(), b.string());
  EXPECT_TRUE(window.control(openOffice).visible);
}

TEST_F(BatchWorkTest, AFileThatCannotBeReadEndsTheBatch) {
  const auto a = exportCopy("a.txt"), c = exportCopy("c.txt");
  EXPECT_THROW(runBatch(frame, window, {a, folder / "missing.txt", c}, kBatchExcel),
               text::FileInputError);
  EXPECT_EQ(loadedPaths(), std::vector<std::string>{a.string()});
}

TEST_F(BatchWorkTest, NoChoiceDoesNothing) {
  const auto a = exportCopy("a.txt");
  EXPECT_EQ(runBatch(frame, window, {a}, ""), 0);
  EXPECT_TRUE(generators.runs.empty());
  EXPECT_EQ(window.control(sourceFile).text, "");
}

}  // namespace
}  // namespace korvald::launch
