// Small protocol-like files with a record, made as the office and the
// workbook writer make theirs, for the record reader's tests.
#pragma once

#include <xlsxwriter.h>
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace korvald::protocol::testing {

inline const std::string kDigest(64, 'a');

inline void writeWorkbookWithRecord(const std::filesystem::path& file,
                                    const std::vector<std::pair<std::string, std::string>>& custom,
                                    const char* keywords) {
  lxw_workbook* book = workbook_new(file.c_str());
  workbook_add_worksheet(book, nullptr);
  lxw_doc_properties properties{};
  properties.title = const_cast<char*>("Протокол 5C000000A1B2C321");
  properties.keywords = const_cast<char*>(keywords);
  workbook_set_properties(book, &properties);
  for (const auto& [name, value] : custom)
    workbook_set_custom_property_string(book, name.c_str(), value.c_str());
  workbook_close(book);
}

// A zip of the given parts, stored as given.
inline void writeZip(const std::filesystem::path& file,
                     const std::vector<std::pair<std::string, std::string>>& parts) {
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  for (const auto& [name, content] : parts) {
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
  }
  zip_close(archive);  // reads the buffers, which outlive it here
}

inline std::string odsMeta(const std::string& userDefined) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<office:document-meta xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
         "xmlns:meta=\"urn:oasis:names:tc:opendocument:xmlns:meta:1.0\" "
         "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><office:meta>"
         "<dc:title>Протокол 5C000000A1B2C321</dc:title>"
         "<meta:keyword>korvald</meta:keyword><meta:keyword>sha256:" +
         kDigest + "</meta:keyword>" + userDefined + "</office:meta></office:document-meta>";
}

inline const std::string kOdsManifest =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\">"
    "<manifest:file-entry manifest:full-path=\"/\" "
    "manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>"
    "<manifest:file-entry manifest:full-path=\"meta.xml\" manifest:media-type=\"text/xml\"/>"
    "</manifest:manifest>";

// The parts of a spreadsheet whose meta part is `meta`.
inline std::vector<std::pair<std::string, std::string>> odsParts(const std::string& meta) {
  return {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
          {"META-INF/manifest.xml", kOdsManifest},
          {"meta.xml", meta}};
}

// PDF objects numbered from 1 in the order given, with a cross-reference
// table and a trailer of `trailer` (the text between "<<" and ">>", /Size
// added). `appended` can then add an incremental update.
class PdfFile {
 public:
  explicit PdfFile(const std::vector<std::string>& objects, const std::string& trailer) {
    bytes_ = "%PDF-1.6\n%\xE2\xE3\xCF\xD3\n";
    std::vector<size_t> offsets;
    for (size_t k = 0; k < objects.size(); ++k) {
      offsets.push_back(bytes_.size());
      bytes_ += std::to_string(k + 1) + " 0 obj\n" + objects[k] + "\nendobj\n";
    }
    const size_t xref = bytes_.size();
    bytes_ += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f\r\n";
    for (size_t offset : offsets) {
      char line[21];
      std::snprintf(line, sizeof line, "%010zu 00000 n\r\n", offset);
      bytes_ += line;
    }
    bytes_ += "trailer\n<<" + trailer + "/Size " + std::to_string(objects.size() + 1) +
              ">>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    lastXref_ = xref;
    size_ = objects.size() + 1;
  }

  // An incremental update replacing or adding object `number`.
  PdfFile& update(size_t number, const std::string& object, const std::string& trailer) {
    const size_t offset = bytes_.size();
    bytes_ += std::to_string(number) + " 0 obj\n" + object + "\nendobj\n";
    const size_t xref = bytes_.size();
    char line[21];
    std::snprintf(line, sizeof line, "%010zu 00000 n\r\n", offset);
    size_ = std::max(size_, number + 1);
    bytes_ += "xref\n" + std::to_string(number) + " 1\n" + line + "trailer\n<<" + trailer +
              "/Size " + std::to_string(size_) + "/Prev " + std::to_string(lastXref_) +
              ">>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    lastXref_ = xref;
    return *this;
  }

  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
  size_t lastXref_ = 0, size_ = 0;
};

// The page tree of one page, object `page`, and that page: viewers show no
// information of a PDF without pages.
inline std::string pdfPages(int page) {
  return "<</Type/Pages/Kids[" + std::to_string(page) + " 0 R]/Count 1>>";
}
inline const std::string kPdfPage = "<</Type/Page/Parent 2 0 R/MediaBox[0 0 10 10]>>";

// A PDF whose information dictionary is `info` (the text between "<<" and
// ">>", object 4) and, when given, whose catalog names the XMP packet `xmp`.
inline std::string pdfWithInformation(const std::string& info, const std::string& xmp = "") {
  const std::string metadata = "<</Type/Metadata/Subtype/XML/Length " + std::to_string(xmp.size()) +
                               ">>\nstream\n" + xmp + "\nendstream";
  return PdfFile({xmp.empty() ? "<</Type/Catalog/Pages 2 0 R>>"
                              : "<</Type/Catalog/Pages 2 0 R/Metadata 3 0 R>>",
                  pdfPages(5), metadata, "<<" + info + ">>", kPdfPage},
                 "/Root 1 0 R/Info 4 0 R")
      .bytes();
}

}  // namespace korvald::protocol::testing
