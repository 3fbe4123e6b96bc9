// `korvald report EXPORT... [--generator excel|openoffice] [--template FILE]
//                           [--out DIR] [--pdf | --no-pdf] [--open] [--summary FILE]
//                           [--jobs N]`
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "protocol/GeneratorRegistry.h"

namespace korvald::cli {

struct ReportRequest {
  std::vector<std::string> exports;
  std::string generator = protocol::kExcelGenerator;
  std::string templatePath;           // empty: the window's defaults only
  std::optional<std::string> outDir;  // empty: the template's, else the current folder
  std::optional<bool> pdf;            // empty: as the options say
  bool open = false;
  // A shipment summary of every export to write once they are done: .csv or
  // .xlsx by its extension. An existing file is never overwritten.
  std::optional<std::string> summaryPath;
  // Worker processes that run the exports side by side, each with an office
  // of its own; 1 runs them one after another in this process.
  int jobs = 1;
  // For the window's batch (hidden): each export's outcome as one batch
  // outcome line on standard output, the failures in the window's words.
  bool windowBatch = false;
};

// What the command works with besides its request.
struct ReportEnvironment {
  const protocol::GeneratorRegistry& generators;
  // Sets the office's Connect to true and reads it back (OpenOffice runs).
  std::function<bool()> connectOffice;
  std::ostream& out;
  std::ostream& err;
  // Progress lines on standard error (only when it is a terminal).
  bool showProgress = false;
  // True once the command is asked to stop (a termination signal): the
  // export under way is abandoned at its next step, leaving no file, and no
  // further export is started.
  std::function<bool()> stopRequested = {};
  // Reads the template's lines (empty: from the Windows-1251 file); called
  // once per command whatever the number of exports.
  std::function<std::vector<std::string>(const std::filesystem::path&)> readTemplate = {};
  // In a worker process: runs `work` with generators and an office of the
  // worker's own, made there and ended when the work returns, and returns
  // what it returns. Empty: a worker uses this environment's generators
  // (enough for ones that hold no office).
  std::function<int(const std::function<int(const ReportEnvironment&)>& work)> ownOffice = {};
};

// Writes one protocol per export, in order, each with the options a batch
// run of the window would use. Returns the exit status: 0 when every export
// got its protocol, 1 when any failed (the others are still written), 2 when
// the request cannot run at all (no output folder, no office for OpenOffice).
// With more than one job, the output lines, the failures and the summary's
// rows keep the order the exports were given in.
int runReport(const ReportRequest& request, const ReportEnvironment& environment);

}  // namespace korvald::cli
