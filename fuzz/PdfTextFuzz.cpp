// The reader of a PDF's page texts over any file. Whatever the bytes, it
// reads or refuses with ContentReadError; any other end (a crash, a leak,
// another exception) is a finding. A target of its own: the PDF library
// tries to repair every broken input, which makes it a hundred times slower
// than the cell readers.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "protocol/PdfText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  using korvald::protocol::ContentReadError;
  try {
    const auto pages = korvald::protocol::readPdfPageTexts(bytes);
    (void)korvald::protocol::firstPageDifference(pages, {});
  } catch (const ContentReadError&) {
  }
  return 0;
}
