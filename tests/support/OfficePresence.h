// Tests that start the office skip where none is installed, with a reason,
// except under CI, where they run and fail without one.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "support/UnderCi.h"

namespace korvald::testing {

inline bool officeInstalledAt(const std::string& program) {
  return ::access(program.c_str(), X_OK) == 0;
}

}  // namespace korvald::testing

// Skips the calling test when no office program is at PROGRAM (a path).
#define KORVALD_SKIP_WITHOUT_OFFICE_AT(program)                                                   \
  do {                                                                                            \
    const std::string korvaldOffice_ = (program);                                                 \
    if (!::korvald::testing::officeInstalledAt(korvaldOffice_) && !::korvald::testing::underCi()) \
      GTEST_SKIP() << "no office at " << korvaldOffice_ << " (the test runs under CI=true)";      \
  } while (false)
