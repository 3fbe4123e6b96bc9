// The settings template loader over any file. Whatever it applies must leave
// a window whose options print as JSON and whose own template, saved and
// loaded again, gives the same template back.
#include <cstdlib>

#include "FuzzInput.h"
#include "shell/cli/OptionsJson.h"
#include "options/SettingsTemplate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace korvald;
  using options::NamedExport;
  options::MainWindowModel window;
  options::applyTemplateLines(window, fuzz::linesOf(fuzz::bytesOf(data, size)), NamedExport::Skip);
  (void)cli::optionsJson(window.reportOptions(), window.chartOptions()).dump();

  const std::vector<std::string> saved = options::templateLines(window);
  options::MainWindowModel reloaded;
  if (!options::applyTemplateLines(reloaded, saved, NamedExport::Skip)) std::abort();
  if (options::templateLines(reloaded) != saved) std::abort();
  return 0;
}
