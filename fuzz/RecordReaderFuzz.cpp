// The record readers over any file: the dispatcher hands a workbook, a
// spreadsheet or a PDF to its own reader (seeded with one of each, and a PDF
// with object streams and a cross-reference stream). Whatever the bytes, it
// reads a record or refuses with RecordError; any other end (a crash, a leak,
// another exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "protocol/RecordReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    (void)korvald::protocol::readRecordBytes(
        std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const korvald::protocol::RecordError&) {
  }
  return 0;
}
