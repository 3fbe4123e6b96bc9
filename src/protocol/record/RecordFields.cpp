/*
 * Collects the properties a file kind's reader hands over and builds the FoundRecord in one final
 * rvalue call to finish. takeProperty sends numbered Korvald-Options parts into a map and known
 * field names into FoundRecord members through a table of member pointers, bounding each value as
 * it arrives. A repeated name replaces the earlier value. finish bounds title, subject and
 * keywords, joins the options parts in number order, and fills a missing export digest from the
 * keywords and a missing serial from the title.
 */
#include "protocol/record/RecordFields.h"

#include <cctype>
#include <charconv>
#include <utility>

#include "protocol/ProtocolRecord.h"

namespace korvald::protocol::record {
namespace {

constexpr std::string_view kOptions = "Korvald-Options";

// The number of an options part: 1 for "Korvald-Options", N for
// "Korvald-Options-N" (N from 2, written without leading zeros).
std::optional<unsigned> optionsPartNumber(std::string_view name) {
  if (!name.starts_with(kOptions)) return std::nullopt;
  name.remove_prefix(kOptions.size());
  if (name.empty()) return 1u;
  // After the prefix it needs '-' plus one to five digits with no leading zero:
  // "Korvald-Options-12" gives 12, while "-1", "-02" and "-123456" give none, so part 1 exists
  // only under the bare name.
  if (name.front() != '-' || name.size() < 2 || name.size() > 6 || name[1] == '0')
    return std::nullopt;
  name.remove_prefix(1);
  unsigned number = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  if (error != std::errc() || end != name.data() + name.size() || number < 2) return std::nullopt;
  return number;
}

void checkLength(std::string_view what, const std::optional<std::string>& value,
                 std::size_t bound = kLongestField) {
  // An absent value passes; only a present one over the bound throws.
  if (value && value->size() > bound)
    throw RecordError("the record is damaged: " + std::string(what) + " is too long");
}

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// "sha256:" + hex as written; an office that splits keywords at colons gives
// "sha256, " + hex.
std::optional<std::string> digestInKeywords(const std::string& keywords) {
  const size_t at = keywords.find("sha256");
  if (at == std::string::npos) return std::nullopt;
  // Skips the six letters of "sha256" and any colons, commas and spaces, so "sha256:AB…" and
  // "sha256, AB…" both reach the hex digits, which are lowercased.
  size_t i = at + 6;
  while (i < keywords.size() && (keywords[i] == ':' || keywords[i] == ',' || keywords[i] == ' '))
    ++i;
  std::string hex;
  for (; i < keywords.size() && hex.size() < 64; ++i) {
    const char c = keywords[i];
    if (!std::isxdigit(static_cast<unsigned char>(c))) break;
    hex += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // A run of fewer than 64 hex digits before a non-hex character gives no digest.
  if (hex.size() != 64) return std::nullopt;
  return hex;
}

// The options joined in number order; none when the first part or any part
// between is missing.
std::optional<std::string> joinedOptions(const std::map<unsigned, std::string>& parts) {
  std::string joined;
  unsigned expected = 1;
  for (const auto& [number, text] : parts) {
    // The map iterates in ascending order, so parts {1, 2, 4} fail at 4 where 3 was expected, and
    // parts starting at 2 fail at once.
    if (number != expected) return std::nullopt;
    joined += text;
    // The running length is checked after each part, so an over-long join throws even where a
    // later gap would have yielded none.
    if (joined.size() > kLongestOptions)
      throw RecordError("the record is damaged: its options are too long");
    ++expected;
  }
  if (parts.empty()) return std::nullopt;
  return joined;
}

}  // namespace

void RecordFields::takeProperty(std::string_view name, std::string value) {
  if (const auto part = optionsPartNumber(name)) {
    if (value.size() > kLongestOptionsPart)
      throw RecordError("the record is damaged: " + std::string(name) + " is too long");
    optionsParts_[*part] = std::move(value);
    return;
  }
  const std::pair<std::string_view, std::optional<std::string> FoundRecord::*> fields[] = {
      {kRecordExport, &FoundRecord::exportName},
      {kRecordExportSha256, &FoundRecord::exportSha256},
      {kRecordSerial, &FoundRecord::serial},
      {kRecordGenerator, &FoundRecord::generator},
      {kRecordVersion, &FoundRecord::version},
      {kRecordOptionsSha256, &FoundRecord::optionsSha256},
      {kRecordWritten, &FoundRecord::written},
      {kRecordWindow, &FoundRecord::window}};
  for (const auto& [key, field] : fields)
    if (name == key) {
      if (value.size() > kLongestField)
        throw RecordError("the record is damaged: " + std::string(name) + " is too long");
      // Assigns through the member pointer into record_, replacing any earlier value of that
      // field.
      record_.*field = std::move(value);
    }
}

FoundRecord RecordFields::finish() && {
  // Bounds are checked before the moves, so the serial fallback below is taken from a title
  // already known to be within kLongestField.
  checkLength("the title", title_);
  checkLength("the subject", subject_);
  checkLength("the keywords", keywords_);
  FoundRecord record = std::move(record_);
  record.title = std::move(title_);
  record.subject = std::move(subject_);
  record.keywords = std::move(keywords_);
  record.options = joinedOptions(optionsParts_);
  // A file whose record properties are missing still names the export's
  // digest in its keywords and the device in its title.
  if (!record.exportSha256 && record.keywords)
    record.exportSha256 = digestInKeywords(*record.keywords);
  // The prefix and title are compared as UTF-8 bytes, and substr counts bytes. For example,
  // "Протокол  A1 " yields the serial "A1" once spaces, tabs, CR and LF are trimmed.
  static const std::string kTitlePrefix = "Протокол ";
  if (!record.serial && record.title && record.title->starts_with(kTitlePrefix))
    record.serial = trimmed(record.title->substr(kTitlePrefix.size()));
  return record;
}

}  // namespace korvald::protocol::record
