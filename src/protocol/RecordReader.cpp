#include "protocol/RecordReader.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <zip.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "protocol/ProtocolRecord.h"

namespace korvald::protocol {
namespace {

// Protocols are a few megabytes at most; anything far larger is no protocol
// of ours and is refused before it is read.
constexpr std::uintmax_t kLargestFile = 256u << 20;
// The metadata parts of a document are a few kilobytes.
constexpr zip_uint64_t kLargestPart = 4u << 20;
// Nesting of PDF dictionaries and arrays that is followed while skipping.
constexpr int kDeepestNesting = 64;

// ---- XML --------------------------------------------------------------

struct XmlDocFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using XmlDoc = std::unique_ptr<xmlDoc, XmlDocFree>;

XmlDoc parseXml(std::string_view xml, const char* what) {
  if (xml.size() > kLargestPart) throw RecordError(std::string(what) + " is too large");
  // No network, no external entities and the parser's own limits on entity
  // expansion (no XML_PARSE_HUGE, no XML_PARSE_NOENT).
  XmlDoc doc(xmlReadMemory(xml.data(), static_cast<int>(xml.size()), what, nullptr,
                           XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (!doc) throw RecordError(std::string(what) + " is not well-formed XML");
  return doc;
}

bool named(const xmlNode* node, const char* localName) {
  return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, BAD_CAST localName) == 0;
}

std::string textOf(const xmlNode* node) {
  xmlChar* content = xmlNodeGetContent(node);
  std::string text = content ? reinterpret_cast<const char*>(content) : "";
  xmlFree(content);
  return text;
}

std::optional<std::string> attribute(const xmlNode* node, const char* localName) {
  for (const xmlAttr* a = node->properties; a; a = a->next)
    if (xmlStrcmp(a->name, BAD_CAST localName) == 0) {
      xmlChar* value = xmlNodeListGetString(node->doc, a->children, 1);
      std::string text = value ? reinterpret_cast<const char*>(value) : "";
      xmlFree(value);
      return text;
    }
  return std::nullopt;
}

// Every element of the tree in document order, without recursion: a deeply
// nested document cannot exhaust the stack.
template <typename Visit>
void forEachElement(xmlNode* root, Visit&& visit) {
  xmlNode* node = root;
  while (node) {
    if (node->type == XML_ELEMENT_NODE) visit(node);
    if (node->type == XML_ELEMENT_NODE && node->children) {
      node = node->children;
      continue;
    }
    while (node && !node->next && node != root) node = node->parent;
    if (!node || node == root) break;
    node = node->next;
  }
}

void takeProperty(FoundRecord& record, std::string_view name, std::string value) {
  const std::pair<std::string_view, std::optional<std::string> FoundRecord::*> fields[] = {
      {kRecordExport, &FoundRecord::exportName},
      {kRecordExportSha256, &FoundRecord::exportSha256},
      {kRecordSerial, &FoundRecord::serial},
      {kRecordGenerator, &FoundRecord::generator},
      {kRecordVersion, &FoundRecord::version},
      {kRecordOptionsSha256, &FoundRecord::optionsSha256},
      {kRecordWritten, &FoundRecord::written}};
  for (const auto& [key, field] : fields)
    if (name == key) record.*field = std::move(value);
}

// The options' text comes in numbered parts ("Korvald-Options",
// "Korvald-Options-2", ...); they make the text only when none is missing.
class OptionsParts {
 public:
  bool take(std::string_view name, std::string value) {
    if (!name.starts_with(kRecordOptions)) return false;
    name.remove_prefix(kRecordOptions.size());
    int part = 1;
    if (!name.empty()) {
      if (name.size() < 2 || name.size() > 6 || name[0] != '-') return false;
      part = 0;
      for (const char c : name.substr(1)) {
        if (c < '0' || c > '9') return false;
        part = part * 10 + (c - '0');
      }
      if (part < 2) return false;
    }
    parts_[part] = std::move(value);
    return true;
  }
  void completeInto(FoundRecord& record) const {
    std::string text;
    int expected = 1;
    for (const auto& [part, value] : parts_) {
      if (part != expected++) return;
      text += value;
    }
    if (!parts_.empty()) record.options = std::move(text);
  }

 private:
  std::map<int, std::string> parts_;
};

// ---- zip ----------------------------------------------------------------

struct ZipClose {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Zip = std::unique_ptr<zip_t, ZipClose>;

Zip openZip(std::string_view bytes) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (!source) throw RecordError("the file cannot be read as a zip archive");
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
  zip_error_fini(&error);
  if (!archive) {
    zip_source_free(source);
    throw RecordError("the file is a broken zip archive");
  }
  return Zip(archive);
}

// The part `name`, or nothing when the archive has none. Reads at most
// kLargestPart bytes whatever the archive claims of the part's size.
std::optional<std::string> zipPart(zip_t* archive, const char* name) {
  const zip_int64_t index = zip_name_locate(archive, name, 0);
  if (index < 0) return std::nullopt;
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) == 0 &&
      (stat.valid & ZIP_STAT_SIZE) && stat.size > kLargestPart)
    throw RecordError(std::string(name) + " is too large");
  zip_file_t* part = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
  if (!part) throw RecordError(std::string(name) + " cannot be read from the archive");
  std::string content;
  char block[16384];
  zip_int64_t n = 0;
  while ((n = zip_fread(part, block, sizeof block)) > 0) {
    content.append(block, static_cast<size_t>(n));
    if (content.size() > kLargestPart) {
      zip_fclose(part);
      throw RecordError(std::string(name) + " is too large");
    }
  }
  zip_fclose(part);
  if (n < 0) throw RecordError(std::string(name) + " is damaged in the archive");
  return content;
}

FoundRecord readWorkbook(zip_t* archive) {
  FoundRecord record;
  if (const auto custom = zipPart(archive, "docProps/custom.xml")) {
    const XmlDoc doc = parseXml(*custom, "docProps/custom.xml");
    OptionsParts options;
    forEachElement(xmlDocGetRootElement(doc.get()), [&](xmlNode* node) {
      if (!named(node, "property")) return;
      if (const auto name = attribute(node, "name"))
        if (!options.take(*name, textOf(node))) takeProperty(record, *name, textOf(node));
    });
    options.completeInto(record);
  }
  if (const auto core = zipPart(archive, "docProps/core.xml")) {
    const XmlDoc doc = parseXml(*core, "docProps/core.xml");
    forEachElement(xmlDocGetRootElement(doc.get()), [&](xmlNode* node) {
      if (named(node, "title")) record.title = textOf(node);
      if (named(node, "subject")) record.subject = textOf(node);
      if (named(node, "keywords")) record.keywords = textOf(node);
    });
  }
  return record;
}

FoundRecord readOpenDocument(zip_t* archive) {
  FoundRecord record;
  const auto meta = zipPart(archive, "meta.xml");
  if (!meta) return record;
  const XmlDoc doc = parseXml(*meta, "meta.xml");
  std::string keywords;
  OptionsParts options;
  forEachElement(xmlDocGetRootElement(doc.get()), [&](xmlNode* node) {
    if (named(node, "user-defined")) {
      if (const auto name = attribute(node, "name"))
        if (!options.take(*name, textOf(node))) takeProperty(record, *name, textOf(node));
    }
    if (named(node, "title")) record.title = textOf(node);
    if (named(node, "subject")) record.subject = textOf(node);
    if (named(node, "keyword")) keywords += (keywords.empty() ? "" : ", ") + textOf(node);
  });
  if (!keywords.empty()) record.keywords = keywords;
  options.completeInto(record);
  return record;
}

// ---- PDF ----------------------------------------------------------------

bool isPdfSpace(char c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}
bool isPdfDelimiter(char c) { return std::strchr("()<>[]{}/%", c) != nullptr && c != '\0'; }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void appendUtf8(std::string& out, unsigned long code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// A PDF text string as UTF-8: UTF-16BE after its byte order mark, else
// single bytes (PDFDocEncoding agrees with Latin-1 for what we write).
std::string textString(const std::string& bytes) {
  std::string out;
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFE &&
      static_cast<unsigned char>(bytes[1]) == 0xFF) {
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
      unsigned long unit =
          (static_cast<unsigned char>(bytes[i]) << 8) | static_cast<unsigned char>(bytes[i + 1]);
      if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
        const unsigned long low = (static_cast<unsigned char>(bytes[i + 2]) << 8) |
                                  static_cast<unsigned char>(bytes[i + 3]);
        if (low >= 0xDC00 && low < 0xE000) {
          unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
          i += 2;
        }
      }
      appendUtf8(out, unit);
    }
    return out;
  }
  for (char c : bytes) appendUtf8(out, static_cast<unsigned char>(c));
  return out;
}

