#include "shell/launch/BatchWork.h"

#include <exception>
#include "shell/launch/RunPreparation.h"

namespace korvald::launch {

int runBatch(RunFrame& frame, options::MainWindowModel& window,
             const std::vector<std::filesystem::path>& files, const std::string& batchMode,
             RunRecord* record) {
  const char* generator = batchMode == kBatchExcel        ? protocol::kExcelGenerator
                          : batchMode == kBatchOpenOffice ? protocol::kOpenOfficeGenerator
                                                          : nullptr;
  if (!generator) return 0;
  RunRecord unused;
  RunRecord& noted = record ? *record : unused;
  int written = 0;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const auto& file = files[i];
    try {
      RunPreparation(window).loadExport(file);
      switch (frame.run(generator)) {
        case RunOutcome::Written:
          ++written;
          noted.written.push_back(*frame.lastFiles());
          break;
        case RunOutcome::NotConnected:
          noted.failed.push_back({file.string(), "Error! Not connected!"});
          break;
        case RunOutcome::Refused:
          noted.failed.push_back({file.string(), frame.lastRefusal()});
          break;
      }
    } catch (const std::exception& error) {
      noted.failed.push_back({file.string(), error.what()});
      for (std::size_t j = i + 1; j < files.size(); ++j)
        noted.notReached.push_back(files[j].string());
      throw;
    }
  }
  return written;
}

}  // namespace korvald::launch
