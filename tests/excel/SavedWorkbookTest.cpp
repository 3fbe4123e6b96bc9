// The saved .xlsx read back: what a user opening the protocol would see.
#include <gtest/gtest.h>

#include "SampleProtocol.h"
#include "XlsxReadBack.h"
#include "excel/ChartXmlEdits.h"
#include "excel/ExcelError.h"
#include "support/TempFolder.h"

namespace korvald::excel {
namespace {

using testing::seeCell;
using testing::XlsxFile;

// Fixture that shares one saved sample protocol among its tests.
class SavedWorkbookTest : public ::testing::Test {
 protected:
  // Builds and saves one sample protocol with 48 samples before any test of the suite runs. Every
  // test reads that one file through file_, and tests that save their own workbooks use the same
  // folder.
  static void SetUpTestSuite() {
    dir_ = new korvald::testing::TempFolder;
    Application app([](const std::filesystem::path&) {});
    Workbook& book = testing::writeSampleProtocol(app, 48);
    book.SaveAs((*dir_ / "1A2B3C").string(), xlNoChange);
    file_ = new XlsxFile(*dir_ / "1A2B3C.xlsx");
  }
  // Frees the read-back before the folder it was read from.
  static void TearDownTestSuite() {
    delete file_;
    delete dir_;
  }
  static const XlsxFile& file() { return *file_; }
  static korvald::testing::TempFolder* dir_;
  static XlsxFile* file_;
};

korvald::testing::TempFolder* SavedWorkbookTest::dir_ = nullptr;
XlsxFile* SavedWorkbookTest::file_ = nullptr;

TEST_F(SavedWorkbookTest, SavedUnderTheNameWithTheDefaultExtensionOnly) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir_->path())) {
    const std::string name = entry.path().filename().string();
    if (name.find("1A2B3C") != std::string::npos) names.push_back(name);
  }
  // SaveAs adds .xlsx to a bare name and leaves no other file under that name in the folder.
  EXPECT_EQ(names, std::vector<std::string>{"1A2B3C.xlsx"});
  const auto workbook = file().part("xl/workbook.xml");
  // SheetsInNewWorkbook(3) gives three sheets, named from the Russian base.
  EXPECT_EQ(workbook.all("//m:sheet/@name"), (std::vector<std::string>{"Лист1", "Лист2", "Лист3"}));
}

TEST_F(SavedWorkbookTest, TextsNumbersPercentagesAndDateTimesAsTyped) {
  const auto title = seeCell(file(), 1, "A1");
  EXPECT_EQ(title.type, "s");
  EXPECT_EQ(title.value, "Протокол температурного контроля");
  EXPECT_EQ(title.fontName, "Arial Cyr");
  EXPECT_EQ(title.fontSize, 13);
  EXPECT_TRUE(title.bold);

  const auto serial = seeCell(file(), 1, "E1");
  EXPECT_EQ(serial.value, "№1A2B3C");
  EXPECT_EQ(serial.fontName, "Arial Narrow");
  EXPECT_EQ(serial.fontSize, 8);
  EXPECT_EQ(serial.horizontal, "center");

  const auto minutes = seeCell(file(), 1, "B84");
  EXPECT_EQ(minutes.type, "n");
  EXPECT_EQ(minutes.value, "1575");
  // 26,25 was written with a comma and is stored as the number 26.25.
  EXPECT_EQ(std::stod(seeCell(file(), 1, "C84").value), 26.25);

  const auto share = seeCell(file(), 2, "B10");
  EXPECT_EQ(share.type, "n");
  // 12.50000000 % is stored as 0.125, and the locale 0,00% format is saved in its file form,
  // 0.00%.
  EXPECT_DOUBLE_EQ(std::stod(share.value), 0.125);
  EXPECT_EQ(share.numberFormat, "0.00%");

  const auto time = seeCell(file(), 2, "A16");
  EXPECT_EQ(time.type, "n");
  // Sample i = 0 is 05.03.2015 00:00:00, the serial 42068 with no fraction.
  EXPECT_NEAR(std::stod(time.value), 42068.0, 1e-9);  // 05.03.2015 00:00
  EXPECT_EQ(time.numberFormat, "dd\\.mm\\.yyyy h:mm:ss");
  EXPECT_EQ(seeCell(file(), 2, "A16").left, "thin");

  const auto duration = seeCell(file(), 2, "C10");
  EXPECT_NEAR(std::stod(duration.value), (7 * 3600 + 3 * 60 + 12) / 86400.0, 1e-12);
  EXPECT_EQ(duration.numberFormat, "[h]:mm:ss");

  // The sample table's times stay the texts the generator wrote.
  const auto tableTime = seeCell(file(), 1, "A238");
  EXPECT_EQ(tableTime.type, "s");
  EXPECT_EQ(tableTime.value, "05.03.15 10:00");

  const auto sample = seeCell(file(), 1, "B238");
  EXPECT_EQ(sample.type, "n");
  EXPECT_DOUBLE_EQ(std::stod(sample.value), 4.5);
  // The locale 0,000000 is saved with a point as 0.000000. The font comes from the finishing pass
  // over A2:F348.
  EXPECT_EQ(sample.numberFormat, "0.000000");
  EXPECT_EQ(sample.horizontal, "center");
  EXPECT_EQ(sample.vertical, "center");
  EXPECT_EQ(sample.fontName, "Arial Cyr");
  EXPECT_EQ(sample.fontSize, 10);

  // Texts that only look like dates in another locale stay texts.
  EXPECT_EQ(seeCell(file(), 2, "A3").type, "s");
  EXPECT_EQ(seeCell(file(), 2, "A3").value, "05/03/15 10:00");
}

