// The expectations both generators share, against the Excel protocol.
#include "ProtocolRun.h"
#include "export/ExportReader.h"
#include "protocol/PageModel.h"
#include "support/ProtocolExpectations.h"

namespace korvald::protocol::testing {
namespace {

// Writes the protocol from a logger export fixture in its constructor, so each test reads back a
// workbook that is already written.
class WorkbookSheet : public PrintedSheet {
 public:
  WorkbookSheet(const std::string& fixture, const AdjustOptions& adjust)
      : run_(readLoggerExport(std::filesystem::path(KORVALD_SOURCE_ROOT) / "tests/data" / fixture),
             folder_.path()) {
    // An empty adjust leaves the options as read from the export.
    if (adjust) adjust(run_.options);
    run_.write();
  }
  std::string text(int column, int row) const override {
    return run_.text(cellAddress(column, row));
  }

 private:
  // Declared before run_ so it is constructed first: run_'s initializer takes folder_.path(), and
  // members are built in declaration order.
  korvald::testing::TempFolder folder_;
  ProtocolRun run_;
};

struct ExcelFormat {
  static std::string unavailable() { return ""; }
  static std::unique_ptr<PrintedSheet> write(const std::string& fixture,
                                             const AdjustOptions& adjust = {}) {
    return std::make_unique<WorkbookSheet>(fixture, adjust);
  }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Excel, SharedExpectations, ExcelFormat);

}  // namespace
}  // namespace korvald::protocol::testing
