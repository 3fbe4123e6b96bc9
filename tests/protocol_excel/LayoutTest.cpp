// The protocol of the example export read back: title block, setup block,
// page model, fonts, row heights and page setup.
#include <gtest/gtest.h>

#include <algorithm>

#include "ProtocolRun.h"

namespace korvald::protocol::testing {
namespace {

class LayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new korvald::testing::TempFolder;
    run_ = new ProtocolRun(sampleExport(), dir_->path());
    run_->write();
  }
  static void TearDownTestSuite() {
    delete run_;
    delete dir_;
  }
  static const ProtocolRun& run() { return *run_; }
  static korvald::testing::TempFolder* dir_;
  static ProtocolRun* run_;
};

korvald::testing::TempFolder* LayoutTest::dir_ = nullptr;
ProtocolRun* LayoutTest::run_ = nullptr;

TEST_F(LayoutTest, TitleBlockAndPageHeaders) {
  const XlsxFile& file = *run().file;
  const auto a1 = seeCell(file, 1, "A1");
  EXPECT_EQ(a1.value, "Протокол температурного контроля");
  EXPECT_EQ(a1.fontSize, 13);
  EXPECT_TRUE(a1.bold);
  EXPECT_EQ(a1.fontName, "Arial Cyr");
  const auto e1 = seeCell(file, 1, "E1");
  EXPECT_EQ(e1.value, "№5C000000A1B2C321");
  EXPECT_EQ(e1.fontName, "Arial Narrow");
  EXPECT_EQ(e1.fontSize, 8);
  EXPECT_EQ(e1.horizontal, "center");
  EXPECT_EQ(run().text("F1"), "Страница 1 из 17");
  EXPECT_EQ(run().text("A2"), "Склад №2");
  EXPECT_EQ(seeCell(file, 1, "E2").fontSize, 10);

  // Sections on pages 2, 3 and 4, then the sample table's pages without a
  // model row, each one a manual break, and the sign-off's page.
  const std::vector<int> headers{61,  121, 181, 241, 301, 361, 421, 481,
                                 541, 601, 661, 721, 781, 841, 901, 961};
  EXPECT_EQ(run().breakRows(), headers);
  for (size_t i = 0; i < headers.size(); ++i) {
    const std::string r = std::to_string(headers[i]);
    const auto serial = seeCell(file, 1, "E" + r);
    EXPECT_EQ(serial.value, "№ 5C000000A1B2C321");
    EXPECT_EQ(serial.fontName, "Arial Narrow");
    EXPECT_EQ(run().text("F" + r), "Страница " + std::to_string(i + 2) + " из 17");
    const std::string model = run().text("E" + std::to_string(headers[i] + 1));
    // Full table pages: the headings of the block in E/F stand on the model's
    // row; the last table page is not full, and the sign-off's page has its model.
    if (i + 2 < headers.size()) {
      EXPECT_EQ(model, i < 3 ? "DS1921G-F5" : "Время") << r;
    }
  }
  EXPECT_EQ(seeCell(file, 1, "E62").fontSize, 11);
  EXPECT_EQ(run().text("E962"), "DS1921G-F5");
}

TEST_F(LayoutTest, SetupBlockOnPageOne) {
  const XlsxFile& file = *run().file;
  EXPECT_EQ(run().text("A4"), "Установочные параметры устройства КАЛИНОР");
  EXPECT_EQ(seeCell(file, 1, "A4").fontSize, 12);
  EXPECT_EQ(run().text("A5").rfind("Устройство - 5C000000A1B2C321", 0), 0u);
  // The conclusion under the device line, with a blank row after it.
  EXPECT_EQ(run().text("A7"), "Заключение");
  EXPECT_EQ(seeCell(file, 1, "A7").fontSize, 12);
  EXPECT_EQ(run().text("A12").rfind("Зафиксированы выходы за границы: 6", 0), 0u);
  EXPECT_TRUE(seeCell(file, 1, "A12").bold);
  // A rule under the block above the label and under the row after the label.
  EXPECT_EQ(seeCell(file, 1, "F13").bottom, "medium");
  EXPECT_EQ(run().text("A14"), "Ярлык");
  EXPECT_EQ(run().text("A17"), "Ответственный: склад №2");
  EXPECT_EQ(seeCell(file, 1, "A18").bottom, "medium");
  EXPECT_EQ(run().text("A19"), "Данные считаны: 15.12.2026 16:05:12");
  // The status block ends with its last status line: the export's heading
  // "Выходы за пределы:" that closes it is not printed.
  EXPECT_EQ(run().text("A25"), "");
  EXPECT_EQ(run().text("A26"), "Установочные параметры протокола");
  EXPECT_EQ(run().text("A28"), "Верхняя");
  EXPECT_EQ(run().text("B28"), "Нижняя");
  EXPECT_EQ(run().text("A33"), "Значения диаграммы: \"Время, сут:ч:м\"");
  EXPECT_EQ(run().text("A34"), "Диапазон температур от -40°C до 85°C");
  EXPECT_EQ(run().text("A36"), "Шаг: 1 отсч.");
  EXPECT_EQ(run().text("A37").rfind("Интервал с 01.12.2026 08:00 по ", 0), 0u);
}

