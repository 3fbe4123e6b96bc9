#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "uOpenOffice/OpenOffice.h"

namespace uoo::testing {

// One office for the whole test binary, on a pipe of its own so that test
// binaries running side by side never share or end each other's office. An
// anchor document stays open throughout, so that closing a test's document
// never finds the office without frames and ends it.
class OfficeEnvironment : public ::testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;

  static TOOCalc* Calc();
  static bool OnCi();
  static OfficeSettings SettingsWithOwnPipe(const std::string& suffix);
  // A fresh folder for the files of one test, removed at the end of the run.
  static std::filesystem::path Folder(const std::string& name);
};

// Skips a test that needs the office where none answers, but fails on CI.
#define KORVALD_REQUIRE_OFFICE()                                                    \
  do {                                                                              \
    if (!::uoo::testing::OfficeEnvironment::Calc()) {                               \
      if (::uoo::testing::OfficeEnvironment::OnCi()) FAIL() << "no office answers"; \
      GTEST_SKIP() << "no office answers (install libreoffice-calc-nogui)";         \
    }                                                                               \
  } while (false)

// Each test of the fixture gets a new hidden spreadsheet in the shared office.
class CalcTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  TOOCalc& calc() { return *OfficeEnvironment::Calc(); }
  TOOCalcSheet& sheet(int index = 0) { return calc().Sheets().GetSheet(index); }
};

}  // namespace uoo::testing
