// Texts and values that depend only on a field's text, made once per
// distinct field.
#pragma once

#include <string_view>
#include <unordered_map>

#include "text/Cut.h"

namespace korvald::report {

// A logger resolves a few hundred distinct readings at most, and consecutive
// samples mostly repeat the reading before them: the last field is compared
// first. The keys view the export's lines, which must outlive the memo. The
// values never move (the map is node-based), so references to them stay
// valid while the memo lives; a copy starts empty, so that its references
// never point into the original.
template <typename Value>
class FieldMemo {
 public:
  FieldMemo() = default;
  FieldMemo(const FieldMemo&) {}
  FieldMemo& operator=(const FieldMemo&) { return *this = FieldMemo(); }
  FieldMemo(FieldMemo&&) = default;
  FieldMemo& operator=(FieldMemo&&) = default;

  template <typename Make>
  const Value& get(std::string_view field, Make make) {
    if (last_ != nullptr && text::sameShortText(field, lastField_)) return *last_;
    auto known = values_.find(field);
    if (known == values_.end()) known = values_.emplace(field, make(field)).first;
    lastField_ = field;
    last_ = &known->second;
    return *last_;
  }

 private:
  std::unordered_map<std::string_view, Value> values_;
  std::string_view lastField_;
  const Value* last_ = nullptr;
};

}  // namespace korvald::report
