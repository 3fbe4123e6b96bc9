// Showing a saved file to the user with the desktop's default application.
#pragma once

#include <filesystem>
#include <functional>

namespace korvald::excel {

using DesktopOpener = std::function<void(const std::filesystem::path&)>;

// Runs xdg-open on the file; throws AutomationError when it cannot.
void openWithDesktopApplication(const std::filesystem::path& file);

}  // namespace korvald::excel
