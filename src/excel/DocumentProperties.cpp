/*
 * Backs both property collections with a shared DocumentPropertiesData. Built-in properties are a
 * map that accepts only the fixed list of names below. Custom properties are an ordered list of
 * name and value pairs that only grows.
 */
#include "excel/DocumentProperties.h"

#include <algorithm>
#include <array>

#include "excel/ExcelError.h"

namespace korvald::excel {
namespace {

constexpr std::array<std::string_view, 10> kWrittenBuiltins = {
    "Title",    "Subject",  "Author",   "Manager",        "Company",
    "Category", "Keywords", "Comments", "Content status", "Language"};

bool known(std::string_view name) {
  return std::find(kWrittenBuiltins.begin(), kWrittenBuiltins.end(), name) !=
         kWrittenBuiltins.end();
}

}  // namespace

void BuiltinDocumentProperties::Item(std::string_view name, std::string value) {
  // Unknown names fail on both set and get. A known name that was never set reads back as an empty
  // string.
  if (!known(name)) throw AutomationError("Invalid procedure call or argument");
  data_->builtin.insert_or_assign(std::string(name), std::move(value));
}

std::string BuiltinDocumentProperties::Item(std::string_view name) const {
  if (!known(name)) throw AutomationError("Invalid procedure call or argument");
  const auto found = data_->builtin.find(name);
  return found == data_->builtin.end() ? std::string() : found->second;
}

void CustomDocumentProperties::Add(std::string_view name, bool linkToContent, int type,
                                   std::string value) {
  // A linear scan with an exact, case-sensitive name match.
  const bool taken = std::any_of(data_->custom.begin(), data_->custom.end(),
                                 [&](const auto& property) { return property.first == name; });
  // An empty name, a link to content, a non-text type or a duplicate name all fail with the same
  // message.
  if (name.empty() || linkToContent || type != msoPropertyTypeString || taken)
    throw AutomationError("Method 'Add' of object 'DocumentProperties' failed");
  // Properties stay in the order they were added.
  data_->custom.emplace_back(std::string(name), std::move(value));
}

}  // namespace korvald::excel
