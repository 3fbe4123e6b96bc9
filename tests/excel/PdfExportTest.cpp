// PDF copies through the real office. Under CI=true the office must be there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "SampleProtocol.h"
#include "excel/ExcelError.h"
#include "excel/PdfExport.h"
#include "support/OfficePresence.h"
#include "support/PdfReadBack.h"
#include "support/TempFolder.h"

namespace korvald::excel {
namespace {

using korvald::testing::pdfText;

using korvald::testing::pdfPageCount;

// Fixture for the export tests that need the office program.
class PdfExportTest : public ::testing::Test {
 protected:
  // The office check runs before each test, so the tests below run only where the office program
  // can be found.
  void SetUp() override { KORVALD_SKIP_WITHOUT_OFFICE_AT(officeProgram()); }
  // Each test gets its own temporary folder for the saved workbook and its PDF.
  korvald::testing::TempFolder dir_;
};

TEST_F(PdfExportTest, ProtocolSheetAloneWithItsManualPages) {
  Application app([](const std::filesystem::path&) {});
  Worksheet& protocol = testing::writeTwoPagePrintout(app);
  Workbook& book = app.ActiveWorkbook();
  book.SaveAs((dir_ / "1A2B3C").string());
  // The protocol sheet alone is exported: its manual break at A6 gives two pages, and the forty
  // rows of data on sheet 2 do not add a page.
  protocol.ExportAsFixedFormat(xlTypePDF, (dir_ / "1A2B3C").string(), std::nullopt, true, false);
  ASSERT_TRUE(std::filesystem::exists(dir_ / "1A2B3C.pdf"));
  EXPECT_EQ(pdfPageCount(dir_ / "1A2B3C.pdf"), 2);
  const std::string printed = pdfText(dir_ / "1A2B3C.pdf");
  // The printed texts use comma decimals: 26,25 as typed, 0.125 in the 0,00% format, and 4.5 with
  // six decimals.
  for (const char* shown : {"26,25", "12,50%", "4,500000"}) {
    EXPECT_NE(printed.find(shown), std::string::npos) << shown << " not in:\n" << printed;
  }
  // The saved workbook still shows every sheet.
  EXPECT_TRUE(app.Sheets(2).Visible());
}

TEST(PdfExportWithoutOfficeTest, FailsNamingTheMissingProgram) {
  const char* previous = std::getenv("KORVALD_SOFFICE");
  const std::string saved = previous ? previous : "";
  // The office program's path is read from KORVALD_SOFFICE. Its old value is kept here and put
  // back after the check.
  setenv("KORVALD_SOFFICE", "/nonexistent/soffice", 1);
  const korvald::testing::TempFolder dir;
  const std::filesystem::path never = dir / "never.pdf";
  Application app([](const std::filesystem::path&) {});
  app.Workbooks().Add();
  try {
    app.ActiveSheet().ExportAsFixedFormat(xlTypePDF, never.string());
    ADD_FAILURE() << "no error without an office";
  } catch (const AutomationError& error) {
    // The error message must name the configured program path.
    EXPECT_NE(std::string(error.what()).find("/nonexistent/soffice"), std::string::npos);
  }
  if (previous)
    setenv("KORVALD_SOFFICE", saved.c_str(), 1);
  else
    unsetenv("KORVALD_SOFFICE");
  // A failed export leaves no PDF behind.
  EXPECT_FALSE(std::filesystem::exists(never));
}

// A folder that is not there fails at once, as Excel's automation error,
// before any office is started.
TEST(PdfExportWithoutOfficeTest, FailsForAFolderThatDoesNotExist) {
  Application app([](const std::filesystem::path&) {});
  app.Workbooks().Add();
  try {
    app.ActiveSheet().ExportAsFixedFormat(xlTypePDF, "/nonexistent-korvald-folder/1A2B3C");
    ADD_FAILURE() << "no error for a missing folder";
  } catch (const AutomationError& error) {
    // The message names the missing folder.
    EXPECT_NE(std::string(error.what()).find("/nonexistent-korvald-folder"), std::string::npos)
        << error.what();
  }
}

}  // namespace
}  // namespace korvald::excel
