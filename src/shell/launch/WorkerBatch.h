// The window's batch run by `korvald report` in worker processes, as the
// command runs its own: the window hands the program its options as a
// settings template and reads one line per export back, in the order the
// exports were given.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "options/MainWindowModel.h"
#include "shell/launch/RunTally.h"

namespace korvald::launch {

// The hidden `korvald report` flag that makes it tell each export's outcome
// as a batch outcome line on standard output, for the window.
inline constexpr const char* kWindowBatchFlag = "--window-batch";

// One export's outcome as the window's batch notes it: the files written
// (the protocol, then its PDF copy), or why none was.
struct BatchFileOutcome {
  std::vector<std::string> written;
  std::optional<std::string> reason;
};

// The outcome as one line: tab-separated fields, every byte of a path or a
// reason kept (a backslash, tab or newline escaped).
std::string batchOutcomeLine(const BatchFileOutcome& outcome);

// Takes the first whole line off the front of `received`; nothing while it
// is still incomplete. Throws std::runtime_error on a damaged line.
std::optional<BatchFileOutcome> takeBatchOutcomeLine(std::string& received);

// Notes an export's outcome where the window's own batch notes it.
void noteBatchOutcome(RunTally& record, const std::string& exportPath,
                      const BatchFileOutcome& outcome);

// Whether a template of the window's state, applied to the defaults, gives
// every option the window's batch applies, exactly: no value cut at a
// template line's width, no chart number changed by its text. The export's
// own values and the output folder are no template's business.
bool optionsTravelByTemplate(const options::MainWindowModel& window);

// Workers side by side unless told otherwise: one per core.
int defaultJobs();

// The output folder can take protocols (the window refuses each run
// otherwise, naming it).
bool outputFolderUsable(const std::string& folder);

// The arguments after the program's name: the window's batch of `files`
// with `generator`, the options of `templatePath`, into `outputFolder`, on
// `jobs` workers.
std::vector<std::string> workerBatchArguments(const std::vector<std::filesystem::path>& files,
                                              const std::string& generator,
                                              const std::filesystem::path& templatePath,
                                              const std::string& outputFolder, int jobs);

}  // namespace korvald::launch
