// Small protocol-like files with a record, made as the office and the
// workbook writer make theirs, for the record reader's tests.
#pragma once

#include <xlsxwriter.h>
#include <zip.h>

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

// A one-page PDF whose information dictionary is `info` (the text between
// "<<" and ">>"), with an XMP packet and the cross-reference table left out
// (readers of the record need neither).
inline std::string pdfWithInformation(const std::string& info, const std::string& xmp = "") {
  std::string pdf = "%PDF-1.6\n%\xE2\xE3\xCF\xD3\n";
  pdf += "1 0 obj\n<</Type/Catalog/Pages 2 0 R>>\nendobj\n";
  pdf += "2 0 obj\n<</Type/Pages/Kids[]/Count 0>>\nendobj\n";
  if (!xmp.empty())
    pdf += "3 0 obj\n<</Type/Metadata/Subtype/XML/Length " + std::to_string(xmp.size()) +
           ">>\nstream\n" + xmp + "\nendstream\nendobj\n";
  pdf += "12 0 obj\n<<" + info + ">>\nendobj\n";
  pdf += "trailer\n<</Size 13/Root 1 0 R/Info 12 0 R>>\nstartxref\n0\n%%EOF\n";
  return pdf;
}

}  // namespace korvald::protocol::testing
