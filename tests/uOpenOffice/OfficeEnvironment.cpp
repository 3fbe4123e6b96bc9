#include "OfficeEnvironment.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "support/TempFolder.h"

namespace uoo::testing {
namespace {

std::unique_ptr<TOOCalc> gCalc;
std::unique_ptr<TOOCalc> gAnchor;
std::unique_ptr<korvald::testing::TempFolder> gFolder;

}  // namespace

OfficeSettings OfficeEnvironment::SettingsWithOwnPipe(const std::string& suffix) {
  OfficeSettings settings = OfficeSettings::FromEnvironment();
  settings.pipeName = "korvald_test_" + std::to_string(::getpid()) + "_" + suffix;
  return settings;
}

void OfficeEnvironment::SetUp() {
  gFolder = std::make_unique<korvald::testing::TempFolder>();
  const OfficeSettings settings = SettingsWithOwnPipe("shared");
  auto anchor = std::make_unique<TOOCalc>(settings);
  anchor->Connect(true);
  if (!anchor->Connect()) return;
  anchor->OpenDocument("", oomHidden, ommNever);
  gAnchor = std::move(anchor);
  gCalc = std::make_unique<TOOCalc>(settings);
  gCalc->Connect(true);
}

void OfficeEnvironment::TearDown() {
  // The last document object of the pipe ends the office it started.
  gCalc.reset();
  gAnchor.reset();
  // KORVALD_KEEP_TEST_FILES keeps the saved documents for a look at them.
  if (std::getenv("KORVALD_KEEP_TEST_FILES")) {
    std::printf("test files kept in %s\n", gFolder->path().c_str());
    gFolder->keep();
  }
  gFolder.reset();
}

TOOCalc* OfficeEnvironment::Calc() { return gCalc.get(); }

bool OfficeEnvironment::OnCi() {
  const char* ci = std::getenv("CI");
  return ci && std::string(ci) == "true";
}

std::filesystem::path OfficeEnvironment::Folder(const std::string& name) {
  auto folder = *gFolder / name;
  std::filesystem::create_directories(folder);
  return folder;
}

void CalcTest::SetUp() {
  KORVALD_REQUIRE_OFFICE();
  calc().Connect(true);
  ASSERT_TRUE(calc().Connect());
  calc().OpenDocument("", oomHidden, ommAlways);
}

void CalcTest::TearDown() {
  if (!OfficeEnvironment::Calc()) return;
  try {
    calc().CloseDocument();
  } catch (const std::exception&) {
    // A test may have closed or released its document itself.
  }
}

// Registered before main runs; GoogleTest owns and deletes it.
[[maybe_unused]] ::testing::Environment* const gEnvironment =
    ::testing::AddGlobalTestEnvironment(new OfficeEnvironment);

}  // namespace uoo::testing
