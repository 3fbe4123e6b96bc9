/*
 * Reads back one cell of a saved workbook the way a spreadsheet program resolves it: the cell is
 * found in the worksheet part by its r attribute, a t="s" value is looked up in the shared
 * strings, and its s attribute selects an xf in styles.xml whose font, border and number format
 * ids lead to further lookups. Every index in the file counts from 0 while XPath positions count
 * from 1, hence each +1. The file must exist when XlsxFile is built.
 */
#include "XlsxReadBack.h"

#include <map>
#include <stdexcept>

namespace korvald::excel::testing {

// Checking existence here makes a missing file fail at construction rather than on the first part
// read.
XlsxFile::XlsxFile(const std::filesystem::path& path) : path_(path) {
  if (!std::filesystem::exists(path)) throw std::runtime_error("no file " + path.string());
}

SeenCell seeCell(const XlsxFile& file, int sheet, const std::string& ref) {
  const XmlPart worksheet = file.part("xl/worksheets/sheet" + std::to_string(sheet) + ".xml");
  const std::string cell = "//m:c[@r='" + ref + "']";
  SeenCell seen;
  // A cell absent from the sheet returns a default SeenCell: type "", no font, size 0 and no
  // borders.
  if (worksheet.count(cell) == 0) return seen;
  const std::string type = worksheet.first(cell + "/@t");
  const std::string raw = worksheet.first(cell + "/m:v");
  // The stored value is a zero-based string index, so "0" selects si[1].
  if (type == "s") {
    const XmlPart strings = file.part("xl/sharedStrings.xml");
    seen.type = "s";
    seen.value = strings.first("//m:si[" + std::to_string(std::stoi(raw) + 1) + "]/m:t");
  } else if (!raw.empty()) {
    seen.type = "n";
    seen.value = raw;
  }
  const std::string styleText = worksheet.first(cell + "/@s");
  // A cell without s uses the first xf, so s="3" reads xf[4].
  const int style = styleText.empty() ? 0 : std::stoi(styleText);
  const XmlPart styles = file.part("xl/styles.xml");
  const std::string xf = "//m:cellXfs/m:xf[" + std::to_string(style + 1) + "]";
  const int font = std::stoi(styles.first(xf + "/@fontId"));
  const int border = std::stoi(styles.first(xf + "/@borderId"));
  const std::string numFmt = styles.first(xf + "/@numFmtId");
  const std::string fontPath = "//m:fonts/m:font[" + std::to_string(font + 1) + "]";
  seen.fontName = styles.first(fontPath + "/m:name/@val");
  seen.fontSize = std::stod(styles.first(fontPath + "/m:sz/@val"));
  // Bold is the mere presence of a b element; its val is not read.
  seen.bold = styles.count(fontPath + "/m:b") > 0;
  seen.horizontal = styles.first(xf + "/m:alignment/@horizontal");
  seen.vertical = styles.first(xf + "/m:alignment/@vertical");
  seen.shrinkToFit = styles.first(xf + "/m:alignment/@shrinkToFit") == "1";
  // Built-in ids have no numFmt entry in styles.xml, so their codes are spelled out here; id 0
  // maps to "" like the general format.
  static const std::map<std::string, std::string> builtIn{
      {"0", ""},         {"2", "0.00"},         {"9", "0%"},
      {"10", "0.00%"},   {"14", "m/d/yy"},      {"20", "h:mm"},
      {"21", "h:mm:ss"}, {"22", "m/d/yy h:mm"}, {"46", "[h]:mm:ss"}};
  if (const auto it = builtIn.find(numFmt); it != builtIn.end()) {
    seen.numberFormat = it->second;
  } else {
    seen.numberFormat =
        styles.first("//m:numFmts/m:numFmt[@numFmtId='" + numFmt + "']/@formatCode");
  }
  const std::string borderPath = "//m:borders/m:border[" + std::to_string(border + 1) + "]";
  seen.left = styles.first(borderPath + "/m:left/@style");
  seen.top = styles.first(borderPath + "/m:top/@style");
  seen.bottom = styles.first(borderPath + "/m:bottom/@style");
  seen.right = styles.first(borderPath + "/m:right/@style");
  return seen;
}

}  // namespace korvald::excel::testing