TEST_F(SavedWorkbookTest, BordersRulesAndMerges) {
  // Each totals cell is boxed, so all four of its edges are thin.
  const auto boxed = seeCell(file(), 1, "A83");
  for (const auto& edge : {boxed.left, boxed.top, boxed.bottom, boxed.right}) {
    EXPECT_EQ(edge, "thin");
  }
  const auto ruled = seeCell(file(), 1, "F85");
  // F85 has the medium rule below it and no top edge.
  EXPECT_EQ(ruled.bottom, "medium");
  EXPECT_EQ(ruled.top, "");
  const auto sheet = file().part("xl/worksheets/sheet1.xml");
  // The merged block is saved as one mergeCell reference.
  EXPECT_EQ(sheet.all("//m:mergeCell/@ref"), std::vector<std::string>{"A87:B87"});
  EXPECT_EQ(seeCell(file(), 1, "A87").value, "Дата, Время с ... по ...");
}

TEST_F(SavedWorkbookTest, PageBreaksMarginsPaperAndSizes) {
  const auto sheet = file().part("xl/worksheets/sheet1.xml");
  // Manual breaks before rows 61, 121 and 181 are saved with the number of the row each follows.
  EXPECT_EQ(sheet.all("//m:rowBreaks/m:brk/@id"), (std::vector<std::string>{"60", "120", "180"}));
  // A4 paper is saved as paper size 9.
  EXPECT_EQ(sheet.first("//m:pageSetup/@paperSize"), "9");
  auto margin = [&](const char* name) {
    // Margins are stored in inches, so multiplying by 72 gives points back: 52 / 72 × 72 = 52.
    return std::stod(sheet.first(std::string("//m:pageMargins/@") + name)) * 72;
  };
  EXPECT_NEAR(margin("left"), 52, 1e-6);
  EXPECT_NEAR(margin("right"), 52, 1e-6);
  EXPECT_NEAR(margin("top"), 55, 1e-6);
  EXPECT_NEAR(margin("bottom"), 55, 1e-6);
  EXPECT_NEAR(margin("header"), 53, 1e-6);
  EXPECT_NEAR(margin("footer"), 53, 1e-6);
  // Row 300 lies inside A1:E348, whose rows were all set to 12.5.
  EXPECT_EQ(sheet.first("//m:row[@r='300']/@ht"), "12.5");
  // 13.57 characters are 100 pixels: the file stores the width with padding.
  EXPECT_NEAR(std::stod(sheet.first("//m:col[@min='1']/@width")), 100.0 / 7, 0.01);
  const auto data = file().part("xl/worksheets/sheet2.xml");
  // Column width 15 becomes 110 pixels the same way and is stored as 110 / 7 ≈ 15.71.
  EXPECT_NEAR(std::stod(data.first("//m:col[@min='6']/@width")), 110.0 / 7, 0.01);
}

