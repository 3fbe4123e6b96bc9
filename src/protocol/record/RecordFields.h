// Gathers a record's properties as a file kind's reader finds them and turns
// them into a FoundRecord: every field bounded, the options joined from their
// numbered parts, and what the properties lack taken from the document's
// title and keywords.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "protocol/RecordReader.h"

namespace korvald::protocol::record {

// A record field is a name, a digest, a serial or a time: far shorter than
// this. A longer one is no record of ours.
inline constexpr std::size_t kLongestField = 1024;
// One part of the options, and the options joined.
inline constexpr std::size_t kLongestOptionsPart = 4096;
inline constexpr std::size_t kLongestOptions = 64u << 10;

class RecordFields {
 public:
  // A custom property (workbook), user-defined property (spreadsheet) or
  // information entry (PDF); names that are no record field are ignored.
  void takeProperty(std::string_view name, std::string value);
  void takeTitle(std::string value) { title_ = std::move(value); }
  void takeSubject(std::string value) { subject_ = std::move(value); }
  void takeKeywords(std::string value) { keywords_ = std::move(value); }
  bool hasTitle() const { return title_.has_value(); }
  bool hasSubject() const { return subject_.has_value(); }
  bool hasKeywords() const { return keywords_.has_value(); }

  // Throws RecordError when a field is longer than its bound.
  FoundRecord finish() &&;

 private:
  FoundRecord record_;
  std::optional<std::string> title_, subject_, keywords_;
  std::map<unsigned, std::string> optionsParts_;
};

}  // namespace korvald::protocol::record
