#include "OdfReadBack.h"

#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace uoo::testing {

struct OdfPart::Doc {
  xmlDoc* doc = nullptr;
  ~Doc() {
    if (doc) xmlFreeDoc(doc);
  }
};

namespace {

std::string ReadEntry(const std::filesystem::path& file, const std::string& entry) {
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &error);
  if (!archive) throw std::runtime_error("not a zip: " + file.string());
  zip_stat_t stat;
  zip_file_t* part = nullptr;
  std::string text;
  if (zip_stat(archive, entry.c_str(), 0, &stat) == 0 &&
      (part = zip_fopen(archive, entry.c_str(), 0)) != nullptr) {
    text.resize(stat.size);
    const auto read = zip_fread(part, text.data(), stat.size);
    text.resize(read < 0 ? 0 : static_cast<std::size_t>(read));
    zip_fclose(part);
  }
  zip_discard(archive);
  if (text.empty()) throw std::runtime_error("no " + entry + " in " + file.string());
  return text;
}

}  // namespace

OdfPart::OdfPart(const std::filesystem::path& file, const std::string& entry)
    : doc_(std::make_unique<Doc>()) {
  const std::string xml = ReadEntry(file, entry);
  doc_->doc =
      xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "part.xml", nullptr, XML_PARSE_NONET);
  if (!doc_->doc) throw std::runtime_error("not XML: " + entry);
}

OdfPart::~OdfPart() = default;
OdfPart::OdfPart(OdfPart&&) noexcept = default;

std::vector<std::string> OdfPart::all(const std::string& xpath) const {
  xmlXPathContext* context = xmlXPathNewContext(doc_->doc);
  const std::map<std::string, std::string> namespaces{
      {"office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0"},
      {"text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"},
      {"table", "urn:oasis:names:tc:opendocument:xmlns:table:1.0"},
      {"draw", "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"},
      {"style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0"},
      {"svg", "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"},
      {"fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"},
      {"xlink", "http://www.w3.org/1999/xlink"}};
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

std::string OdfPart::first(const std::string& xpath) const {
  const auto found = all(xpath);
  return found.empty() ? std::string() : found.front();
}

std::string PdfText(const std::filesystem::path& pdf) {
  const auto out = std::filesystem::path(pdf).replace_extension(".txt");
  const pid_t child = ::fork();
  if (child == 0) {
    ::execlp("pdftotext", "pdftotext", "-layout", pdf.c_str(), out.c_str(),
             static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) < 0 || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return {};
  }
  std::ifstream in(out);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace uoo::testing
