// An export's outcome as a worker process sends it to the command that
// handed the export out: every text byte for byte (paths and messages need
// not be UTF-8) and every number bit for bit, so the output lines and the
// summary row are the ones a run in turn gives.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "shell/cli/ExportRun.h"

namespace korvald::cli {

// What a worker says: it is ready for exports, no office answers it, or an
// export handed to it (by its place in the request) has its outcome.
struct WorkerMessage {
  enum class Kind { Ready, NoOffice, Outcome } kind = Kind::Ready;
  std::size_t exportIndex = 0;
  ExportOutcome outcome;
};

// The message as one frame: its length in decimal digits, a newline, then
// the fields.
std::string encodeWorkerMessage(const WorkerMessage& message);

// Takes the first whole frame off the front of `received`; nothing while the
// frame is still incomplete. Throws std::runtime_error on a damaged frame.
std::optional<WorkerMessage> takeWorkerMessage(std::string& received);

}  // namespace korvald::cli