TEST_F(LayoutTest, FinishedFontsRowsAndPageSetup) {
  const auto sheet = run().sheet();
  EXPECT_EQ(seeCell(*run().file, 1, "A63").fontName, "Arial Cyr");
  EXPECT_EQ(sheet.first("//m:row[@r='959']/@ht"), "12.5");
  EXPECT_EQ(sheet.first("//m:row[@r='1']/@ht"), "12.5");
  EXPECT_EQ(sheet.first("//m:pageSetup/@paperSize"), "9");
  // 62 rows of 12.5 points fit between the margins of an A4 page.
  const int scale = std::stoi(sheet.first("//m:pageSetup/@scale"));
  EXPECT_LE(62 * 12.5 * scale / 100, 841.89 - 2 * 55);
  EXPECT_NEAR(std::stod(sheet.first("//m:pageMargins/@top")) * 72, 55, 1e-6);
  EXPECT_NEAR(std::stod(sheet.first("//m:pageMargins/@left")) * 72, 52, 1e-6);
  EXPECT_NEAR(std::stod(sheet.first("//m:col[@min='1']/@width")), 100.0 / 7, 0.01);
  EXPECT_NEAR(std::stod(run().sheet(2).first("//m:col[@min='1']/@width")), 110.0 / 7, 0.01);
}

// Only the six columns print, and the sample table's rows stand at one
// height in every column.
TEST_F(LayoutTest, PrintRangeIsAToFAndTheTableIsAlignedAlike) {
  const auto book = run().file->part("xl/workbook.xml");
  const std::string area = book.first("//m:definedName[@name='_xlnm.Print_Area']");
  EXPECT_EQ(area.rfind("'Лист1'!$A$1:$F$", 0), 0u) << area;
  EXPECT_GE(std::stoi(area.substr(area.rfind('$') + 1)), 959) << area;
  for (const char* ref : {"A250", "B250", "C250", "D250", "E250", "F250", "F205", "F899"}) {
    EXPECT_EQ(seeCell(*run().file, 1, ref).vertical, "center") << ref;
  }
}

// A model text wider than its cell shrinks inside it, on every page header.
TEST_F(LayoutTest, HeaderTextsShrinkToFitTheirCells) {
  korvald::testing::TempFolder dir;
  LoggerExport loaded = sampleExport();
  loaded.deviceModel = "DS1921L-F51 (серия G)";
  ProtocolRun longModel(loaded, dir.path());
  longModel.write();
  for (const char* ref : {"E1", "F1", "E2", "E61", "F61", "E62", "E122"}) {
    EXPECT_TRUE(seeCell(*longModel.file, 1, ref).shrinkToFit) << ref;
  }
  EXPECT_EQ(longModel.text("E62"), "DS1921L-F51 (серия G)");

  // The device line names the model too: it spans the printed columns and is
  // drawn smaller there instead of being cut at column F.
  int deviceRow = 0;
  for (int r = 1; r < 40 && !deviceRow; ++r)
    if (longModel.text("A" + std::to_string(r)).rfind("Устройство", 0) == 0) deviceRow = r;
  ASSERT_GT(deviceRow, 0);
  const std::string device = "A" + std::to_string(deviceRow);
  EXPECT_TRUE(seeCell(*longModel.file, 1, device).shrinkToFit);
  const auto merges = longModel.sheet().all("//m:mergeCell/@ref");
  EXPECT_NE(std::find(merges.begin(), merges.end(), device + ":F" + std::to_string(deviceRow)),
            merges.end());
}

