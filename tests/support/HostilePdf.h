// Small PDFs that make a PDF library work hard: one page whose content is
// one compressed stream drawn many times over. A kilobyte of file stands for
// megabytes of content.
#pragma once

#include <zlib.h>

#include <cstdio>
#include <string>
#include <vector>

namespace korvald::testing {

// One page of `content` drawn `repeats` times, each time moved half a point
// to the right (text drawn on itself would be taken once).
inline std::string pdfDrawingRepeatedly(const std::string& content, int repeats) {
  uLongf packedSize = compressBound(content.size());
  std::string packed(packedSize, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
            reinterpret_cast<const Bytef*>(content.data()), content.size(), 9);
  packed.resize(packedSize);
  std::string contents;
  for (int i = 0; i < repeats; ++i) contents += "5 0 R 6 0 R ";
  const std::string shift = "1 0 0 1 0.5 0 cm";
  const std::vector<std::string> objects{
      "<</Type/Catalog/Pages 2 0 R>>",
      "<</Type/Pages/Kids[3 0 R]/Count 1>>",
      "<</Type/Page/Parent 2 0 R/MediaBox[0 0 14400 14400]"
      "/Resources<</Font<</F1 4 0 R>>>>/Contents[" +
          contents + "]>>",
      "<</Type/Font/Subtype/Type1/BaseFont/Helvetica>>",
      "<</Length " + std::to_string(packed.size()) + "/Filter/FlateDecode>>stream\n" + packed +
          "\nendstream",
      "<</Length " + std::to_string(shift.size()) + ">>stream\n" + shift + "\nendstream"};
  std::string pdf = "%PDF-1.4\n";
  std::vector<size_t> offsets;
  for (size_t k = 0; k < objects.size(); ++k) {
    offsets.push_back(pdf.size());
    pdf += std::to_string(k + 1) + " 0 obj\n" + objects[k] + "\nendobj\n";
  }
  const size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (size_t offset : offsets) {
    char entry[32];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    pdf += entry;
  }
  pdf += "trailer\n<</Size " + std::to_string(objects.size() + 1) + "/Root 1 0 R>>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

// Millions of letters on one page: a text reader keeps every one with its
// place and font, over a hundred bytes each, some 300 MB in all.
inline std::string pdfOfManyLetters() {
  std::string content = "BT /F1 10 Tf 10 14000 Td\n";
  for (int line = 0; line < 1000; ++line)
    content += "(" + std::string(100, 'A') + ") Tj 0 -12 Td\n";
  content += "ET\n";
  return pdfDrawingRepeatedly(content, 32);
}

// Fifty million operators that draw nothing: minutes of work in no memory.
inline std::string pdfOfEndlessWork() {
  std::string content;
  for (int i = 0; i < 250000; ++i) content += "q Q\n";
  return pdfDrawingRepeatedly(content, 200);
}

}  // namespace korvald::testing
