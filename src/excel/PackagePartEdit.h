// One part of a saved .xlsx package rewritten in place, for what the
// workbook writer cannot say itself.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace korvald::excel {

using PartEdit = std::function<std::string(const std::string&)>;

// Replaces each named part inside the package at `path` by its edit of the
// part's text, in one rewrite of the package. Throws AutomationError when the
// package or a part cannot be read or written.
void editPackageParts(const std::filesystem::path& path,
                      const std::vector<std::pair<std::string, PartEdit>>& edits);
void editPackagePart(const std::filesystem::path& path, const std::string& name,
                     const PartEdit& edit);

// The keywords the saved workbook's core properties hold, in their order
// (written joined by ", "); none when it has none. Throws AutomationError
// when the package cannot be read.
std::vector<std::string> savedKeywords(const std::filesystem::path& path);

// The core properties' text with a dc:language element of `language` before
// their end (the workbook writer does not write one).
std::string withCoreLanguage(const std::string& coreXml, const std::string& language);

}  // namespace korvald::excel
