// One export of a `korvald report`, run to its protocol or to its failure.
// The command runs these one after another, or hands them to worker
// processes; either way an export's outcome is the same.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/GeneratorRegistry.h"
#include "protocol/RunInputs.h"
#include "shell/cli/ReportCommand.h"
#include "shell/cli/ShipmentTable.h"
#include "shell/launch/RunPreparation.h"

namespace korvald::cli {

// What the checks of a request found, shared by every export it runs.
struct ReportPlan {
  const protocol::Generator* generator = nullptr;
  std::optional<launch::TemplateText> settings;  // read once, for every export
  // The runs use an office (OpenOffice, or PDF copies), which a worker
  // starts before it takes its first export.
  bool needsOffice = false;
};

struct ExportOutcome {
  std::vector<std::string> written;  // absolute paths: the protocol, then its PDF copy
  std::optional<std::string> error;  // the message of a failed run
  std::string reason;                // with it, the failure as the window's batch lists it
  ShipmentRow row;                   // its figures only when a summary is asked for
};

// Runs one export with the options a batch run of the window gives it; every
// error of the reader or the generator becomes the outcome's message. The
// office of an OpenOffice run is the environment's.
ExportOutcome runExport(const std::string& exportPath, const ReportRequest& request,
                        const ReportPlan& plan, const ReportEnvironment& environment,
                        protocol::ProgressGauges& progress);

// The options of a headless batch run before its export: the window's
// defaults (the current folder for output), the template applied without
// loading the export it names, then the request's own choices. False when the
// template was not applied whole.
bool prepareWindow(launch::RunPreparation& run, const ReportRequest& request,
                   const std::optional<launch::TemplateText>& settings);

}  // namespace korvald::cli
