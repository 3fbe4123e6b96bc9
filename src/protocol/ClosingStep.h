// The end every protocol run shares, whichever generator wrote the document:
// the output names claimed, the record put into the document, the document
// and its PDF copy saved under hidden names, and both files then published
// together under their final names.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "protocol/RunInputs.h"

namespace korvald::protocol {

struct ProtocolRecord;

// What a generator does at each step of the closing, on its own document.
struct ClosingSteps {
  // The generator's name as the record carries it ("excel", "openoffice").
  std::string generator;
  // The protocol file's extension with its dot (".xlsx", ".ods").
  std::string protocolExtension;
  // Puts the record into the document, so that its PDF copy carries it too.
  std::function<void(const ProtocolRecord& record)> writeRecord;
  // Saves the document as `stagingBase` + protocolExtension.
  std::function<void(const std::filesystem::path& stagingBase)> save;
  // Writes the PDF copy as `stagingBase` + ".pdf"; called only when the
  // options ask for one.
  std::function<void(const std::filesystem::path& stagingBase)> savePdf;
  // Called once both files are written and before either is published;
  // may be empty.
  std::function<void()> afterWriting;
  // The moment the protocol is written, when the pages already print it (the
  // source line); otherwise the run's moment or now.
  std::optional<std::chrono::system_clock::time_point> written;
};

// Claims the protocol's names in the output folder at the run's moment,
// writes the record, saves (stage Saving) and makes the PDF copy (stage
// PdfCopy), then publishes both files and reaches stage Written. A step that
// throws ends the run with its error and leaves no file under a final name.
ProtocolFiles closeProtocolRun(const RunInputs& run, const ClosingSteps& steps);

}  // namespace korvald::protocol
