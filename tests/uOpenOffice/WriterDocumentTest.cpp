/*
 * Tests the text document wrappers on the WriterTest fixture, which opens a new hidden document
 * for each test. The tests drive the model and view cursors, page styles, tables, bookmarks,
 * frames and document insertion. Results are confirmed three ways: through the wrappers, through
 * XPath queries on the saved .odt via OdfPart, and through PdfText on an exported PDF. PDF checks
 * are skipped when PdfText returns nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "OdfReadBack.h"
#include "WriterEnvironment.h"

namespace uoo::testing {
namespace {

namespace fs = std::filesystem;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The pages of a PDF's text, as pdftotext separates them.
std::vector<std::string> Pages(const std::string& text) {
  // Starts with one empty page, so text without a form feed is a single page. Each form feed opens
  // the next page, so "a\fb\f" gives "a", "b" and an empty last page.
  std::vector<std::string> pages(1);
  for (const char c : text) {
    if (c == '\f') {
      pages.emplace_back();
    } else {
      pages.back() += c;
    }
  }
  return pages;
}

TEST_F(WriterTest, StyledTextHeaderTableBookmarkAndFrameReachTheSavedFileAndThePdf) {
  TOOModelCursor& cursor = writer().ModelCursor();
  cursor.Text("Протокол испытаний\r");  // and a new paragraph
  // Font settings act on the cursor's selection. The one bold style found in content.xml shows
  // that it covered the heading just written.
  cursor.Font().Weight(150);
  cursor.Font().Height(16);
  cursor.GotoEnd(false);

  TOOWriterPageStyle& style = writer().PageStyles().GetPageStyleByName("Standard");
  style.HeaderIsOn(true);
  style.FooterIsOn(true);
  // The header and footer are switched on first, and their cursors come from the page style. The
  // texts are checked later in styles.xml.
  style.GetModelCursor(owhHeader).Text("Шапка страницы");
  TOOModelCursor& footer =
      writer().PageStyles().GetPageStyleByName("Standard").GetModelCursor(owhFooter);
  footer.Text("Страница ");
  footer.GotoEnd(false);
  // The page number field renders as 1 on the single page, which gives the text Страница 1 looked
  // for in the PDF.
  footer.InsertPageNumber();
  EXPECT_EQ(footer.FWriterHFType, owhFooter);

  writer().Tables().Insert(3, 2, "T1", writer().ModelCursor());
  ASSERT_EQ(writer().Tables().Count(), 1);
  TOOTable& table = writer().Tables().GetTableByName("T1");
  EXPECT_EQ(table.Rows().Count(), 2);
  EXPECT_EQ(table.Columns().Count(), 3);
  // Columns 0 to 2 of row 0 are the header row A1:C1, filled from one array row.
  table.GetCellRange(0, 0, 2, 0)
      .AsArray({{std::string("Дата"), std::string("Время"), std::string("T, °C")}});
  table.GetCell(2, 1).AsNumber(-5.5);
  EXPECT_EQ(table.GetCellRange(0, 1, 1, 1).RangeName(), "A2:B2");
  // On a table range, Merge() joins the cells and reports success. The saved row 2 then starts
  // with a cell spanning two columns, addressed as A2.
  EXPECT_TRUE(table.GetCellRange(0, 1, 1, 1).Merge());
  table.GetCellByName("A2").AsText("объединено");

  writer().ModelCursor().GotoEnd(false);
  writer().ModelCursor().Text("Закладка здесь");
  // The bookmark spans the cursor's selection, which is the text just written. That is why a
  // cursor moved onto it reads that text back.
  writer().Bookmarks().Append("Mark", writer().ModelCursor());
  EXPECT_EQ(writer().Bookmarks().Count(), 1);
  EXPECT_EQ(writer().Bookmarks().GetBookmark(0).Name(), "Mark");
  writer().ModelCursor().GotoStart(false);
  writer().Bookmarks().GetBookmarkByName("Mark").SetCursorPosition(writer().ModelCursor());
  EXPECT_EQ(writer().ModelCursor().Text(), "Закладка здесь");

  writer().ModelCursor().GotoEnd(false);
  writer().TextFrames().Append("Frame1", writer().ModelCursor());
  TOOTextFrame& frame = writer().TextFrames().GetTextFrameByName("Frame1");
  frame.Width(6000);
  frame.Height(2000);
  frame.ModelCursor().Text("Текст в рамке");
  EXPECT_EQ(writer().TextFrames().GetTextFrame(0).ModelCursor().Text(), "Текст в рамке");

  const fs::path folder = OfficeEnvironment::Folder("writer");
  // With no extension and an empty filter, the files protocol.odt and protocol.pdf appear side by
  // side.
  writer().SaveDocument((folder / "protocol").string(), "");
  writer().ExportToPDF((folder / "protocol").string());
  ASSERT_TRUE(fs::exists(folder / "protocol.odt"));

  const OdfPart content(folder / "protocol.odt", "content.xml");
  EXPECT_EQ(content.first("//office:text/text:p[1]"), "Протокол испытаний");
  EXPECT_EQ(content.count("//style:style[style:text-properties/@fo:font-weight='bold']"), 1);
  EXPECT_EQ(content.count("//table:table[@table:name='T1']/table:table-row"), 2);
  EXPECT_EQ(content.all("//table:table[@table:name='T1']/table:table-row[1]/table:table-cell"),
            (std::vector<std::string>{"Дата", "Время", "T, °C"}));
  EXPECT_EQ(content.first("//table:table-row[2]/table:table-cell[1]/@table:number-columns-spanned"),
            "2");
  EXPECT_EQ(content.first("//table:table-row[2]/table:table-cell[1]"), "объединено");
  // Row 2 holds the merged A2:B2 and then C2, so the last cell is C2, with -5.5 as its
  // office:value.
  EXPECT_EQ(content.first("//table:table-row[2]/table:table-cell[last()]/@office:value"), "-5.5");
  EXPECT_EQ(content.first("//text:bookmark-start/@text:name"), "Mark");
  EXPECT_EQ(content.first("//draw:frame[@draw:name='Frame1']//text:p"), "Текст в рамке");

  const OdfPart styles(folder / "protocol.odt", "styles.xml");
  EXPECT_EQ(styles.first("//style:master-page[@style:name='Standard']/style:header/text:p"),
            "Шапка страницы");
  EXPECT_EQ(styles.count("//style:master-page/style:footer//text:page-number"), 1);

  const std::string pdf = PdfText(folder / "protocol.pdf");
  if (pdf.empty()) GTEST_SKIP() << "pdftotext is missing (install poppler-utils)";
  for (const char* seen : {"Протокол испытаний", "Шапка страницы", "Страница 1", "объединено",
                           "Текст в рамке", "Закладка здесь"}) {
    EXPECT_TRUE(Contains(pdf, seen)) << seen << " not in the PDF:\n" << pdf;
  }
}

TEST_F(WriterTest, CursorsStandAtTheEndAndMoveAndSelectTogether) {
  EXPECT_TRUE(writer().ModelCursor().IsCollapsed());
  EXPECT_TRUE(writer().ViewCursor().IsCollapsed());
  TOOModelCursor& cursor = writer().ModelCursor();
  cursor.Text("Первое слово. Второе предложение.");
  cursor.GotoStart(false);
  // Moving with true extends the selection, so the cursor now holds the first word.
  EXPECT_TRUE(cursor.GotoEndOfWord(true));
  EXPECT_EQ(cursor.Text(), "Первое");
  // Moving with false collapses the selection first and lands at the start of the second sentence.
  EXPECT_TRUE(cursor.GotoNextSentence(false));
  EXPECT_TRUE(cursor.IsStartOfSentence());
  cursor.GotoEnd(true);
  EXPECT_EQ(cursor.Text(), "Второе предложение.");
  // SyncFrom copies the model cursor's selection to the view cursor; the reverse direction is used
  // further down.
  writer().ViewCursor().SyncFrom(cursor);
  EXPECT_EQ(writer().ViewCursor().Text(), "Второе предложение.");
  writer().ReplaceAll("второе", "Третье", orpCaseSensitive);  // case decides: no match
  EXPECT_EQ(cursor.Text(), "Второе предложение.");
  // Второе stands alone as a word, so the whole-word search replaces it.
  writer().ReplaceAll("Второе", "Третье", orpWholeWords);
  cursor.GotoStart(false);
  cursor.GotoEnd(true);
  EXPECT_EQ(cursor.Text(), "Первое слово. Третье предложение.");
  cursor.GotoStart(false);
  cursor.GotoEnd(false);
  EXPECT_TRUE(cursor.IsCollapsed());
  EXPECT_EQ(cursor.Text(), "");

  writer().ViewCursor().GotoStart(false);
  // Six characters right from the start select the six letters of Первое.
  writer().ViewCursor().GoRight(6, true);
  cursor.SyncFrom(writer().ViewCursor());
  EXPECT_EQ(cursor.Text(), "Первое");
  EXPECT_EQ(writer().ViewCursor().PageNumber(), 1);
  EXPECT_EQ(writer().ViewCursor().PageStyleName(), "Standard");
}

TEST_F(WriterTest, InsertedDocumentStartsOnANewPageAndFieldsGoInAtTheCursor) {
  const fs::path folder = OfficeEnvironment::Folder("insert");
  writer().ModelCursor().Text("Вставленный текст");
  // Saved with the Writer filter under a full .odt name and then closed. OpenDocument with an
  // empty URL then starts a new hidden document.
  writer().SaveDocument((folder / "part.odt").string(), "Writer");
  writer().CloseDocument();
  writer().OpenDocument("", oomHidden, ommNever);

  writer().ModelCursor().Text("Начало документа");
  writer().ModelCursor().GotoEnd(false);
  // A format key the office has not got still leaves a date field.
  writer().ModelCursor().InsertDateTime(true, true, 987654, 0);
  // oipEndNewPage appends the file at the end behind a page break, which gives two pages.
  writer().InsertDocument((folder / "part.odt").string(), oipEndNewPage);
  EXPECT_EQ(writer().PageCount(), 2);
  writer().ModelCursor().GotoEnd(false);
  writer().ModelCursor().InsertPageCount();

  writer().SaveDocument((folder / "whole").string(), "");
  const OdfPart content(folder / "whole.odt", "content.xml");
  EXPECT_EQ(content.count("//text:date"), 1);
  EXPECT_EQ(content.count("//text:page-count"), 1);

  writer().ExportToPDF((folder / "whole").string());
  const std::string pdf = PdfText(folder / "whole.pdf");
  if (pdf.empty()) GTEST_SKIP() << "pdftotext is missing (install poppler-utils)";
  const auto pages = Pages(pdf);
  ASSERT_GE(pages.size(), 2u);
  EXPECT_TRUE(Contains(pages[0], "Начало документа"));
  // The inserted text is expected on page 2 but not on page 1, which places the page break before
  // it.
  EXPECT_FALSE(Contains(pages[0], "Вставленный текст"));
  EXPECT_TRUE(Contains(pages[1], "Вставленный текст"));
}

TEST_F(WriterTest, InsertedDocumentGoesInAtTheModelCursor) {
  const fs::path folder = OfficeEnvironment::Folder("insert-here");
  writer().ModelCursor().Text("вставка");
  writer().SaveDocument((folder / "part.odt").string(), "");
  writer().CloseDocument();
  writer().OpenDocument("", oomHidden, ommNever);

  TOOModelCursor& cursor = writer().ModelCursor();
  cursor.Text("[]");
  cursor.GotoStart(false);
  // One step right from the start puts the collapsed cursor between the brackets.
  cursor.GoRight(1, false);
  // oipCurrent inserts at the model cursor without a page break, so the text lands between the
  // brackets and the document keeps one page.
  writer().InsertDocument((folder / "part.odt").string(), oipCurrent);
  cursor.GotoStart(false);
  cursor.GotoEnd(true);
  EXPECT_EQ(cursor.Text(), "[вставка]");
  EXPECT_EQ(writer().PageCount(), 1);
}

TEST_F(WriterTest, TableCursorIsKeptUntilTheTableIsRenamed) {
  writer().Tables().Insert(2, 2, "Grid", writer().ModelCursor());
  TOOTable& table = writer().Tables().GetTable(0);
  // The table cursor starts at A1 and is kept per table, so after one move it is still at B1 on
  // the next lookup.
  EXPECT_EQ(table.TextTableCursor().RangeName(), "A1");
  table.TextTableCursor().GoRight(1, false);
  EXPECT_EQ(table.TextTableCursor().RangeName(), "B1");  // the same cursor
  table.Name("Renamed");
  // Renaming drops the kept cursor, so the next lookup makes a new one at A1.
  EXPECT_EQ(table.TextTableCursor().RangeName(), "A1");  // a new one at A1
  EXPECT_TRUE(writer().Tables().IsExist("Renamed"));

  const TOpenBorderLine line{0, 0, 35, 0};
  // otbOuterHori sets the outer edges and the inner horizontal lines, while the inner vertical
  // lines keep width 0.
  table.TableBorder().SetAll(line, otbOuterHori);
  EXPECT_EQ(table.TableBorder().Bottom().OuterLineWidth, 35);
  EXPECT_EQ(table.TableBorder().Horizontal().OuterLineWidth, 35);
  EXPECT_EQ(table.TableBorder().Vertical().OuterLineWidth, 0);

  table.Rows().Append(2);
  // Append(2) adds two rows for four in all, and Insert(0, 1) adds one column at the front for
  // three.
  table.Columns().Insert(0, 1);
  EXPECT_EQ(table.Rows().Count(), 4);
  EXPECT_EQ(table.Columns().Count(), 3);
  writer().Tables().DeleteByName("Renamed");
  EXPECT_EQ(writer().Tables().Count(), 0);
}

TEST_F(WriterTest, WideTablesUseTheOfficesOwnCellNames) {
  // Two rows: merged cells of a one-row table would collapse their columns.
  writer().Tables().Insert(30, 2, "Wide", writer().ModelCursor());
  TOOTable& table = writer().Tables().GetTableByName("Wide");
  table.GetCell(29, 0).AsText("последняя");
  table.GetCell(29, 0).Font().Weight(150);  // through a table cursor on that cell
  // Columns 26 to 28 are the 27th to 29th cells of row 1. The saved file shows the 27th spanning 3
  // columns, and the last cell still holds the text of column 29.
  EXPECT_TRUE(table.GetCellRange(26, 0, 28, 0).Merge());

  const auto file = OfficeEnvironment::Folder("wide") / "wide.odt";
  writer().SaveDocument(file.string(), "");
  const OdfPart content(file, "content.xml");
  EXPECT_EQ(
      content.first("//table:table-row[1]/table:table-cell[27]/@table:number-columns-spanned"),
      "3");
  EXPECT_EQ(content.first("//table:table-row[1]/table:table-cell[last()]"), "последняя");
}

TEST_F(WriterTest, ChecksOfTablesBookmarksFramesAndCursorsRaiseTheirMessages) {
  writer().Tables().Insert(2, 2, "", writer().ModelCursor());
  EXPECT_EQ(writer().Tables().GetTable(0).Name(), "Table1");  // the office's own name
  TOOTextTableCursor& tableCursor = writer().Tables().GetTable(0).TextTableCursor();
  // A table cursor is not accepted as the insertion point for a table or a text frame, and both
  // refusals carry the same message.
  EXPECT_EQ(MessageOf([&] { writer().Tables().Insert(1, 1, "X", tableCursor); }),
            "Cursor must be a Writer property.");
  EXPECT_EQ(MessageOf([&] { writer().TextFrames().Append("X", tableCursor); }),
            "Cursor must be a Writer property.");
  EXPECT_EQ(MessageOf([&] { writer().Tables().DeleteByName("Missing"); }),
            "Table with specified name not exist.");
  EXPECT_EQ(MessageOf([&] { writer().Tables().DeleteByIndex(5); }), "Table index out of bounds.");

  writer().ModelCursor().GotoEnd(false);
  writer().ModelCursor().Text("метка");
  writer().Bookmarks().Append("B", writer().ModelCursor());
  EXPECT_EQ(MessageOf([&] { writer().Bookmarks().Append("B", writer().ModelCursor()); }),
            "Bookmark with specified name is already exists.");
  EXPECT_EQ(MessageOf([&] { writer().Bookmarks().DeleteByName("C"); }),
            "Bookmark with specified name not exist.");
  EXPECT_EQ(MessageOf([&] { writer().Bookmarks().DeleteByIndex(1); }),
            "Bookmark index out of bounds.");
  // An unnamed bookmark is accepted next to B, so the count is 2 before DeleteAll empties the
  // list.
  writer().Bookmarks().Append("", writer().ModelCursor());
  EXPECT_EQ(writer().Bookmarks().Count(), 2);
  writer().Bookmarks().DeleteAll();
  EXPECT_EQ(writer().Bookmarks().Count(), 0);

  writer().ModelCursor().GotoEnd(false);
  writer().TextFrames().Append("Shared", writer().ModelCursor());
  // Frame names are checked across text and graphic frames. Each direction has its own message,
  // and neither refused Append changes a count.
  EXPECT_EQ(MessageOf([&] { writer().GraphicFrames().Append("Shared", writer().ModelCursor()); }),
            "Frame with specified name is already exists.");
  EXPECT_EQ(writer().GraphicFrames().Count(), 0);
  writer().GraphicFrames().Append("Picture", writer().ModelCursor());
  EXPECT_EQ(MessageOf([&] { writer().TextFrames().Append("Picture", writer().ModelCursor()); }),
            "Text frame with specified name is already exists.");
  EXPECT_EQ(writer().TextFrames().Count(), 1);

  TOOWriterPageStyle& style = writer().PageStyles().GetPageStyleByName("Standard");
  style.HeaderIsOn(true);
  TOOModelCursor& header = style.GetModelCursor(owhHeader);
  header.Text("Шапка");
  // owhNone is refused for callers. Afterwards the header cursor obtained earlier reports owhNone,
  // as the last check expects.
  EXPECT_EQ(MessageOf([&] { style.GetModelCursor(owhNone); }),
            "Cursor type \"owhNone\" only for internal use.");
  EXPECT_EQ(header.FWriterHFType, owhNone);
}

TEST_F(WriterTest, PicturesLoadFromFilesTheOfficeKnows) {
  const fs::path folder = OfficeEnvironment::Folder("pictures");
  std::ofstream(folder / "mark.svg")
      << "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
         "<rect width='40' height='20' fill='#c00000'/></svg>";
  std::ofstream(folder / "notes.txt") << "no picture here\n";

  writer().GraphicFrames().Append("Logo", writer().ModelCursor());
  TOOGraphicFrame& logo = writer().GraphicFrames().GetGraphicFrameByName("Logo");
  // A nonexistent path and a file that is not a picture raise different messages, after which the
  // SVG loads.
  EXPECT_EQ(MessageOf([&] { logo.LoadFromFile((folder / "missing.png").string()); }),
            "File not found.");
  EXPECT_EQ(MessageOf([&] { logo.LoadFromFile((folder / "notes.txt").string()); }),
            "File format not support.");
  logo.LoadFromFile((folder / "mark.svg").string());
  logo.Width(4000);
  logo.Height(2000);

  writer().SaveDocument((folder / "logo.odt").string(), "");
  const OdfPart content(folder / "logo.odt", "content.xml");
  // The office keeps an SVG beside a bitmap stand-in: one frame, its images.
  EXPECT_EQ(content.count("//draw:frame[@draw:name='Logo']"), 1);
  EXPECT_GE(content.count("//draw:frame[@draw:name='Logo']/draw:image[@xlink:href]"), 1);
}

}  // namespace
}  // namespace uoo::testing