// Reads the objects of one dictionary from `at` (just past "<<"), keeping the
// keys whose values are strings. Everything is read at most once: the cost is
// bounded by the bytes, and nesting by kDeepestNesting.
class PdfDictionaryReader {
 public:
  PdfDictionaryReader(std::string_view pdf, size_t at) : pdf_(pdf), at_(at) {}

  std::vector<std::pair<std::string, std::string>> read() {
    std::vector<std::pair<std::string, std::string>> entries;
    for (;;) {
      skipSpace();
      if (at_ + 1 < pdf_.size() && pdf_[at_] == '>' && pdf_[at_ + 1] == '>') return entries;
      if (at_ >= pdf_.size() || pdf_[at_] != '/') throw broken();
      std::string key = name();
      skipSpace();
      if (at_ < pdf_.size() && (pdf_[at_] == '(' || (pdf_[at_] == '<' && !atDictionary()))) {
        entries.emplace_back(std::move(key), textString(pdf_[at_] == '(' ? literal() : hex()));
      } else {
        skipObject(0);
      }
    }
  }

 private:
  static RecordError broken() { return RecordError("the PDF's document information is damaged"); }

  bool atDictionary() const { return at_ + 1 < pdf_.size() && pdf_.substr(at_, 2) == "<<"; }

