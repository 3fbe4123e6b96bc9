// Whether the suite runs under CI, where every test must run: a test that
// needs a program (the office, Xvfb) fails there instead of skipping.
#pragma once

#include <cstdlib>
#include <string_view>

namespace korvald::testing {

inline bool underCi() {
  const char* ci = std::getenv("CI");
  return ci && std::string_view(ci) == "true";
}

}  // namespace korvald::testing
