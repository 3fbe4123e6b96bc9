// What a PDF copy says about itself, read as any reader without a PDF library
// would: pdfinfo's fields and XMP packet, pdffonts' table, the file's bytes.
#pragma once

#include <gtest/gtest.h>
#include <stdio.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace korvald::testing {

inline std::string commandOutput(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string out;
  char block[4096];
  size_t read = 0;
  while (pipe && (read = fread(block, 1, sizeof block, pipe.get())) > 0) out.append(block, read);
  return out;
}

struct PdfFacts {
  std::map<std::string, std::string> info;  // pdfinfo's "Name: value" lines
  std::string xmp;                          // the XMP packet pdfinfo -meta prints
  std::string bytes;                        // the file as stored
  int fonts = 0;
  std::vector<std::string> notEmbedded;  // fonts pdffonts does not mark "emb"
};

inline PdfFacts readPdfFacts(const std::filesystem::path& pdf) {
  PdfFacts facts;
  const std::string quoted = "'" + pdf.string() + "'";
  std::istringstream info(commandOutput("pdfinfo -enc UTF-8 " + quoted));
  for (std::string line; std::getline(info, line);) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const size_t value = line.find_first_not_of(' ', colon + 1);
    facts.info[line.substr(0, colon)] = value == std::string::npos ? "" : line.substr(value);
  }
  facts.xmp = commandOutput("pdfinfo -meta " + quoted);
  std::ifstream in(pdf, std::ios::binary);
  facts.bytes.assign(std::istreambuf_iterator<char>(in), {});
  // Columns: name, type, encoding, emb, sub, uni, object ID; two header lines.
  std::istringstream fonts(commandOutput("pdffonts " + quoted));
  std::string line;
  for (int header = 0; header < 2 && std::getline(fonts, line); ++header) {
  }
  while (std::getline(fonts, line)) {
    if (line.empty()) continue;
    ++facts.fonts;
    std::istringstream words(line);
    std::vector<std::string> columns{std::istream_iterator<std::string>(words), {}};
    // emb is the fourth column from the end: emb sub uni object generation.
    if (columns.size() < 5 || columns[columns.size() - 5] != "yes")
      facts.notEmbedded.push_back(line);
  }
  return facts;
}

// A PDF/A-2b copy as the file declares it, with the protocol's title,
// subject and keywords in its document information and its XMP.
inline void expectArchivalPdf(const std::filesystem::path& pdf, const std::string& title,
                              const std::string& subject, const std::string& keywords) {
  PdfFacts facts = readPdfFacts(pdf);
  EXPECT_EQ(facts.info["Title"], title) << pdf;
  EXPECT_EQ(facts.info["Subject"], subject) << pdf;
  EXPECT_EQ(facts.info["Keywords"], keywords) << pdf;
  EXPECT_NE(facts.xmp.find("<pdfaid:part>2</pdfaid:part>"), std::string::npos) << facts.xmp;
  EXPECT_NE(facts.xmp.find("<pdfaid:conformance>B</pdfaid:conformance>"), std::string::npos)
      << facts.xmp;
  EXPECT_NE(facts.xmp.find(title), std::string::npos) << facts.xmp;
  EXPECT_NE(facts.xmp.find(keywords), std::string::npos) << facts.xmp;
  EXPECT_NE(facts.bytes.find("/OutputIntents"), std::string::npos) << pdf;
  EXPECT_NE(facts.bytes.find("/GTS_PDFA1"), std::string::npos) << pdf;
  EXPECT_NE(facts.bytes.find("/Lang(ru-RU)"), std::string::npos) << pdf;
  EXPECT_GT(facts.fonts, 0) << pdf;
  EXPECT_TRUE(facts.notEmbedded.empty()) << facts.notEmbedded.front();
}

}  // namespace korvald::testing
