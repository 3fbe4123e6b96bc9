#include "shell/launch/BatchWork.h"

namespace korvald::launch {

int runBatch(RunFrame& frame, options::MainWindowModel& window,
             const std::vector<std::filesystem::path>& files, const std::string& batchMode) {
  const char* generator = batchMode == kBatchExcel        ? protocol::kExcelGenerator
                          : batchMode == kBatchOpenOffice ? protocol::kOpenOfficeGenerator
                                                          : nullptr;
  if (!generator) return 0;
  int written = 0;
  for (const auto& file : files) {
    window.setSourcePath(file.string());
    window.PuskFile(file);
    if (frame.run(generator) == RunOutcome::Written) ++written;
  }
  return written;
}

}  // namespace korvald::launch
