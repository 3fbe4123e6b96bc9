/*
 * Saves, exports, reopens and closes hidden spreadsheets in the shared office. The files written
 * are then checked on disk by their leading bytes and their PDF page objects, not by what the
 * wrapper reports. Folder names with blanks, parentheses and Cyrillic letters test path handling
 * end to end.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "OfficeEnvironment.h"

namespace uoo::testing {
namespace {

namespace fs = std::filesystem;

std::string Head(const fs::path& file, std::size_t bytes) {
  std::ifstream in(file, std::ios::binary);
  std::string head(bytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(bytes));
  // gcount trims the buffer to what was actually read, so a short or missing file gives a shorter
  // or empty string with no stray zero bytes.
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head;
}

bool IsZip(const fs::path& file) { return Head(file, 2) == "PK"; }
// Compares four leading bytes with the signature that the .xls saves below are expected to carry.
bool IsOleCompound(const fs::path& file) { return Head(file, 4) == "\xD0\xCF\x11\xE0"; }

// Page objects of a PDF as the office writes it (no object streams).
int PdfPageCount(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int pages = 0;
  for (std::size_t at = pdf.find("/Type/Page"); at != std::string::npos;
       at = pdf.find("/Type/Page", at + 1)) {
    // Each "/Type/Page" match counts as a page unless the next byte is "s", because "/Type/Pages"
    // marks the page tree. A one-page PDF with its tree therefore counts 1.
    if (pdf.compare(at + 10, 1, "s") != 0) ++pages;
  }
  return pages;
}

TEST_F(CalcTest, SaveChoosesFilterAndExtension) {
  const fs::path folder = OfficeEnvironment::Folder("Отчёты с пробелами");
  sheet().GetCell(0, 0).AsText("протокол");

  // The ".ods" argument adds the extension to a name that has none.
  calc().SaveDocument((folder / "plain").string(), ".ods");
  EXPECT_TRUE(IsZip(folder / "plain.ods"));
  // With an empty filter, the known ".xls" extension selects the old binary format.
  calc().SaveDocument((folder / "old.xls").string(), "");
  EXPECT_TRUE(IsOleCompound(folder / "old.xls"));
  // A named filter wins over the extension: "Calc" writes ODF and appends ".ods" instead of
  // writing forced.xls.
  calc().SaveDocument((folder / "forced.xls").string(), "Calc");
  EXPECT_TRUE(IsZip(folder / "forced.xls.ods"));
  EXPECT_FALSE(fs::exists(folder / "forced.xls"));
  // Extensions match regardless of case, so CAPS.ODS is not given a second one.
  calc().SaveDocument((folder / "CAPS.ODS").string(), "");
  EXPECT_TRUE(IsZip(folder / "CAPS.ODS"));
  EXPECT_FALSE(fs::exists(folder / "CAPS.ODS.ods"));
  // An unknown extension falls back to ODF, with ".ods" appended.
  calc().SaveDocument((folder / "a.txt").string(), "");
  EXPECT_TRUE(IsZip(folder / "a.txt.ods"));
  // Excel97 on a bare name adds ".xls".
  calc().SaveDocument((folder / "excel").string(), "Excel97");
  EXPECT_TRUE(IsOleCompound(folder / "excel.xls"));
}

TEST_F(CalcTest, SaveWhereNoFolderCanBeIsTheOfficesError) {
  const fs::path folder = OfficeEnvironment::Folder("blocked");
  std::ofstream(folder / "file") << "a file, not a folder";
  // The path runs through a plain file, so no folder can be made there, and the office's failure
  // comes back as OfficeError.
  EXPECT_THROW(calc().SaveDocument((folder / "file" / "x").string(), ""), OfficeError);
}

TEST_F(CalcTest, PdfExportAppendsTheExtensionOverwritesAndKeepsTheDocumentsLocation) {
  const fs::path folder = OfficeEnvironment::Folder("pdf");
  sheet().GetCell(0, 0).AsText("страница");
  // A stale file with the target name shows that the export overwrites it rather than keeping it.
  std::ofstream(folder / "copy.pdf") << "stale";
  calc().ExportToPDF((folder / "copy").string());
  EXPECT_EQ(Head(folder / "copy.pdf", 5), "%PDF-");
  // An upper-case ".PDF" counts as the extension and is not doubled.
  calc().ExportToPDF((folder / "UPPER.PDF").string());
  EXPECT_EQ(Head(folder / "UPPER.PDF", 5), "%PDF-");
  EXPECT_FALSE(fs::exists(folder / "UPPER.PDF.pdf"));
  // A copy leaves the document unbound, so it is still modified.
  EXPECT_TRUE(calc().Modified());
}

TEST_F(CalcTest, OpeningADocumentThatIsOpenAdoptsIt) {
  const fs::path file = OfficeEnvironment::Folder("adopt") / "open.ods";
  calc().SaveDocument(file.string(), "");
  sheet().GetCell(0, 0).AsText("unsaved change");
  // The file is already open in this office, so the open document is taken over instead of being
  // reloaded, as the unsaved change shows.
  calc().OpenDocument(file.string(), oomHidden, ommNever);
  EXPECT_EQ(sheet().GetCell(0, 0).AsText(), "unsaved change");
  EXPECT_TRUE(calc().ConnectTo(file.string()));
  // No open document has this name, so ConnectTo reports false.
  EXPECT_FALSE(calc().ConnectTo((file.parent_path() / "other.ods").string()));
}

TEST_F(CalcTest, AdoptionFindsANameWithBlanksParenthesesAndCyrillicIgnoringCase) {
  const fs::path file = OfficeEnvironment::Folder("Данные (копия) 1") / "Протокол~1.ods";
  calc().SaveDocument(file.string(), "");
  sheet().GetCell(0, 0).AsText("unsaved change");
  EXPECT_TRUE(calc().ConnectTo(file.string()));
  std::string upper = file.string();
  // Upper-cases the path byte by byte to check that adoption ignores case.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_TRUE(calc().ConnectTo(upper));
  calc().OpenDocument(file.string(), oomHidden, ommNever);
  EXPECT_EQ(sheet().GetCell(0, 0).AsText(), "unsaved change");
}

TEST_F(CalcTest, ReopeningASavedDocumentLoadsIt) {
  const fs::path file = OfficeEnvironment::Folder("reopen") / "saved";
  sheet().GetCell(1, 1).AsNumber(42);
  // The ".ods" argument writes saved.ods, which is why the reopen below appends it.
  calc().SaveDocument(file.string(), ".ods");
  calc().CloseDocument();
  EXPECT_TRUE(calc().Connect()) << "the anchor document keeps the office running";
  calc().OpenDocument(file.string() + ".ods", oomHidden, ommNever);
  EXPECT_DOUBLE_EQ(sheet().GetCell(1, 1).AsNumber(), 42);
  // A freshly loaded document starts unmodified, and Modified(true) then sets the flag by hand.
  EXPECT_FALSE(calc().Modified());
  calc().Modified(true);
  EXPECT_TRUE(calc().Modified());
}

TEST_F(CalcTest, LoadingAMissingFileFails) {
  EXPECT_THROW(calc().OpenDocument("/nonexistent-folder/none.ods", oomHidden, ommNever),
               OfficeError);
}

TEST_F(CalcTest, ProtocolLikeDocumentWithThreeChartsSavesAndPrints) {
  const fs::path folder = OfficeEnvironment::Folder("Протоколы 2026");
  TOOCalcSheet& data = sheet(1);
  data.GetCellRange(0, 0, 1, 3)
      .AsArray({{std::string("-10 °C"), 5.0},
                {std::string("-5 °C"), 12.0},
                {std::string("0 °C"), 7.0},
                {std::string("5 °C"), 3.0}});
  data.GetCellRange(3, 0, 4, 3).AsArray({{1.0, 4.5}, {2.0, 5.5}, {3.0, 4.0}, {4.0, 6.0}});
  const TOpenRangeAddresses bins = {MakeOpenRangeAddress(1, 0, 0, 1, 3)};
  TOOCalcSheet& protocol = sheet(0);
  protocol.GetCell(0, 0).AsText("Гистограмма температур");
  protocol.BarCharts().Append("Test1", MakeOpenRect(0, 1000, 14000, 7000), bins, false, true);
  protocol.PieCharts().Append("Test2", MakeOpenRect(0, 8500, 14000, 7000), bins, false, true);
  protocol.LineCharts().Append("Test3", MakeOpenRect(0, 16000, 14000, 7000),
                               {MakeOpenRangeAddress(1, 3, 0, 4, 3)}, false, false);
  TOOLineChart& line = sheet(0).LineCharts().GetLineChart(0);
  line.HasMainTitle(true);
  line.MainTitle().Text("График температуры");
  line.HasLegend(false);
  sheet(1).Visible(false);

  const std::string base = (folder / "12345").string();
  // Export first, then save under the same base. ExportToPDF appends ".pdf" and the ".ods"
  // argument appends ".ods", so 12345.pdf and 12345.ods end up side by side.
  calc().ExportToPDF(base);
  calc().SaveDocument(base, ".ods");
  EXPECT_TRUE(IsZip(folder / "12345.ods"));
  ASSERT_TRUE(fs::exists(folder / "12345.pdf"));
  // The hidden chart data sheet stays out of the PDF.
  EXPECT_EQ(PdfPageCount(folder / "12345.pdf"), 1);

  sheet(1).Visible(true);
  calc().ExportToPDF(base + "-both");
  // Showing the data sheet again adds its page, giving 2.
  EXPECT_EQ(PdfPageCount(folder / "12345-both.pdf"), 2);
}

// The shared office holds another document: closing this one leaves it running.
TEST_F(CalcTest, ClosingWhileAnotherDocumentIsOpenKeepsTheOffice) {
  calc().CloseDocument();
  EXPECT_TRUE(calc().Connect());
  // No document is bound after closing, so sheet access fails while the connection stays up.
  EXPECT_THROW(calc().Sheets().Count(), OfficeError);
  calc().OpenDocument("", oomHidden, ommAlways);
  EXPECT_GE(calc().Sheets().Count(), 2);
}

TEST_F(CalcTest, ConnectingTwiceKeepsTheConnection) {
  calc().Connect(true);
  calc().Connect(true);
  EXPECT_TRUE(calc().Connect());
  EXPECT_GE(calc().Sheets().Count(), 2);
}

TEST_F(CalcTest, GlobalSheetSettingsAndFreezing) {
  const bool expand = calc().ExpandReferences();
  // The setting is flipped, read back and restored, so later tests in the shared office find it
  // unchanged.
  calc().ExpandReferences(!expand);
  EXPECT_EQ(calc().ExpandReferences(), !expand);
  calc().ExpandReferences(expand);
  EXPECT_NO_THROW(calc().FreezeAtCurrentSheet(0, 2));
}

// Print preview and macros are left out: the headless office goes down on them.
TEST_F(CalcTest, HiddenDocumentIsInvisibleAndKeepsPrintTitles) {
  EXPECT_FALSE(calc().Visible());
  sheet().RepeatTitleRows(true);
  EXPECT_TRUE(sheet().RepeatTitleRows());
}

TEST_F(CalcTest, ScreenUpdatingLocksAndUnlocks) {
  // Cell writes must still work while updates are off; the value is read back after unlocking.
  calc().ScreenUpdating(false);
  EXPECT_FALSE(calc().ScreenUpdating());
  sheet().GetCell(0, 0).AsNumber(1);
  calc().ScreenUpdating(true);
  EXPECT_TRUE(calc().ScreenUpdating());
  EXPECT_DOUBLE_EQ(sheet().GetCell(0, 0).AsNumber(), 1);
}

}  // namespace
}  // namespace uoo::testing
