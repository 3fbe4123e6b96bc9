// Reading a saved OpenDocument file back from its zip: XPath over its XML
// parts with the ODF prefixes office, text, table, draw, style, svg, fo.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace uoo::testing {

class OdfPart {
 public:
  OdfPart(const std::filesystem::path& file, const std::string& entry);
  ~OdfPart();
  OdfPart(OdfPart&&) noexcept;
  // The text content of every match.
  std::vector<std::string> all(const std::string& xpath) const;
  // The first match, or "" when nothing matches.
  std::string first(const std::string& xpath) const;
  int count(const std::string& xpath) const { return static_cast<int>(all(xpath).size()); }

 private:
  struct Doc;
  std::unique_ptr<Doc> doc_;
};

// The text of a PDF's pages as a reader sees it (pdftotext), or "" when the
// tool is missing.
std::string PdfText(const std::filesystem::path& pdf);

}  // namespace uoo::testing
