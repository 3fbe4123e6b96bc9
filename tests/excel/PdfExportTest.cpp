// PDF copies through the real office. Under CI=true the office must be there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "SampleProtocol.h"
#include "excel/ExcelError.h"
#include "excel/PdfExport.h"
#include "support/OfficePresence.h"
#include "support/TempFolder.h"

namespace korvald::excel {
namespace {

int pdfPages(const std::filesystem::path& pdf) {
  const std::string command = "pdfinfo '" + pdf.string() + "'";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::array<char, 256> line{};
  while (pipe && fgets(line.data(), line.size(), pipe.get())) {
    int pages = 0;
    if (std::sscanf(line.data(), "Pages: %d", &pages) == 1) return pages;
  }
  return -1;
}

std::string pdfText(const std::filesystem::path& pdf) {
  const std::string command = "pdftotext -layout '" + pdf.string() + "' -";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string text;
  std::array<char, 256> chunk{};
  while (pipe && fgets(chunk.data(), chunk.size(), pipe.get())) text += chunk.data();
  return text;
}

class PdfExportTest : public ::testing::Test {
 protected:
  void SetUp() override { KORVALD_SKIP_WITHOUT_OFFICE_AT(officeProgram()); }
  korvald::testing::TempFolder dir_;
};

TEST_F(PdfExportTest, ProtocolSheetAloneWithItsManualPages) {
  Application app([](const std::filesystem::path&) {});
  app.Workbooks().Add();
  Worksheet& protocol = app.ActiveSheet();
  for (int row = 1; row <= 10; ++row) {
    protocol.Range("A" + std::to_string(row)).Value2("Строка " + std::to_string(row));
  }
  protocol.HPageBreaks().Add(protocol.Range("A6"));
  // Printed as a Russian-locale Excel prints them, whatever the machine's locale.
  protocol.Range("B1").Value2("26,25");
  protocol.Range("B2").FormulaR1C1Local("12.50000000 %");
  protocol.Range("B3").Value2("4.500000000000");
  protocol.Range("B3").NumberFormat("0,000000");
  // Data on the second sheet would make a third page if it were printed.
  app.Sheets(2).Range("A1:B40").Value2("1,5");
  testing::placeChart(app, "Отчет 2", xl3DPieExploded, "A1:B3", 7, 300);
  Workbook& book = app.ActiveWorkbook();
  book.SaveAs((dir_ / "1A2B3C").string());
  protocol.ExportAsFixedFormat(xlTypePDF, (dir_ / "1A2B3C").string(), std::nullopt, true, false);
  ASSERT_TRUE(std::filesystem::exists(dir_ / "1A2B3C.pdf"));
  EXPECT_EQ(pdfPages(dir_ / "1A2B3C.pdf"), 2);
  const std::string printed = pdfText(dir_ / "1A2B3C.pdf");
  for (const char* shown : {"26,25", "12,50%", "4,500000"}) {
    EXPECT_NE(printed.find(shown), std::string::npos) << shown << " not in:\n" << printed;
  }
  // The saved workbook still shows every sheet.
  EXPECT_TRUE(app.Sheets(2).Visible());
}

TEST(PdfExportWithoutOfficeTest, FailsNamingTheMissingProgram) {
  const char* previous = std::getenv("KORVALD_SOFFICE");
  const std::string saved = previous ? previous : "";
  setenv("KORVALD_SOFFICE", "/nonexistent/soffice", 1);
  const korvald::testing::TempFolder dir;
  const std::filesystem::path never = dir / "never.pdf";
  Application app([](const std::filesystem::path&) {});
  app.Workbooks().Add();
  try {
    app.ActiveSheet().ExportAsFixedFormat(xlTypePDF, never.string());
    ADD_FAILURE() << "no error without an office";
  } catch (const AutomationError& error) {
    EXPECT_NE(std::string(error.what()).find("/nonexistent/soffice"), std::string::npos);
  }
  if (previous)
    setenv("KORVALD_SOFFICE", saved.c_str(), 1);
  else
    unsetenv("KORVALD_SOFFICE");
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
    EXPECT_NE(std::string(error.what()).find("/nonexistent-korvald-folder"), std::string::npos)
        << error.what();
  }
}

}  // namespace
}  // namespace korvald::excel
