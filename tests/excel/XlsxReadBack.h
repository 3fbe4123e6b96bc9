// Reading a saved .xlsx back as a user's spreadsheet program would: the zip's
// parts, XPath over their XML, and the value and look of one cell.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace korvald::excel::testing {

// Prefixes: m (spreadsheet main), r (relationships), c (chart), a (drawing),
// xdr (sheet drawing), pr (package relationships).
class XmlPart {
 public:
  explicit XmlPart(const std::string& xml);
  ~XmlPart();
  XmlPart(XmlPart&&) noexcept;
  std::vector<std::string> all(const std::string& xpath) const;
  // The first match, or "" when nothing matches.
  std::string first(const std::string& xpath) const;
  int count(const std::string& xpath) const;

 private:
  struct Doc;
  std::unique_ptr<Doc> doc_;
};

class XlsxFile {
 public:
  explicit XlsxFile(const std::filesystem::path& path);
  std::string text(const std::string& entry) const;
  bool has(const std::string& entry) const;
  XmlPart part(const std::string& entry) const { return XmlPart(text(entry)); }
  std::vector<std::string> entries() const;

 private:
  std::filesystem::path path_;
};

struct SeenCell {
  std::string type;   // "s" text, "n" number, "" missing
  std::string value;  // the text, or the number as stored
  std::string fontName;
  double fontSize = 0;
  bool bold = false;
  std::string horizontal;
  std::string vertical;
  bool shrinkToFit = false;
  std::string numberFormat;              // the format code, built-in ones spelled out
  std::string left, top, bottom, right;  // border styles
};

// `sheet` counts worksheets from 1.
SeenCell seeCell(const XlsxFile& file, int sheet, const std::string& ref);

}  // namespace korvald::excel::testing
