// The PDF copy through the office kept for the process must be the page for
// page, word for word the copy a fresh office makes of the same workbook.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "excel/Application.h"
#include "excel/PdfExport.h"
#include "excel/SampleProtocol.h"
#include "shell/launch/OfficePdfConverter.h"
#include "support/OfficePresence.h"
#include "support/PdfReadBack.h"
#include "support/TempFolder.h"

namespace korvald::launch {
namespace {

using namespace korvald::excel;

using korvald::testing::commandOutput;
using korvald::testing::pdfText;

using korvald::testing::pdfPageCount;

TEST(OfficePdfConverterTest, SameCopyAsAFreshOfficeAndTheOfficeIsKept) {
  KORVALD_SKIP_WITHOUT_OFFICE_AT(officeProgram());
  if (commandOutput("command -v pdftotext").empty()) GTEST_SKIP() << "pdftotext is missing";
  korvald::testing::TempFolder dir;
  Application app([](const std::filesystem::path&) {});
  Worksheet& protocol = excel::testing::writeTwoPagePrintout(app);
  app.ActiveWorkbook().SaveAs((dir / "book").string());

  protocol.ExportAsFixedFormat(xlTypePDF, (dir / "fresh").string(), std::nullopt, true, false);
  const PdfConverter kept = keptOfficePdfConverter();
  app.pdfConverter(kept);
  // Twice: the second copy runs in the office the first one left running.
  for (const char* name : {"kept1", "kept2"}) {
    protocol.ExportAsFixedFormat(xlTypePDF, (dir / name).string(), std::nullopt, true, false);
  }
  const std::string fresh = pdfText(dir / "fresh.pdf");
  ASSERT_NE(fresh.find("26,25"), std::string::npos) << fresh;
  EXPECT_EQ(pdfPageCount(dir / "fresh.pdf"), 2);
  for (const char* name : {"kept1.pdf", "kept2.pdf"}) {
    EXPECT_EQ(pdfPageCount(dir / name), pdfPageCount(dir / "fresh.pdf")) << name;
    EXPECT_EQ(pdfText(dir / name), fresh) << name;
  }
}

}  // namespace
}  // namespace korvald::launch
