// `korvald report --jobs N`: the exports run in N worker processes, each with
// an office of its own (an office connection and the Excel layer are never
// shared between runs at once). Exports are handed out in the order given,
// one at a time to whichever worker is free; their outcomes are told in that
// same order, whichever worker finishes first.
#pragma once

#include <cstddef>
#include <functional>

#include "shell/cli/ExportRun.h"
#include "shell/cli/ReportCommand.h"

namespace korvald::cli {

enum class WorkersEnd { Done, NoOffice };

// Runs the request's exports in `request.jobs` workers (never more than
// there are exports) and calls `tell` for each export begun, in the
// request's order. A stop request ends every worker at its next step (what
// it was writing is removed) and starts no further export. NoOffice when a
// worker of an OpenOffice request finds no office; then no export was begun.
WorkersEnd runInWorkers(const ReportRequest& request, const ReportPlan& plan,
                        const ReportEnvironment& environment,
                        const std::function<void(std::size_t, ExportOutcome&&)>& tell);

}  // namespace korvald::cli
