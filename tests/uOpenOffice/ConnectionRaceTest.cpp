// The window asks the office on a thread of its own while a run (a PDF copy,
// an OpenOffice protocol) connects through the same pipe. Both must share one
// office, and neither may see the other's half-made state.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "support/TempFolder.h"
#include "uOpenOffice/OfficeConnection.h"
#include "uOpenOffice/OfficeProcess.h"
#include "uOpenOffice/OpenOffice.h"

namespace uoo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using korvald::testing::TempFolder;

int Rounds(const char* variable, int fallback) {
  const char* text = std::getenv(variable);
  const int rounds = text ? std::atoi(text) : 0;
  return rounds > 0 ? rounds : fallback;
}

bool OnCi() {
  const char* ci = std::getenv("CI");
  return ci && std::string(ci) == "true";
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// An "office" that never answers: it notes its start and end in a log and
// lives `seconds` unless ended first.
fs::path SilentOffice(const fs::path& folder, const std::string& seconds) {
  const fs::path script = folder / "silent-office";
  std::ofstream(script) << "#!/bin/sh\n"
                           "log='"
                        << (folder / "log").string()
                        << "'\n"
                           "echo start >> \"$log\"\n"
                           "trap 'echo end >> \"$log\"; exit 0' TERM\n"
                           "sleep "
                        << seconds
                        << " &\n"
                           "wait $!\n"
                           "echo end >> \"$log\"\n";
  ::chmod(script.c_str(), 0755);
  return script;
}

// Two callers at once on one connection, as the window's check thread and a
// run do, against an office that starts and never answers or that dies at
// once: no caller ever sees a second office start while one of its own is
// alive, and each returns empty.
TEST(ConnectionRace, CallersOfOnePipeNeverStartTwoOfficesAtOnce) {
  const int rounds = Rounds("KORVALD_RACE_ROUNDS", 20);
  for (const char* lives : {"5", "0"}) {
    SCOPED_TRACE(std::string("office lives ") + lives + " s");
    TempFolder folder;
    OfficeSettings settings;
    settings.binary = SilentOffice(folder.path(), lives).string();
    settings.answerTimeout = 150ms;
    std::mt19937 random(42);
    for (int round = 0; round < rounds; ++round) {
      settings.pipeName =
          "korvald_race_" + std::to_string(::getpid()) + "_" + std::to_string(round);
      auto connection = OfficeConnection::ForSettings(settings);
      OfficeRef checked;
      std::thread check([&] { checked = connection->ServiceManager(); });
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
      const OfficeRef run = connection->ServiceManager();
      check.join();
      EXPECT_TRUE(run.Empty());
      EXPECT_TRUE(checked.Empty());
      EXPECT_EQ(connection->StartedProcess(), nullptr);
    }
    // Give the last office's trap time to note its end.
    std::this_thread::sleep_for(200ms);
    std::istringstream log(ReadAll(folder / "log"));
    int alive = 0;
    int starts = 0;
    for (std::string line; std::getline(log, line);) {
      if (line == "start") {
        ++starts;
        EXPECT_EQ(++alive, 1) << "a second office started beside a living one";
      } else if (alive > 0) {
        --alive;
      }
    }
    EXPECT_GE(starts, rounds);
  }
}

// The real office: the check connects (starting the office) while the run,
// a moment later, makes a document and its PDF copy through the same pipe.
// One office serves both, the PDF is whole, and the office ends with the last
// document object.
TEST(ConnectionRace, PresenceCheckAndPdfRunShareOneStartingOffice) {
  const OfficeSettings base = OfficeSettings::FromEnvironment();
  if (::access(base.binary.c_str(), X_OK) != 0) {
    if (OnCi()) FAIL() << "no office installed at " << base.binary;
    GTEST_SKIP() << "no office installed at " << base.binary;
  }
  const int rounds = Rounds("KORVALD_OFFICE_RACE_ROUNDS", 2);
  TempFolder folder;
  std::mt19937 random(7);
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    OfficeSettings settings = base;
    settings.pipeName =
        "korvald_office_race_" + std::to_string(::getpid()) + "_" + std::to_string(round);
    fs::path runFolder;
    {
      TOOCalc check(settings);
      TOOCalc run(settings);
      bool checkAnswered = false;
      std::thread checking([&] {
        check.Connect(true);
        checkAnswered = check.Connect();
      });
      // A click from right away to 0.3 s after the load.
      std::this_thread::sleep_for(std::chrono::milliseconds(random() % 300));
      run.Connect(true);
      ASSERT_TRUE(run.Connect());
      run.OpenDocument("", oomHidden, ommNever);
      run.Sheets().GetSheet(0).GetCell(0, 0).AsText("race " + std::to_string(round));
      const fs::path pdf = folder / ("race-" + std::to_string(round) + ".pdf");
      run.ExportToPDF(pdf.string());
      run.CloseDocumentKeepOffice();
      checking.join();
      EXPECT_TRUE(checkAnswered);
      EXPECT_EQ(check.Connection(), run.Connection());
      ASSERT_NE(run.Connection()->StartedProcess(), nullptr);
      runFolder = run.Connection()->StartedProcess()->RunFolder();
      const std::string written = ReadAll(pdf);
      EXPECT_EQ(written.substr(0, 5), "%PDF-");
      EXPECT_NE(written.find("%%EOF"), std::string::npos);
    }
    // The last document object ended the office it started.
    EXPECT_FALSE(fs::exists(runFolder));
    EXPECT_FALSE(fs::exists(OfficeProcess::AcceptPipe(settings.pipeName)));
  }
}

}  // namespace
}  // namespace uoo
