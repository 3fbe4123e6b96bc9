// The page texts of a PDF read within bounds of memory and time. The PDF
// library takes what a file asks for (a hostile one made it take hundreds of
// megabytes), so the reading runs in a child process of its own, limited
// before the library sees a byte, and only the texts come back over a pipe.
// A child that passes a bound is ended; the caller is never.
#pragma once

#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvald::protocol {

// The reading passed a bound, or its process ended without an answer: the
// text is not known, which says nothing of whether it is right.
class ContentLimitError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PdfTextBounds {
  // What the reading may take beyond the process it starts from: the PDF
  // library's heap (and, where the address space can be limited, every new
  // mapping). A protocol's pages take a few megabytes.
  std::size_t memory = 48u << 20;
  // Processor time, and time on the clock for a child that does not run.
  std::chrono::seconds processorTime{60};
  std::chrono::seconds clockTime{120};
  // The texts of every page together; a protocol's are far shorter.
  std::size_t longestText = 8u << 20;
};

// readPdfPageTexts in a child process within `bounds`. Throws
// ContentReadError where readPdfPageTexts does (the file is no readable
// PDF), ContentLimitError where a bound was passed or the child failed.
std::vector<std::string> readPdfPageTextsBounded(std::string_view pdf,
                                                 const PdfTextBounds& bounds = {});

}  // namespace korvald::protocol
