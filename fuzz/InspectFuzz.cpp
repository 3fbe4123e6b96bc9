// The computations behind `korvald inspect` over any export, optionally with
// a template: the bytes after a line "====" are the template's. Every section
// must come out as printable JSON, an error being one of its values.
#include "FuzzInput.h"
#include "export/ExportReader.h"
#include "options/SettingsTemplate.h"
#include "protocol/GeneratorRegistry.h"
#include "shell/cli/ReportJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace korvald;
  std::string_view bytes = fuzz::bytesOf(data, size);
  std::string_view templateBytes;
  if (const size_t split = bytes.find("\n====\n"); split != std::string_view::npos) {
    templateBytes = bytes.substr(split + 6);
    bytes = bytes.substr(0, split);
  }
  options::MainWindowModel window;
  options::applyTemplateLines(window, fuzz::linesOf(templateBytes), options::NamedExport::Skip);
  window.applyExport(parseLoggerExport(fuzz::linesOf(bytes)));
  for (const char* generator : protocol::kGeneratorNames) {
    nlohmann::ordered_json result;
    cli::addReportSections(result, window.loadedExport(), window.reportOptions(), generator);
    (void)result.dump();
  }
  return 0;
}
