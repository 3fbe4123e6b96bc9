// A well-formed PDF of the given objects (numbered from 1): each at its
// offset in a cross-reference table, and a trailer with `trailerEntries`
// (the catalog is object 1).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace korvald::testing {

inline std::string pdfOfObjects(const std::vector<std::string>& objects,
                                const std::string& trailerEntries = "/Root 1 0 R") {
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
  pdf += "trailer\n<</Size " + std::to_string(objects.size() + 1) + trailerEntries +
         ">>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

}  // namespace korvald::testing
