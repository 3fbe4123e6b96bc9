// One part of a saved .xlsx package rewritten in place, for what the
// workbook writer cannot say itself.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace korvald::excel {

// Replaces the part `name` inside the package at `path` by `edit` of its
// text. Throws AutomationError when the package or the part cannot be read or
// written.
void editPackagePart(const std::filesystem::path& path, const std::string& name,
                     const std::function<std::string(const std::string&)>& edit);

// The keywords the saved workbook's core properties hold, in their order
// (written joined by ", "); none when it has none. Throws AutomationError
// when the package cannot be read.
std::vector<std::string> savedKeywords(const std::filesystem::path& path);

// The core properties' text with a dc:language element of `language` before
// their end (the workbook writer does not write one).
std::string withCoreLanguage(const std::string& coreXml, const std::string& language);

}  // namespace korvald::excel