  void skipSpace() {
    while (at_ < pdf_.size()) {
      if (isPdfSpace(pdf_[at_])) {
        ++at_;
      } else if (pdf_[at_] == '%') {
        while (at_ < pdf_.size() && pdf_[at_] != '\n' && pdf_[at_] != '\r') ++at_;
      } else {
        return;
      }
    }
  }

  std::string name() {
    std::string out;
    ++at_;  // "/"
    while (at_ < pdf_.size() && !isPdfSpace(pdf_[at_]) && !isPdfDelimiter(pdf_[at_])) {
      const int high = at_ + 2 < pdf_.size() ? hexDigit(pdf_[at_ + 1]) : -1;
      const int low = at_ + 2 < pdf_.size() ? hexDigit(pdf_[at_ + 2]) : -1;
      if (pdf_[at_] == '#' && high >= 0 && low >= 0) {
        out += static_cast<char>(high * 16 + low);
        at_ += 3;
      } else {
        out += pdf_[at_++];
      }
    }
    return out;
  }

  std::string literal() {
    std::string out;
    int depth = 0;
    ++at_;  // "("
    while (at_ < pdf_.size()) {
      const char c = pdf_[at_++];
      if (c == '\\') {
        if (at_ >= pdf_.size()) break;
        const char e = pdf_[at_++];
        switch (e) {
          case 'n':
            out += '\n';
            break;
          case 'r':
            out += '\r';
            break;
          case 't':
            out += '\t';
            break;
          case 'b':
            out += '\b';
            break;
          case 'f':
            out += '\f';
            break;
          case '\r':
            if (at_ < pdf_.size() && pdf_[at_] == '\n') ++at_;
            break;
          case '\n':
            break;
          default:
            if (e >= '0' && e <= '7') {
              int value = e - '0';
              for (int k = 0; k < 2 && at_ < pdf_.size() && pdf_[at_] >= '0' && pdf_[at_] <= '7';
                   ++k)
                value = value * 8 + (pdf_[at_++] - '0');
              out += static_cast<char>(value & 0xFF);
            } else {
              out += e;
            }
        }
      } else if (c == '(') {
        ++depth;
        out += c;
      } else if (c == ')') {
        if (depth-- == 0) return out;
        out += c;
      } else {
        out += c;
      }
    }
    throw broken();
  }