TEST_F(SavedWorkbookTest, ThreeChartsOfTheirTypesAtTheirAnchors) {
  const auto drawing = file().part("xl/drawings/drawing1.xml");
  // Anchor rows count from 0. The frames anchored at rows 64, 125 and 184 start at 63, 124 and 183
  // and end 18 rows later, at 81, 142 and 201, with no offset because they span whole rows.
  EXPECT_EQ(drawing.all("//xdr:twoCellAnchor/xdr:from/xdr:row"),
            (std::vector<std::string>{"63", "124", "183"}));
  EXPECT_EQ(drawing.all("//xdr:twoCellAnchor/xdr:to/xdr:row"),
            (std::vector<std::string>{"81", "142", "201"}));
  EXPECT_EQ(drawing.all("//xdr:twoCellAnchor/xdr:to/xdr:rowOff"),
            (std::vector<std::string>{"0", "0", "0"}));

  const auto excursions = file().part("xl/charts/chart1.xml");
  EXPECT_EQ(excursions.first("//c:barChart/c:barDir/@val"), "col");
  EXPECT_EQ(excursions.first("//c:title//a:t"), "Гистограмма превышений заданных границ");
  EXPECT_EQ(excursions.all("//c:valAx/c:title//a:t"),
            std::vector<std::string>{"Продолжительность, мин."});
  EXPECT_EQ(excursions.first("//c:ser/c:tx//c:v"), "Верхн.");
  // Colour 255 has red in its low byte and is saved as FF0000.
  EXPECT_EQ(excursions.first("//c:ser/c:spPr/a:solidFill/a:srgbClr/@val"), "FF0000");
  // Read by columns, A3:B5 puts the values in B3:B5 of the data sheet, which is quoted by name.
  EXPECT_EQ(excursions.first("//c:ser/c:val/c:numRef/c:f"), "'Лист2'!$B$3:$B$5");
  EXPECT_EQ(excursions.count("//c:legend"), 1);

  const auto pie = file().part("xl/charts/chart2.xml");
  EXPECT_EQ(pie.count("//c:pie3DChart"), 1);
  EXPECT_EQ(pie.count("//c:pieChart"), 0);
  EXPECT_EQ(pie.count("//c:view3D"), 1);
  EXPECT_EQ(pie.count("//c:firstSliceAng"), 0);
  // The exploded 3D pie is saved as pie3DChart with a view3D and an explosion of 25, and without
  // firstSliceAng.
  EXPECT_EQ(pie.first("//c:ser/c:explosion/@val"), "25");
  EXPECT_EQ(pie.first("//c:ser/c:dLbls/c:separator"), "-");
  EXPECT_EQ(pie.first("//c:ser/c:dLbls/c:showCatName/@val"), "1");
  EXPECT_EQ(pie.first("//c:ser/c:dLbls/c:showVal/@val"), "1");
  // ShowPercentage was false, so showPercent is either absent or not 1.
  EXPECT_NE(pie.first("//c:ser/c:dLbls/c:showPercent/@val"), "1");
  EXPECT_EQ(pie.count("//c:legend"), 0);
  EXPECT_EQ(pie.count("//c:chart/c:title"), 0);
  // The manual layout is saved as fractions of the chart size: left 27 / 374 ≈ 0.0722 and width
  // 339 / 374 ≈ 0.9064.
  EXPECT_NEAR(std::stod(pie.first("//c:plotArea/c:layout/c:manualLayout/c:x/@val")), 27.0 / 374,
              1e-5);
  EXPECT_NEAR(std::stod(pie.first("//c:plotArea/c:layout/c:manualLayout/c:w/@val")), 339.0 / 374,
              1e-5);

  const auto graph = file().part("xl/charts/chart3.xml");
  // Lines without markers are saved as scatter style lineMarker, with the marker symbol none and
  // no smoothing.
  EXPECT_EQ(graph.first("//c:scatterChart/c:scatterStyle/@val"), "lineMarker");
  EXPECT_NE(graph.first("//c:ser/c:smooth/@val"), "1");
  EXPECT_EQ(graph.first("//c:ser/c:marker/c:symbol/@val"), "none");
  // The 48 samples starting at row 16 end at row 63.
  EXPECT_EQ(graph.first("//c:ser/c:xVal/c:numRef/c:f"), "'Лист2'!$A$16:$A$63");
  EXPECT_EQ(graph.count("//c:legend"), 0);
  EXPECT_EQ(graph.first("//c:ser/c:spPr/a:ln/a:solidFill/a:srgbClr/@val"), "000000");
  // The scatter chart has two value axes: the first holds the times and the second the
  // temperatures.
  const auto axisTitles = graph.all("//c:valAx/c:title//a:t");
  EXPECT_EQ(axisTitles, (std::vector<std::string>{"Время", "Температура, °С"}));
  EXPECT_EQ(graph.first("(//c:valAx)[2]/c:scaling/c:min/@val"), "-10");
  EXPECT_EQ(graph.first("(//c:valAx)[2]/c:scaling/c:max/@val"), "20");
  EXPECT_EQ(graph.first("(//c:valAx)[1]/c:tickLblPos/@val"), "low");
  // The time axis takes its number format from the source cells.
  EXPECT_EQ(graph.first("(//c:valAx)[1]/c:numFmt/@formatCode"), "dd\\.mm\\.yyyy h:mm:ss");
  EXPECT_EQ(graph.count("(//c:valAx)[2]/c:minorGridlines"), 1);
  EXPECT_EQ(graph.count("(//c:valAx)[2]/c:majorGridlines"), 0);
  EXPECT_EQ(graph.count("(//c:valAx)[1]/c:majorGridlines"), 1);
}

