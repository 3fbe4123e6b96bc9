// `korvald verify`: reads the record of each protocol and, given the export,
// whether the protocol was made from it.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace korvald::cli {

struct VerifyRequest {
  std::vector<std::string> protocols;
  std::optional<std::string> exportPath;
};

// One JSON object a line on `out` per protocol (`{"file", "error"}` for one
// that cannot be read), none longer than 64 KB;
// "FILE: message" on `err` for each that has no record, an unreadable one or
// a mismatch. Returns 0 when every protocol has a record (matching the
// export when one is given), 1 otherwise, 2 when the export cannot be read.
int runVerify(const VerifyRequest& request, std::ostream& out, std::ostream& err);

}  // namespace korvald::cli