  std::string hex() {
    std::string out;
    ++at_;  // "<"
    int high = -1;
    while (at_ < pdf_.size() && pdf_[at_] != '>') {
      const char c = pdf_[at_++];
      if (isPdfSpace(c)) continue;
      const int digit = hexDigit(c);
      if (digit < 0) throw broken();
      if (high < 0) {
        high = digit;
      } else {
        out += static_cast<char>(high * 16 + digit);
        high = -1;
      }
    }
    if (at_ >= pdf_.size()) throw broken();
    ++at_;  // ">"
    if (high >= 0) out += static_cast<char>(high * 16);
    return out;
  }

  void skipObject(int depth) {
    if (depth > kDeepestNesting) throw broken();
    skipSpace();
    if (at_ >= pdf_.size()) throw broken();
    const char c = pdf_[at_];
    if (atDictionary()) {
      at_ += 2;
      for (;;) {
        skipSpace();
        if (at_ + 1 < pdf_.size() && pdf_[at_] == '>' && pdf_[at_ + 1] == '>') {
          at_ += 2;
          return;
        }
        skipObject(depth + 1);
      }
    }
    if (c == '[') {
      ++at_;
      for (;;) {
        skipSpace();
        if (at_ < pdf_.size() && pdf_[at_] == ']') {
          ++at_;
          return;
        }
        skipObject(depth + 1);
      }
    }
    if (c == '(') return void(literal());
    if (c == '<') return void(hex());
    if (c == '/') return void(name());
    if (c == '>' || c == ']' || c == ')') throw broken();
    // A number, a reference's parts, true, false or null.
    const size_t start = at_;
    while (at_ < pdf_.size() && !isPdfSpace(pdf_[at_]) && !isPdfDelimiter(pdf_[at_])) ++at_;
    if (at_ == start) throw broken();
  }

  std::string_view pdf_;
  size_t at_;
};

// "N G R" right after `at`, as numbers.
std::optional<std::pair<long, long>> reference(std::string_view pdf, size_t at) {
  long numbers[2] = {0, 0};
  for (long& number : numbers) {
    while (at < pdf.size() && isPdfSpace(pdf[at])) ++at;
    size_t digits = 0;
    number = 0;
    while (at < pdf.size() && pdf[at] >= '0' && pdf[at] <= '9' && digits < 10) {
      number = number * 10 + (pdf[at++] - '0');
      ++digits;
    }
    if (digits == 0) return std::nullopt;
  }
  while (at < pdf.size() && isPdfSpace(pdf[at])) ++at;
  if (at >= pdf.size() || pdf[at] != 'R') return std::nullopt;
  return std::make_pair(numbers[0], numbers[1]);
}

// The document information dictionary: the object the last trailer's /Info
// names. A file may be updated in place; the last trailer is the one in force.
std::vector<std::pair<std::string, std::string>> pdfInformation(std::string_view pdf) {
  std::optional<std::pair<long, long>> info;
  for (size_t at = pdf.rfind("/Info"); at != std::string_view::npos;
       at = at == 0 ? std::string_view::npos : pdf.rfind("/Info", at - 1)) {
    if ((info = reference(pdf, at + 5))) break;
  }
  if (!info) return {};
  const std::string header =
      std::to_string(info->first) + " " + std::to_string(info->second) + " obj";
  for (size_t at = pdf.rfind(header); at != std::string_view::npos;
       at = at == 0 ? std::string_view::npos : pdf.rfind(header, at - 1)) {
    // The whole number, not the tail of a longer one ("12 0 obj" in "112 0 obj").
    if (at > 0 && pdf[at - 1] >= '0' && pdf[at - 1] <= '9') continue;
    size_t open = at + header.size();
    while (open < pdf.size() && isPdfSpace(pdf[open])) ++open;
    if (pdf.substr(open, 2) != "<<") throw RecordError("the PDF's document information is damaged");
    return PdfDictionaryReader(pdf, open + 2).read();
  }
  throw RecordError("the PDF names document information it does not hold");
}

