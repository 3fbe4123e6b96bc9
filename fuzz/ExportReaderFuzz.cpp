// The export reader over any file: it never rejects input, and whatever it
// finds must print as the JSON of `korvald inspect`.
#include "FuzzInput.h"
#include "shell/cli/ExportJson.h"
#include "export/ExportReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace korvald;
  const LoggerExport loaded = parseLoggerExport(fuzz::linesOf(fuzz::bytesOf(data, size)));
  (void)cli::exportJson(loaded).dump();
  (void)deviceRangeEnds(loaded.deviceRange);
  return 0;
}
