// The expectations both generators share, against the OpenOffice protocol.
#include "OdsReadBack.h"
#include "ProtocolOffice.h"
#include "support/ProtocolExpectations.h"

namespace korvald::protocol::testing {
namespace {

// Runs a whole OpenOffice protocol when it is built and keeps the written .ods open for reading
// back cells.
class SpreadsheetSheet : public PrintedSheet {
 public:
  SpreadsheetSheet(const std::string& fixture, const AdjustOptions& adjust) {
    const LoggerExport loaded = loadFixture(fixture);
    ReportOptions options = optionsFor(loaded, ProtocolOffice::Folder("shared"));
    // An empty AdjustOptions is skipped, so the options stay as optionsFor made them.
    if (adjust) adjust(options);
    const ProtocolRun run = runProtocol(loaded, options);
    ods_ = std::make_unique<OdsFile>(run.files.protocol);
  }
  // The office counts rows from 0.
  std::string text(int column, int row) const override { return ods_->text(0, column, row - 1); }

 private:
  std::unique_ptr<OdsFile> ods_;
};

// The format parameter of the SharedExpectations suite: unavailable gives a reason only when
// ProtocolOffice::Calc() finds no office, and write runs a fresh protocol for each sheet.
struct OpenOfficeFormat {
  static std::string unavailable() {
    return ProtocolOffice::Calc() ? "" : "no office answers (install libreoffice-calc-nogui)";
  }
  static std::unique_ptr<PrintedSheet> write(const std::string& fixture,
                                             const AdjustOptions& adjust = {}) {
    return std::make_unique<SpreadsheetSheet>(fixture, adjust);
  }
};

// Runs every SharedExpectations test under the OpenOffice prefix.
INSTANTIATE_TYPED_TEST_SUITE_P(OpenOffice, SharedExpectations, OpenOfficeFormat);

}  // namespace
}  // namespace korvald::protocol::testing
