// Opening a finished protocol with the desktop's default program.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace korvald::protocol {

// Starts the desktop's opener (xdg-open) on the file without a shell and
// without waiting for it. Throws std::runtime_error when it cannot start.
void openWithDefaultProgram(const std::filesystem::path& file);

// The same with a given opener program, looked up on PATH.
void openWith(const std::string& opener, const std::filesystem::path& file);

// The same, and `ended` gets the opener's exit status when it ends (on
// another thread): not 0 when the desktop has no program for the file.
void openWith(const std::string& opener, const std::filesystem::path& file,
              std::function<void(int status)> ended);

}  // namespace korvald::protocol
