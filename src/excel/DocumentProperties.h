// A workbook's BuiltinDocumentProperties and CustomDocumentProperties: what
// the file says about itself (title, subject, keywords, language) and named
// text properties of the caller's own.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvald::excel {

// Office's type for a text property.
inline constexpr int msoPropertyTypeString = 4;

struct DocumentPropertiesData {
  std::map<std::string, std::string, std::less<>> builtin;
  std::vector<std::pair<std::string, std::string>> custom;
};

class BuiltinDocumentProperties {
 public:
  explicit BuiltinDocumentProperties(DocumentPropertiesData& data) : data_(&data) {}
  // Item(name).Value, for the properties the file format keeps: "Title",
  // "Subject", "Author", "Manager", "Company", "Category", "Keywords",
  // "Comments", "Content status" and "Language". Another name fails as in
  // Excel.
  void Item(std::string_view name, std::string value);
  std::string Item(std::string_view name) const;

 private:
  DocumentPropertiesData* data_;
};

class CustomDocumentProperties {
 public:
  explicit CustomDocumentProperties(DocumentPropertiesData& data) : data_(&data) {}
  // Add(Name, LinkToContent, Type, Value) for a text value of its own; a
  // property linked to cell content, another type or a name already there
  // fails as in Excel.
  void Add(std::string_view name, bool linkToContent, int type, std::string value);
  int Count() const { return static_cast<int>(data_->custom.size()); }

 private:
  DocumentPropertiesData* data_;
};

}  // namespace korvald::excel