TEST_F(LayoutTest, ThreeChartsFramedOverTheirRows) {
  // 0-based rows: excursions from row 64 to the totals heading (82),
  // histogram from below its skip line (126) to its headings (143), graph
  // from row 184 to the window line (202).
  const auto drawing = run().drawing();
  EXPECT_EQ(drawing.all("//xdr:twoCellAnchor/xdr:from/xdr:row"),
            (std::vector<std::string>{"63", "125", "183"}));
  EXPECT_EQ(drawing.all("//xdr:twoCellAnchor/xdr:to/xdr:row"),
            (std::vector<std::string>{"81", "142", "201"}));
  EXPECT_EQ(run().text("A82"), "Общее время нахождения вне заданных границ");
  EXPECT_EQ(run().text("A125"), "Пропуская карманы, заполненные меньше чем 1 мин.");
  EXPECT_EQ(run().text("A143"), "Карман температур, °C");
  EXPECT_EQ(run().text("A202").rfind("Интервал с ", 0), 0u);

  const auto excursions = run().chartPart(1);
  EXPECT_EQ(excursions.first("//c:barChart/c:barDir/@val"), "col");
  EXPECT_EQ(excursions.first("//c:title//a:t"), "Гистограмма превышений заданных границ");
  EXPECT_EQ(excursions.all("//c:ser/c:tx//c:v"), (std::vector<std::string>{"Верхн.", "Нижн."}));
  EXPECT_EQ(excursions.all("//c:ser/c:spPr/a:solidFill/a:srgbClr/@val"),
            (std::vector<std::string>{"FF0000", "00B0F0"}));
  EXPECT_EQ(excursions.all("//c:ser/c:val/c:numRef/c:f"),
            (std::vector<std::string>{"'Лист2'!$B$3:$B$8", "'Лист2'!$C$3:$C$8"}));
  // The start dates turned 45° upward, so close ones do not run together.
  EXPECT_EQ(excursions.first("//c:catAx/c:txPr/a:bodyPr/@rot"), "-2700000");

  const auto histogram = run().chartPart(2);
  EXPECT_EQ(histogram.first("//c:barChart/c:barDir/@val"), "col");
  EXPECT_EQ(histogram.first("//c:title//a:t"), "Гистограмма температур");
  EXPECT_EQ(histogram.all("//c:valAx/c:title//a:t"), std::vector<std::string>{"Время, ч"});
  EXPECT_EQ(histogram.first("//c:ser/c:val/c:numRef/c:f"), "'Лист2'!$B$12:$B$19");
  EXPECT_EQ(histogram.count("//c:legend"), 0);

  const auto graph = run().chartPart(3);
  EXPECT_EQ(graph.first("//c:scatterChart/c:scatterStyle/@val"), "lineMarker");
  EXPECT_EQ(graph.first("//c:ser/c:xVal/c:numRef/c:f"), "'Лист2'!$A$23:$A$2070");
  EXPECT_EQ(graph.first("//c:ser/c:yVal/c:numRef/c:f"), "'Лист2'!$B$23:$B$2070");
  EXPECT_EQ(graph.all("//c:valAx/c:title//a:t"),
            (std::vector<std::string>{"Время", "Температура, °C"}));
}

TEST_F(LayoutTest, ChartDataAreNumbersAndDateTimes) {
  const XlsxFile& file = *run().file;
  // Excursion minutes and bin times: numbers the charts can plot; a bin of
  // 8 days 3 hours stands at 8.125 days.
  EXPECT_EQ(seeCell(file, 2, "B3").type, "n");
  EXPECT_EQ(run().text("B7", 2), "2700");
  EXPECT_EQ(run().text("A12", 2), "0 °C");
  const auto longest = seeCell(file, 2, "B14");
  EXPECT_DOUBLE_EQ(std::stod(longest.value), 8.125);
  // The export's histogram lines are longer than 55 characters.
  EXPECT_EQ(longest.numberFormat, "[h]:mm:ss");
  // 01.12.2026 08:00 as a date-time.
  // Below the headings that name the graph's lines.
  const auto first = seeCell(file, 2, "A23");
  EXPECT_EQ(first.type, "n");
  EXPECT_NEAR(std::stod(first.value), 46357 + 8.0 / 24, 1e-9);
  EXPECT_NE(first.numberFormat.find("yyyy"), std::string::npos);
  EXPECT_EQ(seeCell(file, 2, "B23").type, "n");
  EXPECT_EQ(seeCell(file, 2, "A2070").type, "n");
  EXPECT_EQ(seeCell(file, 2, "A2071").type, "");
}

}  // namespace
}  // namespace korvald::protocol::testing
