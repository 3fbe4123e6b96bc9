// The protocol of a small export with every section, read back from the saved
// file as a user sees it.
#include <gtest/gtest.h>

#include "OdsReadBack.h"
#include "ProtocolOffice.h"

namespace korvald::protocol::testing {
namespace {

TEST(ProtocolLayout, Smoke) {
  KORVALD_REQUIRE_OFFICE();
  const LoggerExport loaded = loadFixture("oo-protocol-export.txt");
  ReportOptions options = optionsFor(loaded, ProtocolOffice::Folder("smoke"));
  options.pdfCopy = true;
  const ProtocolRun run = runProtocol(loaded, options);
  const OdsFile ods(run.files.protocol);
  for (int r = 0; r <= ods.lastFilledRow(0); ++r) {
    std::string line;
    for (int c = 0; c < 6; ++c) line += ods.text(0, c, r) + " | ";
    std::printf("%3d %s\n", r, line.c_str());
  }
}

}  // namespace
}  // namespace korvald::protocol::testing
