// Several export files chosen at once: each is loaded and gets its protocol
// with the window's options, without further questions.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "shell/launch/RunFrame.h"
#include "shell/launch/RunTally.h"

namespace korvald::launch {

// The batch chooser's answers.
inline constexpr const char* kBatchOpenOffice = "open";
inline constexpr const char* kBatchExcel = "Excel";

// Loads each file into the window in turn and runs the generator that
// `batchMode` names ("open" or "Excel"; empty does nothing). A file that
// gets no protocol (no export, no samples, unreadable or missing, no office,
// a failed run) is noted with its reason and the batch goes on with the
// next one; the frame shows no message of its own meanwhile, the caller
// says it all once at the end (batchClosingText). Returns the number of
// protocols written. `record`, when given, gets the files written and the
// failures by file.
int runBatch(RunFrame& frame, options::MainWindowModel& window,
             const std::vector<std::filesystem::path>& files, const std::string& batchMode,
             RunTally* record = nullptr);

}  // namespace korvald::launch
