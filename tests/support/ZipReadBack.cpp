/*
 * Reads office files saved as zip archives back for tests. Each function opens the archive afresh
 * through openZip and discards it on return, so no handle outlives a call. Entries are found by
 * name and read whole into a string. XmlPart parses such text once with libxml2, keeps the
 * document, and evaluates each XPath against it with the given prefixes registered; first and
 * count build on all.
 */
#include "support/ZipReadBack.h"

#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>
#include <zip.h>

#include <stdexcept>

namespace korvald::testing {

namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// ZIP_RDONLY and zip_discard together mean the archive is never written back; libzip's error code
// is dropped, and any failure becomes the same "not a zip" exception.
Archive openZip(const std::filesystem::path& file) {
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &error);
  if (!archive) throw std::runtime_error("not a zip: " + file.string());
  return Archive(archive, zip_discard);
}

}  // namespace

// zip_stat finds the entry by name and gives its index and uncompressed size. The string is sized
// to that, and a read that returns fewer bytes throws, so the result is always the whole entry.
std::string zipEntryText(const std::filesystem::path& file, const std::string& entry) {
  const Archive archive = openZip(file);
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat(archive.get(), entry.c_str(), 0, &stat) != 0)
    throw std::runtime_error("no entry " + entry + " in " + file.string());
  std::unique_ptr<zip_file_t, decltype(&zip_fclose)> part(
      zip_fopen_index(archive.get(), stat.index, 0), zip_fclose);
  if (!part) throw std::runtime_error("cannot open " + entry);
  std::string text(stat.size, '\0');
  const auto read = zip_fread(part.get(), text.data(), stat.size);
  if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size)
    throw std::runtime_error("cannot read " + entry);
  return text;
}

// zip_name_locate returns -1 for an absent name. A file that is no zip still throws here rather
// than returning false.
bool zipHasEntry(const std::filesystem::path& file, const std::string& entry) {
  return zip_name_locate(openZip(file).get(), entry.c_str(), 0) >= 0;
}

// Names come in the archive's index order, not sorted.
std::vector<std::string> zipEntryNames(const std::filesystem::path& file) {
  const Archive archive = openZip(file);
  std::vector<std::string> names;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i)
    names.emplace_back(zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), 0));
  return names;
}

const XmlNamespaces& officeOpenXmlNamespaces() {
  static const XmlNamespaces namespaces{
      {"m", "http://schemas.openxmlformats.org/spreadsheetml/2006/main"},
      {"r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships"},
      {"c", "http://schemas.openxmlformats.org/drawingml/2006/chart"},
      {"a", "http://schemas.openxmlformats.org/drawingml/2006/main"},
      {"xdr", "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing"},
      {"pr", "http://schemas.openxmlformats.org/package/2006/relationships"}};
  return namespaces;
}

const XmlNamespaces& openDocumentNamespaces() {
  static const XmlNamespaces namespaces{
      {"office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0"},
      {"text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"},
      {"table", "urn:oasis:names:tc:opendocument:xmlns:table:1.0"},
      {"draw", "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"},
      {"style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0"},
      {"svg", "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"},
      {"fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"},
      {"xlink", "http://www.w3.org/1999/xlink"}};
  return namespaces;
}

// Wraps the xmlDoc so the header needs no libxml2 include; the destructor frees the tree once.
struct XmlPart::Doc {
  xmlDoc* doc = nullptr;
  ~Doc() {
    if (doc) xmlFreeDoc(doc);
  }
};

XmlPart::XmlPart(const std::string& xml, XmlNamespaces namespaces)
    : doc_(std::make_unique<Doc>()), namespaces_(std::move(namespaces)) {
  // XML_PARSE_NONET keeps the parser from fetching anything over the network. "part.xml" only
  // names the document in libxml2's messages.
  doc_->doc =
      xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "part.xml", nullptr, XML_PARSE_NONET);
  if (!doc_->doc) throw std::runtime_error("not XML");
}

XmlPart::~XmlPart() = default;
XmlPart::XmlPart(XmlPart&&) noexcept = default;

// A fresh context per call registers every prefix. An invalid expression, or one whose result is
// not a node set (a number or string), yields an empty vector. Each node gives xmlNodeGetContent's
// text: for an element, all of its descendant text joined.
std::vector<std::string> XmlPart::all(const std::string& xpath) const {
  std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> context(
      xmlXPathNewContext(doc_->doc), xmlXPathFreeContext);
  for (const auto& [prefix, uri] : namespaces_)
    xmlXPathRegisterNs(context.get(), reinterpret_cast<const xmlChar*>(prefix.c_str()),
                       reinterpret_cast<const xmlChar*>(uri.c_str()));
  std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> result(
      xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(xpath.c_str()), context.get()),
      xmlXPathFreeObject);
  std::vector<std::string> found;
  if (result && result->nodesetval) {
    for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
      xmlChar* content = xmlNodeGetContent(result->nodesetval->nodeTab[i]);
      found.emplace_back(content ? reinterpret_cast<const char*>(content) : "");
      xmlFree(content);
    }
  }
  return found;
}

std::string XmlPart::first(const std::string& xpath) const {
  const auto found = all(xpath);
  return found.empty() ? std::string() : found.front();
}

}  // namespace korvald::testing
