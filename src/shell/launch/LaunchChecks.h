// The checks made before a Microsoft Office run.
#pragma once

#include <string>

#include "report/ReportOptions.h"
#include "shell/launch/MessageSink.h"

namespace korvald::launch {

// Checks, in order, the graph's time window, the temperature range, the
// output directory and the export file (stopping at the first that fails),
// then the five numeric fields (each that fails says so). Every failure is
// shown through `show`; returns true when the run may start. A time or range
// text that cannot be read at all throws report::OptionError naming its option.
// "Директория сохранения задана неверно", followed by the folder it is about
// and that it does not exist.
std::string outputFolderMessage(const std::string& folder);

// A folder the program may not write into.
std::string readOnlyFolderMessage(const std::string& folder);

bool checkBeforeExcelRun(const ReportOptions& options, const MessageSink& show);

}  // namespace korvald::launch
