// Reading a saved OpenDocument file back from its zip: XPath over its XML
// parts with the ODF prefixes office, text, table, draw, style, svg, fo.
#pragma once

#include <filesystem>
#include <string>

#include "support/ZipReadBack.h"

namespace uoo::testing {

class OdfPart : public korvald::testing::XmlPart {
 public:
  OdfPart(const std::filesystem::path& file, const std::string& entry)
      : XmlPart(korvald::testing::zipEntryText(file, entry),
                korvald::testing::openDocumentNamespaces()) {}
};

// The text of a PDF's pages as a reader sees it (pdftotext), or "" when the
// tool is missing.
std::string PdfText(const std::filesystem::path& pdf);

}  // namespace uoo::testing
