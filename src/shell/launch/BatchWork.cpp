/*
 * Runs one generator over many export files in turn, loading each into the window and noting
 * written protocols and per-file failure reasons in a tally. QuietFrame swaps an empty sink into
 * the frame for the whole batch and puts the saved sink back in its destructor, so messages resume
 * however the loop ends.
 */
#include "shell/launch/BatchWork.h"

#include <exception>

#include "shell/launch/BatchFailure.h"
#include "shell/launch/RunPreparation.h"

namespace korvald::launch {

namespace {

// Puts the frame's messages aside for the length of a batch.
class QuietFrame {
 public:
  explicit QuietFrame(RunFrame& frame)
      : frame_(frame), saved_(frame.swapMessageSink([](const std::string&) {})) {}
  ~QuietFrame() { frame_.swapMessageSink(std::move(saved_)); }
  QuietFrame(const QuietFrame&) = delete;
  QuietFrame& operator=(const QuietFrame&) = delete;

 private:
  RunFrame& frame_;
  MessageSink saved_;
};

// Why a file got no protocol, short enough for a list of many: the file is
// named in front of it.
std::string refusalReason(const options::MainWindowModel& window, const RunFrame& frame) {
  // An export with no samples gets the shared no-samples reason; any other refusal keeps the text
  // the frame gathered for it.
  if (window.loadedExport().sampleLines.empty()) return kNoSamplesReason;
  return frame.lastRefusal();
}

}  // namespace

int runBatch(RunFrame& frame, options::MainWindowModel& window,
             const std::vector<std::filesystem::path>& files, const std::string& batchMode,
             RunTally* record) {
  const char* generator = batchMode == kBatchExcel        ? protocol::kExcelGenerator
                          : batchMode == kBatchOpenOffice ? protocol::kOpenOfficeGenerator
                                                          : nullptr;
  // An unknown batch mode writes nothing and touches no record.
  if (!generator) return 0;
  RunTally unused;
  // Without a caller's record the results still land somewhere: a local tally that is dropped on
  // return.
  RunTally& noted = record ? *record : unused;
  const QuietFrame quiet(frame);
  int written = 0;
  for (const auto& file : files) {
    try {
      RunPreparation(window).loadExport(file);
      switch (frame.run(generator)) {
        case RunOutcome::Written:
          ++written;
          noted.written.push_back(*frame.lastFiles());
          break;
        case RunOutcome::NotConnected:
          noted.failed.push_back({file.string(), kNotConnectedReason});
          break;
        case RunOutcome::Refused:
          noted.failed.push_back({file.string(), refusalReason(window, frame)});
          break;
      }
    } catch (const std::exception& error) {
      noted.failed.push_back({file.string(), batchFailureReason(error)});
    }
  }
  return written;
}

}  // namespace korvald::launch