TEST_F(SavedWorkbookTest, SaveRewritesTheFileInPlace) {
  Application app([](const std::filesystem::path&) {});
  Workbook& book = app.Workbooks().Add();
  // An upper-case .XLSX is kept as given, and no second extension is added.
  book.SaveAs((*dir_ / "again.XLSX").string());
  app.ActiveSheet().Range("A1").Value2("после сохранения");
  // Save rewrites the file at the path that SaveAs chose.
  book.Save();
  XlsxFile saved(*dir_ / "again.XLSX");
  EXPECT_EQ(seeCell(saved, 1, "A1").value, "после сохранения");
  std::filesystem::remove(*dir_ / "again.XLSX");
  // A workbook that was never saved has no path for Save, so the call is refused.
  EXPECT_THROW(app.Workbooks().Add().Save(), AutomationError);
  // The error names the file that could not be saved.
  const auto missing = *dir_ / "no-such-folder" / "x";
  try {
    book.SaveAs(missing.string());
    ADD_FAILURE() << "saved into a missing folder";
  } catch (const AutomationError& error) {
    // The message carries the full path, including the added .xlsx.
    EXPECT_NE(std::string(error.what()).find(missing.string() + ".xlsx"), std::string::npos)
        << error.what();
  }
}

TEST_F(SavedWorkbookTest, ChartSheetBeforeAnEmbeddedChartKeepsEachChartsFinish) {
  Application app([](const std::filesystem::path&) {});
  Workbook& book = app.Workbooks().Add();
  Worksheet& data = app.Sheets(2);
  data.Range("A1", "B2").Value(TextBlock{{"a", "1"}, {"b", "2"}});
  Chart& staying = book.Charts().Add(nullptr, &data);
  staying.ChartType(xl3DPieExploded);
  staying.SetSourceData(data.Range("A1:B2"));
  testing::placeChart(app, "Отчет 1", xlColumnClustered, "A1:B2", 3, 300);
  book.SaveAs((*dir_ / "chartsheet").string());
  XlsxFile saved(*dir_ / "chartsheet.xlsx");
  // The remaining chart sheet keeps its place after sheet 2 under the default name Диаграмма1, and
  // the placed chart leaves no sheet behind.
  EXPECT_EQ(saved.part("xl/workbook.xml").all("//m:sheet/@name"),
            (std::vector<std::string>{"Лист1", "Лист2", "Диаграмма1", "Лист3"}));
  int pies = 0, bars = 0;
  // Pie and bar charts are counted over both parts, so the check does not depend on which part
  // holds which chart.
  for (const char* chart : {"xl/charts/chart1.xml", "xl/charts/chart2.xml"}) {
    pies += saved.part(chart).count("//c:pie3DChart");
    bars += saved.part(chart).count("//c:barChart");
  }
  EXPECT_EQ(pies, 1);
  EXPECT_EQ(bars, 1);
  std::filesystem::remove(*dir_ / "chartsheet.xlsx");
}

