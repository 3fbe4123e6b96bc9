// Small PDFs that make a PDF library work hard: one page whose content is
// one compressed stream drawn many times over. A kilobyte of file stands for
// megabytes of content.
#pragma once

#include <zlib.h>

#include <string>
#include <vector>

#include "support/PdfAssembly.h"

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
  return pdfOfObjects(objects);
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