// The last XMP packet of the file, when one is stored uncompressed.
std::optional<std::string_view> xmpPacket(std::string_view pdf) {
  const size_t start = pdf.rfind("<x:xmpmeta");
  if (start == std::string_view::npos) return std::nullopt;
  static constexpr std::string_view kEnd = "</x:xmpmeta>";
  const size_t end = pdf.find(kEnd, start);
  if (end == std::string_view::npos) return std::nullopt;
  return pdf.substr(start, end + kEnd.size() - start);
}

FoundRecord readPdf(std::string_view pdf) {
  FoundRecord record;
  if (const auto packet = xmpPacket(pdf)) {
    const XmlDoc doc = parseXml(*packet, "the PDF's XMP metadata");
    forEachElement(xmlDocGetRootElement(doc.get()), [&](xmlNode* node) {
      const bool dublinCore =
          node->ns && xmlStrcmp(node->ns->href, BAD_CAST "http://purl.org/dc/elements/1.1/") == 0;
      if (dublinCore && named(node, "title")) record.title = textOf(node);
      if (dublinCore && named(node, "description")) record.subject = textOf(node);
      if (named(node, "Keywords")) record.keywords = textOf(node);
      if (std::string_view(reinterpret_cast<const char*>(node->name)).starts_with("Korvald"))
        takeProperty(record, reinterpret_cast<const char*>(node->name), textOf(node));
    });
  }
  // The information dictionary is the PDF's own record; where both hold a
  // field, it stands.
  for (auto& [key, value] : pdfInformation(pdf)) {
    if (key == "Title")
      record.title = value;
    else if (key == "Subject")
      record.subject = value;
    else if (key == "Keywords")
      record.keywords = value;
    else
      takeProperty(record, key, std::move(value));
  }
  return record;
}

// ---- the record from what a file holds ------------------------------------

std::string trimmed(std::string text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// A file whose record properties are missing still names the export's digest
// in its keywords ("sha256:" + hex) and the device in its title.
void completeFromDescription(FoundRecord& record) {
  if (!record.exportSha256 && record.keywords) {
    // "sha256:" + hex as written; an office that splits keywords at colons
    // gives "sha256, " + hex.
    const size_t at = record.keywords->find("sha256");
    if (at != std::string::npos) {
      size_t i = at + 6;
      while (i < record.keywords->size() && std::strchr(":, ", (*record.keywords)[i]) &&
             (*record.keywords)[i] != '\0')
        ++i;
      std::string hex;
      for (; i < record.keywords->size() && hex.size() < 64; ++i) {
        const char c = (*record.keywords)[i];
        if (!std::isxdigit(static_cast<unsigned char>(c))) break;
        hex += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      }
      if (hex.size() == 64) record.exportSha256 = hex;
    }
  }
  static const std::string kTitlePrefix = "Протокол ";
  if (!record.serial && record.title && record.title->starts_with(kTitlePrefix))
    record.serial = trimmed(record.title->substr(kTitlePrefix.size()));
}

}  // namespace

FoundRecord readRecordBytes(std::string_view bytes) {
  FoundRecord record;
  if (bytes.starts_with("%PDF-")) {
    record = readPdf(bytes);
  } else if (bytes.starts_with("PK\x03\x04")) {
    const Zip archive = openZip(bytes);
    if (zip_name_locate(archive.get(), "[Content_Types].xml", 0) >= 0)
      record = readWorkbook(archive.get());
    else if (zip_name_locate(archive.get(), "meta.xml", 0) >= 0 ||
             zip_name_locate(archive.get(), "mimetype", 0) >= 0)
      record = readOpenDocument(archive.get());
    else
      throw RecordError("the file is neither a workbook nor a spreadsheet");
  } else {
    throw RecordError("the file is no protocol: neither a workbook, a spreadsheet nor a PDF");
  }
  completeFromDescription(record);
  return record;
}

FoundRecord readRecordFile(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) throw RecordError("it is a folder");
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) throw RecordError(error.message());
  if (size > kLargestFile) throw RecordError("the file is too large to be a protocol");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RecordError(std::strerror(errno));
  std::string bytes(static_cast<size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(in.gcount()));
  return readRecordBytes(bytes);
}

}  // namespace korvald::protocol
