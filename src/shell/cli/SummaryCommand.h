// `korvald summary FILE... --out FILE`: shipment summaries joined into one.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace korvald::cli {

struct SummaryRequest {
  std::vector<std::string> tables;  // .csv or .xlsx, as `korvald report --summary` writes them
  std::string outPath;              // .csv or .xlsx; an existing file is never overwritten
};

// Joins the tables' rows, in the order given, failed rows included, into
// `outPath` and prints its path on `out`. Returns the exit status: 0 when it
// is written; 1 when a table cannot be read or is no shipment summary (each
// is named on `err`; nothing is written); 2 for a usage error.
int runSummary(const SummaryRequest& request, std::ostream& out, std::ostream& err);

}  // namespace korvald::cli