TEST_F(SavedWorkbookTest, SeriesMarkersLineAndColoursOfTheGraph) {
  const std::pair<int, const char*> markers[] = {
      {xlMarkerStyleSquare, "square"},     {xlMarkerStyleDiamond, "diamond"},
      {xlMarkerStyleTriangle, "triangle"}, {xlMarkerStyleX, "x"},
      {xlMarkerStyleStar, "star"},         {xlMarkerStyleDot, "dot"},
      {xlMarkerStyleDash, "dash"},         {xlMarkerStyleCircle, "circle"},
      {xlMarkerStylePlus, "plus"}};
  Application app([](const std::filesystem::path&) {});
  Workbook& book = app.Workbooks().Add();
  app.Sheets(2).Range("A1", "B2").Value(TextBlock{{"1", "4,5"}, {"2", "5,5"}});
  for (const auto& [style, symbol] : markers) {
    // Each pass places a new chart, and the saved parts chart1 to chart9 are checked below in
    // marker order.
    Chart& chart = testing::placeChart(app, "Отчет 1", xlXYScatterSmoothNoMarkers, "A1:B2", 3, 430);
    Series series = chart.SeriesCollection(1);
    series.Border().Color(0x00F0B0);  // red F0, green B0, blue 00 as Excel holds them
    series.Border().Weight(xlMedium);
    series.MarkerForegroundColor(0x00F0B0);
    series.MarkerBackgroundColor(0x00F0B0);
    // Setting a marker style after choosing a no-markers type still gives the series that marker.
    series.MarkerStyle(style);
    series.MarkerSize(5);
  }
  book.SaveAs((*dir_ / "markers").string());
  XlsxFile saved(*dir_ / "markers.xlsx");
  for (size_t i = 0; i < std::size(markers); ++i) {
    const auto chart = saved.part("xl/charts/chart" + std::to_string(i + 1) + ".xml");
    EXPECT_EQ(chart.first("//c:ser/c:marker/c:symbol/@val"), markers[i].second);
    EXPECT_EQ(chart.first("//c:ser/c:marker/c:size/@val"), "5");
    EXPECT_EQ(chart.first("//c:ser/c:marker/c:spPr/a:solidFill/a:srgbClr/@val"), "B0F000");
    EXPECT_EQ(chart.first("//c:ser/c:spPr/a:ln/a:solidFill/a:srgbClr/@val"), "B0F000");
    // xlMedium is saved as 19050 EMU, which is 1.5 points at 12700 EMU per point.
    EXPECT_EQ(chart.first("//c:ser/c:spPr/a:ln/@w"), "19050");
  }
  std::filesystem::remove(*dir_ / "markers.xlsx");
}

// editChartXml on a 2D pie with only exploded set keeps pieChart and firstSliceAng, and it inserts
// an explosion of 25 before c:val in the series.
TEST(ChartXmlEditTest, TwoDimensionalPieKeepsItsTypeWhenOnlyExploded) {
  const std::string xml =
      "<c:chartSpace xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\">"
      "<c:chart><c:plotArea><c:layout/><c:pieChart><c:ser><c:idx val=\"0\"/><c:val/></c:ser>"
      "<c:firstSliceAng val=\"0\"/></c:pieChart></c:plotArea></c:chart></c:chartSpace>";
  ChartXmlEdit edit;
  edit.exploded = true;
  const testing::XmlPart part(editChartXml(xml, edit));
  EXPECT_EQ(part.count("//c:pieChart/c:firstSliceAng"), 1);
  EXPECT_EQ(part.first("//c:ser/c:explosion/@val"), "25");
  EXPECT_EQ(part.count("//c:ser/c:explosion/following-sibling::c:val"), 1);
  // Input that is not XML is refused.
  EXPECT_THROW(editChartXml("<not-xml", edit), AutomationError);
}

}  // namespace
}  // namespace korvald::excel
