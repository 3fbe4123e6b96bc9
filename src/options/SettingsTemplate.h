// The settings template file: every option that a load does not take from
// the export, the chart options and the last loaded export, one per line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "options/MainWindowModel.h"

namespace korvald::options {

// The 44 lines of a template of the window's current state, in file order.
std::vector<std::string> templateLines(const MainWindowModel& window);

// Writes templateLines as Windows-1251 with CR LF into a new file that is then
// moved into place, so a failed save leaves an earlier template intact.
// Throws text::FileInputError or text::EncodingError.
void saveTemplate(const MainWindowModel& window, const std::filesystem::path& path);

// Whether the export named on the "Последний загруженный=" line is loaded.
enum class NamedExport { Load, Skip };

// Applies the lines one after another, each with the side effects of the
// controls' rules; each line counts only up to its 80th character. Stops at
// the first line whose value does not convert and returns false then. A named
// export that cannot be read is passed over.
bool applyTemplateLines(MainWindowModel& window, const std::vector<std::string>& lines,
                        NamedExport namedExport);

// Reads and applies a template file. Silent: a file that cannot be read, like
// a value that does not convert, just ends the loading (false).
bool loadTemplate(MainWindowModel& window, const std::filesystem::path& path,
                  NamedExport namedExport);

}  // namespace korvald::options
