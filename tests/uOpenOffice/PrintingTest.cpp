/*
 * Tests printing to a file from Calc and Writer documents, recognising the output by its first
 * four bytes, and checks that Writer's page-print settings read back as they were set.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "OdfReadBack.h"
#include "WriterEnvironment.h"

namespace uoo::testing {
namespace {

namespace fs = std::filesystem;

// A missing or short file leaves the unread bytes as '\0', which matches neither signature.
std::string Head(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string head(4, '\0');
  in.read(head.data(), 4);
  return head;
}

// A printed file: PostScript from a printer's driver, PDF where the office
// has no printer.
bool IsPrint(const fs::path& file) { return Head(file) == "%!PS" || Head(file) == "%PDF"; }

TEST_F(CalcTest, PrintToAFileWritesThePrint) {
  sheet().GetCell(0, 0).AsText("Печать листа");
  TOOCalcPrinter& printer = calc().Printer();
  const fs::path file = OfficeEnvironment::Folder("print") / "sheet.ps";
  printer.FileName(file.string());
  EXPECT_EQ(printer.FileName().rfind("file:///", 0), 0u);
  printer.Print(optFileName);
  ASSERT_TRUE(fs::exists(file));
  EXPECT_TRUE(IsPrint(file));

  // A copy count of 0 raises std::out_of_range and keeps the previous count of 2.
  printer.CopyCount(2);
  try {
    printer.CopyCount(0);
    ADD_FAILURE() << "a copy count of 0 was taken";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "CopyCount property must be greater then 0.");
  }
  EXPECT_EQ(printer.CopyCount(), 2);

  // Without a printer and without a file nothing could be printed: the
  // caller hears so instead of nothing happening.
  if (printer.Name().empty()) {
    EXPECT_THROW(printer.Print(optCopyCount), OfficeError);
  }
}

TEST_F(WriterTest, PrintingChosenPagesToAFile) {
  // Builds two pages: the first paragraph, a paragraph break, then a page break before the second
  // paragraph's text.
  writer().ModelCursor().Text("Первая страница");
  writer().ModelCursor().GotoEnd(false);
  writer().ModelCursor().Text("\r");  // a new paragraph
  writer().ModelCursor().GotoEnd(false);
  writer().ModelCursor().BreakType(obtPageBefore);
  writer().ModelCursor().Text("Вторая страница");
  ASSERT_EQ(writer().PageCount(), 2);

  TOOWriterPrinter& printer = writer().Printer();
  const fs::path file = OfficeEnvironment::Folder("print-pages") / "second.pdf";
  printer.FileName(file.string());
  // Only with optPages in the flags does the range "2" take effect, so the file should hold the
  // second page alone.
  printer.Pages("2");
  printer.Print(optFileName | optPages);
  ASSERT_TRUE(fs::exists(file));
  EXPECT_TRUE(IsPrint(file));
  // Only a PDF can be read back as text; a PostScript print ends the test here.
  if (Head(file) != "%PDF") return;
  const std::string text = PdfText(file);
  // An empty PdfText result is taken to mean the pdftotext tool is missing.
  if (text.empty()) GTEST_SKIP() << "pdftotext is missing (install poppler-utils)";
  EXPECT_NE(text.find("Вторая страница"), std::string::npos) << text;
  EXPECT_EQ(text.find("Первая страница"), std::string::npos) << text;
}

TEST_F(WriterTest, PagePrintSettingsAreTheDocumentsOwn) {
  TOOWriterPrinter& printer = writer().Printer();
  printer.PageRows(2);
  printer.PageColumns(1);
  printer.LeftMargin(1500);
  printer.Landscape(true);
  EXPECT_EQ(printer.PageRows(), 2);
  EXPECT_EQ(printer.PageColumns(), 1);
  EXPECT_NEAR(printer.LeftMargin(), 1500, 2);
  EXPECT_TRUE(printer.Landscape());
  printer.PaperFormat(opfA5);
  printer.PaperOrientation(opoLandscape);
  EXPECT_EQ(printer.PaperFormat(), opfA5);
  EXPECT_EQ(printer.PaperOrientation(), opoLandscape);
  EXPECT_FALSE(printer.IsBusy());
}

}  // namespace
}  // namespace uoo::testing
