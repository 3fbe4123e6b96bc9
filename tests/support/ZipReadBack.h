// Reading a saved office file back from its zip: the entries as text, and
// XPath over an entry's XML with the prefixes of its format. The .xlsx, .ods
// and office layer tests all read their files through this.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace korvald::testing {

// The entry as text; throws when the file is no zip or has no such entry.
std::string zipEntryText(const std::filesystem::path& file, const std::string& entry);
bool zipHasEntry(const std::filesystem::path& file, const std::string& entry);
std::vector<std::string> zipEntryNames(const std::filesystem::path& file);

// Prefix and namespace pairs an XPath may use.
using XmlNamespaces = std::vector<std::pair<std::string, std::string>>;

// m (spreadsheet main), r (relationships), c (chart), a (drawing), xdr (sheet
// drawing), pr (package relationships).
const XmlNamespaces& officeOpenXmlNamespaces();
// office, text, table, draw, style, svg, fo, xlink.
const XmlNamespaces& openDocumentNamespaces();

class XmlPart {
 public:
  XmlPart(const std::string& xml, XmlNamespaces namespaces);
  ~XmlPart();
  XmlPart(XmlPart&&) noexcept;
  // The text content of every match.
  std::vector<std::string> all(const std::string& xpath) const;
  // The first match, or "" when nothing matches.
  std::string first(const std::string& xpath) const;
  int count(const std::string& xpath) const { return static_cast<int>(all(xpath).size()); }

 private:
  struct Doc;
  std::unique_ptr<Doc> doc_;
  XmlNamespaces namespaces_;
};

}  // namespace korvald::testing
