// The object model in memory: sheets, cells, formats, chart placement and the
// end of a run.
#include <gtest/gtest.h>

#include "SampleProtocol.h"
#include "excel/Application.h"
#include "excel/ExcelError.h"
#include "support/TempFolder.h"

namespace korvald::excel {
namespace {

using testing::placeChart;

// The opener ignores every path, so nothing is shown at the end of a run. `base` is the stem for
// default sheet names: Лист by default, and Sheet to stand for an English setup.
Application quietApplication(std::string base = "Лист") {
  return Application([](const std::filesystem::path&) {}, std::move(base));
}

TEST(ObjectModelTest, NewWorkbookHasRussianSheetNames) {
  Application app = quietApplication();
  app.SheetsInNewWorkbook(3);
  Workbook& book = app.Workbooks().Add();
  EXPECT_EQ(book.SheetCount(), 3);
  EXPECT_EQ(app.ActiveSheet().Name(), "Лист1");
  EXPECT_EQ(app.Sheets(2).Name(), "Лист2");
  EXPECT_EQ(app.Sheets(3).Name(), "Лист3");
  // Sheet indexes start at 1 and stop at the count, so a fourth sheet in a three-sheet book is
  // refused.
  EXPECT_THROW(app.Sheets(4), AutomationError);
}

TEST(ObjectModelTest, LocationByUnknownSheetNameFailsAndLeavesTheChartSheet) {
  Application app = quietApplication();
  Workbook& book = app.Workbooks().Add();
  app.Sheets(2).Range("A1").Value2("1");
  // Passing sheet 2 as the after argument inserts a chart sheet as the third sheet, so the three
  // default sheets become four.
  Chart& chart = book.Charts().Add(nullptr, &app.Sheets(2));
  EXPECT_EQ(book.SheetCount(), 4);
  // A chart sheet's name must differ from every other sheet's name and may not contain a colon.
  EXPECT_THROW(chart.Name("Лист2"), AutomationError);
  EXPECT_THROW(chart.Name("Отчет:1"), AutomationError);
  chart.Name("Отчет 1");
  // The name the chart sheet now holds is refused for the third worksheet as well.
  EXPECT_THROW(book.Worksheets(3).Name("Отчет 1"), AutomationError);
  EXPECT_THROW(app.Sheets(3).Name(), AutomationError);  // the chart sheet
  // Placing the chart onto an unknown sheet name fails, and the chart sheet stays, as the count of
  // 1 shows.
  EXPECT_THROW(chart.Location(xlLocationAsObject, "Sheet1"), AutomationError);
  EXPECT_EQ(book.Charts().Count(), 1);
  // Moving the chart onto Лист1 turns the chart sheet into a chart object on that worksheet, and
  // the same Chart object is returned.
  Chart& placed = chart.Location(xlLocationAsObject, "Лист1");
  EXPECT_EQ(&placed, &chart);
  EXPECT_EQ(book.Charts().Count(), 0);
  EXPECT_EQ(app.Sheets(1).ChartObjects().Count(), 1);
}

TEST(ObjectModelTest, GeneratorFallsBackToSheet1InAnEnglishExcel) {
  Application app = quietApplication("Sheet");
  app.Workbooks().Add();
  app.Sheets(2).Range("A1").Value2("x");
  app.Sheets(2).Range("B1").Value2("1");
  // With Sheet as the base there is no Лист1, so placeChart falls back to Sheet1.
  placeChart(app, "Отчет 1", xlColumnClustered, "A1:B1", 5, 300);
  EXPECT_EQ(app.Sheets(1).ChartObjects().Count(), 1);

  Application other = quietApplication();
  other.Workbooks().Add();
  // After the first sheet is renamed, neither Лист1 nor Sheet1 exists, and the fallback's error
  // reaches the caller.
  other.Sheets(1).Name("Данные");
  other.Sheets(2).Range("A1").Value2("1");
  EXPECT_THROW(placeChart(other, "Отчет 1", xlColumnClustered, "A1", 5, 300), AutomationError);
}

TEST(ObjectModelTest, ChartFrameKeepsItsRowsWhenRowsChangeHeight) {
  Application app = quietApplication();
  app.Workbooks().Add();
  app.Sheets(2).Range("A1").Value2("1");
  // Anchor row 64 on default 15-point rows puts the frame top at 63 × 15 = 945. Its height covers
  // the 18 rows below: 18 × 15 = 270.
  placeChart(app, "Отчет 1", xlColumnClustered, "A1", 64, 374);
  Worksheet& sheet = app.Sheets(1);
  Shape shape = sheet.Shapes().Item(1);
  EXPECT_DOUBLE_EQ(shape.Top(), 63 * 15.0);
  EXPECT_DOUBLE_EQ(shape.Height(), 18 * 15.0);
  EXPECT_DOUBLE_EQ(shape.Left(), 1);

  // When the rows shrink to 12.5 points the frame follows its rows: top 63 × 12.5 = 787.5 and
  // height 18 × 12.5 = 225. The width stays 374.
  sheet.Range("A1:E300").RowHeight(12.5);
  EXPECT_DOUBLE_EQ(shape.Top(), sheet.Range("A64").Top());
  EXPECT_DOUBLE_EQ(shape.Top(), 63 * 12.5);
  EXPECT_DOUBLE_EQ(shape.Height(), 18 * 12.5);
  EXPECT_NEAR(shape.Width(), 374, 1e-9);
}

TEST(ObjectModelTest, PlotAreaStaysInsideTheChart) {
  Application app = quietApplication();
  app.Workbooks().Add();
  app.Sheets(2).Range("A1").Value2("x");
  app.Sheets(2).Range("B1").Value2("1");
  Chart& chart = placeChart(app, "Отчет 2", xl3DPieExploded, "A1:B1", 10, 374);
  PlotArea area = chart.PlotArea();
  area.Left(11);
  area.Top(29);
  area.Width(290);
  area.Height(117);
  // With the area's left at 11 in a chart 374 wide, a width of 368 would pass the right edge, so
  // it is cut to 374 − 11 = 363.
  area.Width(368);
  EXPECT_NEAR(area.Width(), 374 - 11, 1e-9);
  area.Height(144);
  area.Width(339);
  area.Height(134);
  // The later calls follow the generator's order, and each value fits inside the chart, so each
  // lands where it was set.
  area.Left(27);
  area.Top(42);
  EXPECT_NEAR(area.Left(), 27, 1e-9);
  EXPECT_NEAR(area.Top(), 42, 1e-9);
  EXPECT_NEAR(area.Width(), 339, 1e-9);
  EXPECT_NEAR(area.Height(), 134, 1e-9);
  // Asking this exploded 3D pie for its value axis is refused.
  EXPECT_THROW(chart.Axes(xlValue), AutomationError);
}

TEST(ObjectModelTest, PrintScaleOnlyWithinExcelsRange) {
  Application app([](const std::filesystem::path&) {});
  Worksheet& sheet = app.Workbooks().Add().Sheets(1);
  PageSetup page = sheet.PageSetup();
  EXPECT_EQ(page.Zoom(), 100);
  page.Zoom(92);
  EXPECT_EQ(page.Zoom(), 92);
  // A new sheet prints at 100 percent. Zoom values of 9 and 401 are refused and leave the last
  // good value of 92.
  EXPECT_THROW(page.Zoom(9), AutomationError);
  EXPECT_THROW(page.Zoom(401), AutomationError);
  EXPECT_EQ(page.Zoom(), 92);
}

TEST(ObjectModelTest, PrintAreaIsOneBlockAndKeepsItsLastGoodValue) {
  Application app([](const std::filesystem::path&) {});
  Worksheet& sheet = app.Workbooks().Add().Sheets(1);
  PageSetup page = sheet.PageSetup();
  EXPECT_EQ(page.PrintArea(), "");
  // The print area is stored in absolute form, so A1:F240 reads back as $A$1:$F$240.
  page.PrintArea("A1:F240");
  EXPECT_EQ(page.PrintArea(), "$A$1:$F$240");
  // A malformed reference is refused, and the previous area is kept.
  EXPECT_THROW(page.PrintArea("A1:"), AutomationError);
  EXPECT_EQ(page.PrintArea(), "$A$1:$F$240");
  // An empty text clears the print area.
  page.PrintArea("");
  EXPECT_EQ(page.PrintArea(), "");
}

TEST(ObjectModelTest, BordersEdgesAlignmentAndMerges) {
  Application app = quietApplication();
  app.Workbooks().Add();
  Worksheet& sheet = app.ActiveSheet();
  // Borders with an edge index styles only that edge of the block. F5 (row 5, column 6) gets a
  // medium bottom edge and no top edge.
  Border bottom = sheet.Range("A5:F5").Borders(xlEdgeBottom);
  bottom.LineStyle(xlContinuous);
  bottom.Weight(xlMedium);
  EXPECT_EQ(sheet.formatAt(5, 6).edge(Edge::kBottom).weight, xlMedium);
  EXPECT_EQ(sheet.formatAt(5, 6).edge(Edge::kTop).lineStyle, xlLineStyleNone);

  // Borders with no index sets all four edges of every cell in the block; B8 is checked here.
  sheet.Range("A7:B8").Borders().LineStyle(xlContinuous);
  for (Edge edge : {Edge::kLeft, Edge::kTop, Edge::kBottom, Edge::kRight}) {
    EXPECT_EQ(sheet.formatAt(8, 2).edge(edge).lineStyle, xlContinuous);
  }
  // An edge index of 99 is unknown and is refused.
  EXPECT_THROW(sheet.Range("A1").Borders(99).LineStyle(xlContinuous), AutomationError);

  // The number 3 is accepted and reads back as xlCenter, while 42 is refused.
  sheet.Range("C1").HorizontalAlignment(3);
  EXPECT_EQ(sheet.Range("C1").HorizontalAlignment(), xlCenter);
  EXPECT_THROW(sheet.Range("C1").HorizontalAlignment(42), AutomationError);

  // The second merge overlaps the first at D5, so the two join into one area C5:E5 (row 5, columns
  // 3 to 5), and E5 reports itself merged.
  sheet.Range("C5:D5").Merge(false);
  sheet.Range("D5:E5").Merge(false);
  ASSERT_EQ(sheet.data().merges.size(), 1u);
  EXPECT_EQ(sheet.data().merges[0], (CellArea{5, 3, 5, 5}));
  EXPECT_TRUE(sheet.Range("E5").MergeCells());
}

TEST(ObjectModelTest, ArraysFillTheirBlockAndFormulasAreRefused) {
  Application app = quietApplication();
  app.Workbooks().Add();
  Worksheet& sheet = app.ActiveSheet();
  sheet.Range("A3").Value2("kept");
  // A one-column range takes only the first column of a two-column array.
  sheet.Range("A1", "A2").FormulaR1C1Local(TextBlock{{"1,5", "x"}, {"2.5", "y"}});
  // The text 2.5, written with a point, becomes the number 2.5 in A2. B1 gets no cell, and A3,
  // outside the range, keeps its text.
  EXPECT_EQ(std::get<double>(sheet.Range("A2").Value()), 2.5);
  EXPECT_EQ(sheet.data().find(1, 2), nullptr);
  EXPECT_EQ(std::get<std::string>(sheet.Range("A3").Value()), "kept");
  // A text starting with = is refused as a formula.
  EXPECT_THROW(sheet.Range("B1").FormulaR1C1Local("=1+1"), AutomationError);
  // Whole columns would be kept cell by cell: refused instead of filling memory.
  EXPECT_THROW(sheet.Range("A1:B1048576").Font().Bold(true), AutomationError);
  EXPECT_THROW(sheet.Range("A1:B1048576").Value2("x"), AutomationError);
  // A percent text becomes a number and gives its cell the locale percent format. An untouched
  // cell keeps the locale general format.
  sheet.Range("B2").Value2("12.5 %");
  EXPECT_EQ(sheet.Range("B2").NumberFormat(), "0,00%");
  EXPECT_EQ(sheet.Range("B3").NumberFormat(), "Общий");
}

// Date texts become dates only through the locale's property; through Value
// they stay as written, so a block of time texts and numbers can take a
// number format meant for its numbers.
TEST(ObjectModelTest, OnlyTheLocalPropertyReadsTheLocalesDates) {
  Application app = quietApplication();
  app.Workbooks().Add();
  Worksheet& sheet = app.ActiveSheet();
  // Through Value the date text in A1 stays text, while the number text in B1 becomes 4.5. The
  // fixed-decimal format therefore applies to B1's number.
  sheet.Range("A1", "B1").Value(TextBlock{{"05.03.15 10:00", "4.500000000000"}});
  sheet.Range("A1:B1").NumberFormat("0,000000");
  sheet.Range("A2").Value2("05.03.2015 10:30:00");
  // Through the locale property the same date becomes its serial: 42068 for 05.03.2015 plus 10.5 /
  // 24 = 0.4375 for 10:30. The cell also takes the locale date-time format.
  sheet.Range("A3").FormulaR1C1Local("05.03.2015 10:30:00");
  // A two-column block written into a one-cell range keeps only its first text. The two-digit year
  // 15 reads as 2015, giving 42068 + 10 / 24.
  sheet.Range("A4", "A4").FormulaR1C1Local(TextBlock{{"05.03.15 10:00", "05.03.15 10:00"}});
  // A bare time text through Value2 does become a fraction of a day: 7 h 3 min 12 s = 25392 s, and
  // 25392 / 86400 ≈ 0.2939.
  sheet.Range("A5").Value2("7:03:12");
  EXPECT_EQ(std::get<std::string>(sheet.Range("A1").Value()), "05.03.15 10:00");
  EXPECT_EQ(std::get<double>(sheet.Range("B1").Value()), 4.5);
  EXPECT_EQ(std::get<std::string>(sheet.Range("A2").Value()), "05.03.2015 10:30:00");
  EXPECT_NEAR(std::get<double>(sheet.Range("A3").Value()), 42068.4375, 1e-9);
  EXPECT_EQ(sheet.Range("A3").NumberFormat(), "ДД.ММ.ГГГГ ч:мм:сс");
  EXPECT_NEAR(std::get<double>(sheet.Range("A4").Value()), 42068 + 10 / 24.0, 1e-9);
  EXPECT_NEAR(std::get<double>(sheet.Range("A5").Value()), (7 * 3600 + 3 * 60 + 12) / 86400.0,
              1e-12);
}

TEST(ObjectModelTest, SourceDataReadsCategoriesAndSeriesNames) {
  Application app = quietApplication();
  app.Workbooks().Add();
  Worksheet& data = app.Sheets(2);
  data.Range("A1", "C3").Value(TextBlock{{"", "Верхн.", "Нижн."}, {"a", "1", ""}, {"b", "", "2"}});
  Chart& chart = app.ActiveWorkbook().Charts().Add(nullptr, &data);
  // The block's first row names the series and its first column gives the categories. A1:C3 thus
  // makes two series with categories A2:A3 (rows 2 to 3, column 1); the second series takes its
  // values from C2:C3.
  chart.SetSourceData(data.Range("A1:C3"));
  ASSERT_EQ(chart.SeriesCollection().Count(), 2);
  EXPECT_EQ(chart.SeriesCollection(2).Name(), "Нижн.");
  EXPECT_EQ(chart.data().series[0].categories.area, (CellArea{2, 1, 3, 1}));
  EXPECT_EQ(chart.data().series[1].values.area, (CellArea{2, 3, 3, 3}));

  // A single column has no header row or category column, so it makes one series with the default
  // name Ряд1 and no categories.
  chart.SetSourceData(data.Range("B2:B3"));
  ASSERT_EQ(chart.SeriesCollection().Count(), 1);
  EXPECT_EQ(chart.SeriesCollection(1).Name(), "Ряд1");
  EXPECT_TRUE(chart.data().series[0].categories.empty());
  EXPECT_THROW(chart.SeriesCollection(2), AutomationError);
}

// What the layer cannot write is refused as Excel refuses it, and the chart
// keeps what it had.
TEST(ObjectModelTest, LegendBlanksAndLabelTurnsOutsideTheirRangesAreRefused) {
  Application app = quietApplication();
  app.Workbooks().Add();
  Chart& chart = app.ActiveWorkbook().Charts().Add(nullptr, &app.Sheets(2));
  chart.ChartType(xlXYScatterLines);
  // An unknown legend position is refused, and the default right position stays.
  EXPECT_THROW(chart.Legend().Position(42), AutomationError);
  EXPECT_EQ(chart.Legend().Position(), xlLegendPositionRight);
  chart.Legend().Position(xlLegendPositionBottom);
  EXPECT_EQ(chart.Legend().Position(), xlLegendPositionBottom);
  // A DisplayBlanksAs value of 0 is refused, and the chart keeps xlNotPlotted.
  EXPECT_THROW(chart.DisplayBlanksAs(0), AutomationError);
  EXPECT_EQ(chart.DisplayBlanksAs(), xlNotPlotted);
  TickLabels labels = chart.Axes(xlCategory).TickLabels();
  // Tick label turns must lie within −90 to 90 degrees. Turns of 91 and −91 are refused, and the
  // labels stay at 0.
  EXPECT_THROW(labels.Orientation(91), AutomationError);
  EXPECT_THROW(labels.Orientation(-91), AutomationError);
  EXPECT_EQ(labels.Orientation(), 0);
  labels.Orientation(-90);
  EXPECT_EQ(labels.Orientation(), -90);
}

TEST(ObjectModelTest, VisibleApplicationShowsItsOpenSavedWorkbookAtTheEnd) {
  const korvald::testing::TempFolder dir;
  std::vector<std::filesystem::path> shown;
  auto opener = [&](const std::filesystem::path& path) { shown.push_back(path); };
  {
    // The opener is called only when the application is visible at its end, and only for workbooks
    // still open that have a saved file. kept.xlsx qualifies; closed.xlsx was closed, and the
    // third book was never saved.
    Application app(opener);
    app.Workbooks().Add().SaveAs((dir / "kept").string());
    app.Workbooks().Add().SaveAs((dir / "closed").string());
    app.ActiveWorkbook().Close();
    app.Workbooks().Add();  // never saved: nothing to show
    app.Visible(true);
  }
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].filename(), "kept.xlsx");
  {
    // An application that never becomes visible shows nothing, even with a saved workbook open.
    Application hidden(opener);
    hidden.Workbooks().Add().SaveAs((dir / "hidden").string());
  }
  EXPECT_EQ(shown.size(), 1u);
}

}  // namespace
}  // namespace korvald::excel
