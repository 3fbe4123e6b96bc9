// Opening a finished protocol with the desktop's default program.
#pragma once

#include <filesystem>
#include <string>

namespace korvald::protocol {

// Starts the desktop's opener (xdg-open) on the file without a shell and
// without waiting for it. Throws std::runtime_error when it cannot start.
void openWithDefaultProgram(const std::filesystem::path& file);

// The same with a given opener program, looked up on PATH.
void openWith(const std::string& opener, const std::filesystem::path& file);

}  // namespace korvald::protocol
