// Export fixtures shared by the options tests.
#pragma once

#include <filesystem>

namespace korvald::options::testing {

inline const std::filesystem::path kExport =
    std::filesystem::path(KORVALD_TEST_DATA) / "options-export.txt";
inline const std::filesystem::path kBareExport =
    std::filesystem::path(KORVALD_TEST_DATA) / "options-export-bare.txt";

}  // namespace korvald::options::testing
