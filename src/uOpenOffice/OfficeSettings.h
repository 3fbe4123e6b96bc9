#pragma once

#include <chrono>
#include <string>

namespace uoo {

// Where the office comes from and how long it may take to answer.
struct OfficeSettings {
  // The office binary; KORVALD_SOFFICE overrides the default.
  std::string binary;
  // The named pipe the office listens on; the default is one per process, so
  // that the process's runs share one office and no process joins an office
  // another one started (and ends when it ends). KORVALD_OFFICE_PIPE
  // overrides it.
  // Tests give each test binary a pipe of its own: a binary that ends ends the
  // office it started, and another binary on the same pipe would lose it.
  std::string pipeName;
  // A started office that has not answered by then counts as missing.
  std::chrono::milliseconds answerTimeout{std::chrono::seconds(30)};

  static OfficeSettings FromEnvironment();
};

}  // namespace uoo
