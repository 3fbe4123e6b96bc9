// Reading a saved .xlsx back as a user's spreadsheet program would: the zip's
// parts, XPath over their XML, and the value and look of one cell.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/ZipReadBack.h"

namespace korvald::excel::testing {

// An .xlsx part with the prefixes m (spreadsheet main), r (relationships),
// c (chart), a (drawing), xdr (sheet drawing), pr (package relationships).
class XmlPart : public korvald::testing::XmlPart {
 public:
  explicit XmlPart(const std::string& xml)
      : korvald::testing::XmlPart(xml, korvald::testing::officeOpenXmlNamespaces()) {}
};

class XlsxFile {
 public:
  explicit XlsxFile(const std::filesystem::path& path);
  std::string text(const std::string& entry) const {
    return korvald::testing::zipEntryText(path_, entry);
  }
  bool has(const std::string& entry) const { return korvald::testing::zipHasEntry(path_, entry); }
  XmlPart part(const std::string& entry) const { return XmlPart(text(entry)); }
  std::vector<std::string> entries() const { return korvald::testing::zipEntryNames(path_); }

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
