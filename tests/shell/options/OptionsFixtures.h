// Fixtures and the temporary folder shared by the options tests.
#pragma once

#include <filesystem>

#include "support/TempFolder.h"

namespace korvald::options::testing {

using korvald::testing::TempFolder;

inline const std::filesystem::path kExport =
    std::filesystem::path(KORVALD_TEST_DATA) / "options-export.txt";
inline const std::filesystem::path kBareExport =
    std::filesystem::path(KORVALD_TEST_DATA) / "options-export-bare.txt";

}  // namespace korvald::options::testing
