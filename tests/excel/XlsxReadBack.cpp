#include "XlsxReadBack.h"

#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>
#include <zip.h>

#include <map>
#include <stdexcept>

namespace korvald::excel::testing {

struct XmlPart::Doc {
  xmlDoc* doc = nullptr;
  ~Doc() {
    if (doc) xmlFreeDoc(doc);
  }
};

XmlPart::XmlPart(const std::string& xml) : doc_(std::make_unique<Doc>()) {
  doc_->doc =
      xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "part.xml", nullptr, XML_PARSE_NONET);
  if (!doc_->doc) throw std::runtime_error("not XML");
}
XmlPart::~XmlPart() = default;
XmlPart::XmlPart(XmlPart&&) noexcept = default;

std::vector<std::string> XmlPart::all(const std::string& xpath) const {
  xmlXPathContext* context = xmlXPathNewContext(doc_->doc);
  const std::map<std::string, std::string> namespaces{
      {"m", "http://schemas.openxmlformats.org/spreadsheetml/2006/main"},
      {"r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships"},
      {"c", "http://schemas.openxmlformats.org/drawingml/2006/chart"},
      {"a", "http://schemas.openxmlformats.org/drawingml/2006/main"},
      {"xdr", "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing"},
      {"pr", "http://schemas.openxmlformats.org/package/2006/relationships"}};
  for (const auto& [prefix, uri] : namespaces) {
    xmlXPathRegisterNs(context, reinterpret_cast<const xmlChar*>(prefix.c_str()),
                       reinterpret_cast<const xmlChar*>(uri.c_str()));
  }
  xmlXPathObject* result =
      xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(xpath.c_str()), context);
  std::vector<std::string> found;
  if (result && result->nodesetval) {
    for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
      xmlChar* content = xmlNodeGetContent(result->nodesetval->nodeTab[i]);
      found.emplace_back(content ? reinterpret_cast<const char*>(content) : "");
      xmlFree(content);
    }
  }
  if (result) xmlXPathFreeObject(result);
  xmlXPathFreeContext(context);
  return found;
}

std::string XmlPart::first(const std::string& xpath) const {
  const auto found = all(xpath);
  return found.empty() ? std::string() : found.front();
}

int XmlPart::count(const std::string& xpath) const { return static_cast<int>(all(xpath).size()); }

XlsxFile::XlsxFile(const std::filesystem::path& path) : path_(path) {
  if (!std::filesystem::exists(path)) throw std::runtime_error("no file " + path.string());
}

namespace {

struct Archive {
  zip_t* archive;
  explicit Archive(const std::filesystem::path& path) {
    int error = 0;
    archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!archive) throw std::runtime_error("not a zip: " + path.string());
  }
  ~Archive() { zip_discard(archive); }
};

}  // namespace

std::string XlsxFile::text(const std::string& entry) const {
  Archive zip(path_);
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat(zip.archive, entry.c_str(), 0, &stat) != 0) {
    throw std::runtime_error("no entry " + entry);
  }
  std::string content(stat.size, '\0');
  zip_file_t* file = zip_fopen_index(zip.archive, stat.index, 0);
  zip_fread(file, content.data(), stat.size);
  zip_fclose(file);
  return content;
}

bool XlsxFile::has(const std::string& entry) const {
  Archive zip(path_);
  return zip_name_locate(zip.archive, entry.c_str(), 0) >= 0;
}

std::vector<std::string> XlsxFile::entries() const {
  Archive zip(path_);
  std::vector<std::string> names;
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip.archive, 0); ++i) {
    names.emplace_back(zip_get_name(zip.archive, i, 0));
  }
  return names;
}

SeenCell seeCell(const XlsxFile& file, int sheet, const std::string& ref) {
  const XmlPart worksheet = file.part("xl/worksheets/sheet" + std::to_string(sheet) + ".xml");
  const std::string cell = "//m:c[@r='" + ref + "']";
  SeenCell seen;
  if (worksheet.count(cell) == 0) return seen;
  const std::string type = worksheet.first(cell + "/@t");
  const std::string raw = worksheet.first(cell + "/m:v");
  if (type == "s") {
    const XmlPart strings = file.part("xl/sharedStrings.xml");
    seen.type = "s";
    seen.value = strings.first("//m:si[" + std::to_string(std::stoi(raw) + 1) + "]/m:t");
  } else if (!raw.empty()) {
    seen.type = "n";
    seen.value = raw;
  }
  const std::string styleText = worksheet.first(cell + "/@s");
  const int style = styleText.empty() ? 0 : std::stoi(styleText);
  const XmlPart styles = file.part("xl/styles.xml");
  const std::string xf = "//m:cellXfs/m:xf[" + std::to_string(style + 1) + "]";
  const int font = std::stoi(styles.first(xf + "/@fontId"));
  const int border = std::stoi(styles.first(xf + "/@borderId"));
  const std::string numFmt = styles.first(xf + "/@numFmtId");
  const std::string fontPath = "//m:fonts/m:font[" + std::to_string(font + 1) + "]";
  seen.fontName = styles.first(fontPath + "/m:name/@val");
  seen.fontSize = std::stod(styles.first(fontPath + "/m:sz/@val"));
  seen.bold = styles.count(fontPath + "/m:b") > 0;
  seen.horizontal = styles.first(xf + "/m:alignment/@horizontal");
  seen.vertical = styles.first(xf + "/m:alignment/@vertical");
  seen.shrinkToFit = styles.first(xf + "/m:alignment/@shrinkToFit") == "1";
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
