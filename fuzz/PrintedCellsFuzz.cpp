// The readers of the cells a protocol prints over any file: a workbook's and
// a spreadsheet's. Whatever the bytes, each reads or refuses with
// ContentReadError; any other end (a crash, a leak, another exception) is a
// finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "protocol/PrintedCells.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  using korvald::protocol::ContentReadError;
  try {
    const auto tables = korvald::protocol::readWorkbookCells(bytes);
    (void)korvald::protocol::firstCellDifference(tables, {});
  } catch (const ContentReadError&) {
  }
  try {
    const auto tables = korvald::protocol::readSpreadsheetCells(bytes);
    (void)korvald::protocol::firstCellDifference(tables, tables);
  } catch (const ContentReadError&) {
  }
  return 0;
}
