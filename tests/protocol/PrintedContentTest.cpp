// The readers of what a protocol prints: cells of a workbook and of a
// spreadsheet, the text of a PDF's pages, and the first difference named
// by its place.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <string>

#include "RecordFiles.h"
#include "protocol/PdfText.h"
#include "protocol/PdfTextBounded.h"
#include "protocol/PrintedCells.h"
#include "support/FileText.h"
#include "support/HostilePdf.h"
#include "support/TempFolder.h"

namespace korvald::protocol {
namespace {

// Reads a fixture from the printed folder of the test data as raw bytes, the form every reader
// below takes.
std::string fixture(const std::string& name) {
  return korvald::testing::fileText(KORVALD_TEST_DATA "/printed/" + name);
}

// Hands back one shared empty cell when the key is absent, so a test can compare a missing cell's
// text or number without inserting into the map; keys are (row, column) from 1, so {42, 3} is C42.
const PrintedCell& at(const PrintedTable& table, int row, int column) {
  static const PrintedCell none;
  const auto found = table.cells.find({row, column});
  return found == table.cells.end() ? none : found->second;
}

// The workbook gives its sheet first and then a chart's data as a second table flagged as chart:
// cell (1,1) holds the series range and (2,1) its value.
TEST(PrintedContent, AWorkbooksCellsAndChartData) {
  const auto tables = readWorkbookCells(fixture("cells.xlsx"));
  ASSERT_EQ(tables.size(), 2u);
  const PrintedTable& sheet = tables[0];
  EXPECT_EQ(sheet.name, "Лист1");
  EXPECT_EQ(at(sheet, 1, 1).text, "Протокол 5C");
  EXPECT_EQ(at(sheet, 1, 2).number, 4.2);
  EXPECT_EQ(at(sheet, 1, 3).text, "Выход 4,2") << "runs joined, the phonetic one left out";
  EXPECT_EQ(at(sheet, 42, 3).formula, "B1*2");
  EXPECT_EQ(at(sheet, 42, 4).text, "в пределах");
  EXPECT_EQ(at(sheet, 42, 5).text, "TRUE");
  EXPECT_TRUE(tables[1].chart);
  EXPECT_EQ(at(tables[1], 1, 1).text, "Лист1!$B$1:$B$2");
  EXPECT_EQ(at(tables[1], 2, 1).number, 4.2);
}

// Repeated cells are expanded: the one cell repeated over columns 2 to 4 gives three equal entries
// and column 5 stays absent, and a repeated row gives rows 2 and 3 the same stored value and
// formula.
TEST(PrintedContent, ASpreadsheetsCellsWithTheirRepeatsAndItsChartsTables) {
  const auto tables = readSpreadsheetCells(fixture("cells.ods"));
  ASSERT_EQ(tables.size(), 2u);
  const PrintedTable& sheet = tables[0];
  EXPECT_EQ(sheet.name, "Лист1");
  EXPECT_EQ(at(sheet, 1, 1).text, "Протокол  5C");
  for (int column : {2, 3, 4}) EXPECT_EQ(at(sheet, 1, column).number, 4.2) << column;
  EXPECT_EQ(sheet.cells.count({1, 5}), 0u);
  for (int row : {2, 3}) {
    EXPECT_EQ(at(sheet, row, 1).stored, "2026-12-01T08:00:00");
    EXPECT_EQ(at(sheet, row, 2).formula, "of:=[.B1]*2");
  }
  EXPECT_EQ(tables[1].name, "Object 1 local-table");
  EXPECT_TRUE(tables[1].chart);
}

// Two cells are changed, C42 and A50, and only C42 is named, the first in order. B1 is 4.2, so C42
// = B1*2 prints as 8,4 with a decimal comma, against the 4,8 expected. An erased cell is reported
// as empty, a chart value by chart and value number, and a 5000-character text is cut below 600
// bytes.
TEST(PrintedContent, TheFirstDifferenceIsNamedByItsPlace) {
  const auto printed = readWorkbookCells(fixture("cells.xlsx"));
  auto expected = printed;
  EXPECT_EQ(firstCellDifference(printed, expected), std::nullopt);
  expected[0].cells[{42, 3}].number = 4.8;
  expected[0].cells[{42, 3}].text = "4.8";
  expected[0].cells[{50, 1}].text = "later";
  EXPECT_EQ(firstCellDifference(printed, expected), "Лист1!C42: напечатано 8,4; по выгрузке 4,8");
  expected = printed;
  expected[0].cells.erase({1, 1});
  EXPECT_EQ(firstCellDifference(printed, expected),
            "Лист1!A1: напечатано Протокол 5C; по выгрузке пусто");
  expected = printed;
  expected[1].cells[{2, 1}].number = 5;
  expected[1].cells[{2, 1}].text = "5";
  EXPECT_EQ(firstCellDifference(printed, expected),
            "диаграмма 1, значение 2: напечатано 4,2; по выгрузке 5");
  expected[0].cells[{1, 1}].text = std::string(5000, 'x');
  EXPECT_LT(firstCellDifference(printed, expected)->size(), 600u) << "a long text is cut";
}

// A page is compared line by line and its first differing line is quoted; an expected page beyond
// the printed ones is reported as no page.
TEST(PrintedContent, APdfsPagesAndTheirFirstDifferingLine) {
  const auto pages = readPdfPageTexts(fixture("text.pdf"));
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_NE(pages[0].find("Protocol 5C: 4,2"), std::string::npos) << pages[0];
  EXPECT_EQ(firstPageDifference(pages, pages), std::nullopt);
  EXPECT_EQ(firstPageDifference(pages, {"Protocol 5C: 4,8\nsecond line\n"}),
            "стр. 1: напечатано «Protocol 5C: 4,2»; по выгрузке «Protocol 5C: 4,8»");
  EXPECT_EQ(firstPageDifference(pages, {pages[0], "more"}),
            "стр. 2: напечатано: нет страницы; по выгрузке «more»");
}

// Hostile and broken files are refused with a message, in bounded time.
TEST(PrintedContent, BrokenAndHostileFilesAreRefused) {
  ::korvald::testing::TempFolder folder;
  // Every call overwrites the same zip in the temp folder and returns its bytes, so each case
  // holds its own copy.
  auto zipOf = [&](const std::vector<std::pair<std::string, std::string>>& parts) {
    testing::writeZip(folder.path() / "z.zip", parts);
    return korvald::testing::fileText(folder.path() / "z.zip");
  };
  const std::string header =
      "<?xml version=\"1.0\"?><office:document-content "
      "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
      "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
      "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\">";
  // An entity defined as ten references to another, expanded in the content.
  const std::string bomb =
      "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
      "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><office:document-content><x>&b;</x>"
      "</office:document-content>";
  // One row repeated 2^20 times with one cell repeated 2^14 times stands for 2^34 cells in a few
  // hundred bytes; the reader has to refuse rather than expand it.
  const std::string manyRows =
      header +
      "<table:table table:name=\"T\"><table:table-row table:number-rows-repeated=\"1048576\">"
      "<table:table-cell table:number-columns-repeated=\"16384\" office:value-type=\"float\" "
      "office:value=\"1\"/></table:table-row></table:table></office:document-content>";
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"nothing", ""},
      {"no zip", "PK\x03\x04 broken"},
      {"entities", zipOf({{"content.xml", bomb}})},
      {"a billion cells", zipOf({{"content.xml", manyRows}})},
      {"no workbook part", zipOf({{"[Content_Types].xml", "<Types/>"}})},
      {"not XML", zipOf({{"content.xml", header + "<table:table"}})},
  };
  // Each case goes to all three readers; each must throw ContentReadError, and the three together
  // must end within 20 seconds.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(readSpreadsheetCells(c.bytes), ContentReadError);
    EXPECT_THROW(readWorkbookCells(c.bytes), ContentReadError);
    EXPECT_THROW(readPdfPageTexts(c.bytes), ContentReadError);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  }
  // Two parts of one name: which one a reader takes is not to be guessed.
  std::string twice = zipOf({{"content.xml", header + "</office:document-content>"},
                             {"contenT.xml", header + "</office:document-content>"}});
  // The name appears twice in a zip, in the entry's header and in the central directory; rfind
  // finds the later one, and the search below it finds the earlier one.
  const size_t second = twice.rfind("contenT.xml");
  twice.replace(twice.rfind("contenT.xml", second - 1), 11, "content.xml");
  // Both names are replaced by one of equal length, eleven bytes, so no offset in the archive
  // moves and it holds two entries called content.xml.
  twice.replace(second, 11, "content.xml");
  EXPECT_THROW(readSpreadsheetCells(twice), ContentReadError);
}

