#include "shell/launch/BatchWork.h"

#include "shell/launch/RunPreparation.h"

namespace korvald::launch {

int runBatch(RunFrame& frame, options::MainWindowModel& window,
             const std::vector<std::filesystem::path>& files, const std::string& batchMode) {
  const char* generator = batchMode == kBatchExcel        ? protocol::kExcelGenerator
                          : batchMode == kBatchOpenOffice ? protocol::kOpenOfficeGenerator
                                                          : nullptr;
  if (!generator) return 0;
  int written = 0;
  for (const auto& file : files) {
    RunPreparation(window).loadExport(file);
    if (frame.run(generator) == RunOutcome::Written) ++written;
  }
  return written;
}

}  // namespace korvald::launch
