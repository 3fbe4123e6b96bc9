// `korvald verify`: reads the record of each protocol and, given the export,
// whether the protocol was made from it and prints what the export gives.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace korvald::cli {

struct VerifyRequest {
  std::vector<std::string> protocols;
  std::optional<std::string> exportPath;
  // The options of a protocol that carries none (a PDF), for its content.
  std::optional<std::string> templatePath;
};

// One JSON object a line on `out` per protocol (`{"file", "error"}` for one
// that cannot be read), none longer than 64 KB;
// "FILE: message" on `err` for each that has no record, an unreadable one or
// a mismatch. With the export, each line also says whether the protocol
// prints what the export gives ("content"). Returns 0 when every protocol
// has a record (matching the export and its content when one is given), 1
// otherwise, 2 when the export cannot be read.
int runVerify(const VerifyRequest& request, std::ostream& out, std::ostream& err);

}  // namespace korvald::cli