// The bounded reading gives what the library gives, its refusals included.
TEST(PrintedContent, ThePdfReadInABoundedChildGivesThePlainReadersTexts) {
  // The bounded read must give exactly the plain reader's pages, and a broken file must give the
  // plain reader's refusal text.
  const std::string pdf = fixture("text.pdf");
  EXPECT_EQ(readPdfPageTextsBounded(pdf), readPdfPageTexts(pdf));
  try {
    readPdfPageTextsBounded("%PDF-1.4 nothing else");
    ADD_FAILURE() << "a broken PDF read";
  } catch (const ContentReadError& refused) {
    EXPECT_STREQ(refused.what(), "the file is no readable PDF");
  }
  // A bound of 8 on the longest text is below the fixture's text, so the refusal is a
  // ContentLimitError, not a ContentReadError.
  PdfTextBounds shortText;
  shortText.longestText = 8;
  EXPECT_THROW(readPdfPageTextsBounded(pdf, shortText), ContentLimitError);
}

// On Linux ru_maxrss is in kilobytes; with RUSAGE_CHILDREN it is the largest peak among waited-for
// children.
long peakKilobytes(int who) {
  rusage usage{};
  getrusage(who, &usage);
  return usage.ru_maxrss;
}

// A PDF that asks the library for hundreds of megabytes, or for minutes of
// work, ends its reader at the bound and the caller goes on.
TEST(PrintedContent, AHostilePdfEndsItsReaderAtTheBound) {
  // The first case keeps the default bounds; the other two give much room in memory and vary the
  // two time values, so that time is the bound met.
  struct Case {
    const char* name;
    std::string pdf;
    PdfTextBounds bounds;
    const char* said;
  } cases[] = {
      {"three hundred megabytes", korvald::testing::pdfOfManyLetters(), {}, "of memory"},
      // Room in memory, so that time is the bound met first: under the
      // sanitizers, whose allocator keeps freed blocks resident a while, the
      // endless work passes 48 MB within a second.
      {"minutes of work",
       korvald::testing::pdfOfEndlessWork(),
       {1u << 30, std::chrono::seconds(1), std::chrono::seconds(20), 8u << 20},
       "longer than 1 s"},
      {"an hour on the clock",
       korvald::testing::pdfOfEndlessWork(),
       {1u << 30, std::chrono::seconds(60), std::chrono::seconds(1), 8u << 20},
       "longer than"},
  };
  // Every hostile file must be small, stop with a ContentLimitError whose text names the bound
  // met, and return to this process within 30 seconds.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_LT(c.pdf.size(), 8000u) << "a small file";
    const auto start = std::chrono::steady_clock::now();
    try {
      readPdfPageTextsBounded(c.pdf, c.bounds);
      ADD_FAILURE() << "read whole";
    } catch (const ContentLimitError& error) {
      EXPECT_NE(std::string(error.what()).find(c.said), std::string::npos) << error.what();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
  }
#if !defined(__SANITIZE_ADDRESS__)
  // A child starts with this process's pages (other tests made it large),
  // and grows by no more than its bound; the sanitizers' allocator keeps far
  // more of its own.
  EXPECT_LT(peakKilobytes(RUSAGE_CHILDREN), peakKilobytes(RUSAGE_SELF) + 64 * 1024);
#endif
}

}  // namespace
}  // namespace korvald::protocol
