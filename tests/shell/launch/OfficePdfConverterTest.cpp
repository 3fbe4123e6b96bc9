// The PDF copy through the office kept for the process must be the page for
// page, word for word the copy a fresh office makes of the same workbook.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "excel/Application.h"
#include "excel/PdfExport.h"
#include "excel/SampleProtocol.h"
#include "shell/launch/OfficePdfConverter.h"
#include "support/OfficePresence.h"
#include "support/TempFolder.h"

namespace korvald::launch {
namespace {

using namespace korvald::excel;

std::string commandOutput(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string text;
  std::array<char, 256> chunk{};
  while (pipe && fgets(chunk.data(), chunk.size(), pipe.get())) text += chunk.data();
  return text;
}

std::string pdfText(const std::filesystem::path& pdf) {
  return commandOutput("pdftotext -layout '" + pdf.string() + "' -");
}

int pdfPages(const std::filesystem::path& pdf) {
  const std::string info = commandOutput("pdfinfo '" + pdf.string() + "'");
  const auto at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

TEST(OfficePdfConverterTest, SameCopyAsAFreshOfficeAndTheOfficeIsKept) {
  KORVALD_SKIP_WITHOUT_OFFICE_AT(officeProgram());
  if (commandOutput("command -v pdftotext").empty()) GTEST_SKIP() << "pdftotext is missing";
  korvald::testing::TempFolder dir;
  Application app([](const std::filesystem::path&) {});
  app.Workbooks().Add();
  Worksheet& protocol = app.ActiveSheet();
  for (int row = 1; row <= 10; ++row) {
    protocol.Range("A" + std::to_string(row)).Value2("Строка " + std::to_string(row));
  }
  protocol.HPageBreaks().Add(protocol.Range("A6"));
  protocol.Range("B1").Value2("26,25");
  protocol.Range("B2").FormulaR1C1Local("12.50000000 %");
  protocol.Range("B3").Value2("4.500000000000");
  protocol.Range("B3").NumberFormat("0,000000");
  // The chart data sheet is never printed.
  app.Sheets(2).Range("A1:B40").Value2("1,5");
  excel::testing::placeChart(app, "Отчет 2", xl3DPieExploded, "A1:B3", 7, 300);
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
  EXPECT_EQ(pdfPages(dir / "fresh.pdf"), 2);
  for (const char* name : {"kept1.pdf", "kept2.pdf"}) {
    EXPECT_EQ(pdfPages(dir / name), pdfPages(dir / "fresh.pdf")) << name;
    EXPECT_EQ(pdfText(dir / name), fresh) << name;
  }
}

}  // namespace
}  // namespace korvald::launch
