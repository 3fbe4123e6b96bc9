/*
 * Builds the workbooks that the tests read back, calling the object model in the order the
 * generator does. writeSampleProtocol lays out a title block and page headers on the first sheet,
 * puts chart data on the second, and adds three charts through placeChart. placeChart reads its
 * source from sheet 2, moves the chart onto sheet 1 and frames it by rows. writeTwoPagePrintout
 * builds a smaller two-page sheet with one chart for the PDF tests. The helpers text, boxed and
 * pageHeader write a sized cell, a bordered cell, and a page break with its serial and model line.
 */
#include "SampleProtocol.h"

#include <cstdio>

#include "excel/ExcelError.h"

namespace korvald::excel::testing {
namespace {

// Writes a text and sets its font size. A false `bold` leaves the bold setting as it was.
void text(Worksheet& sheet, const std::string& cell, const std::string& value, double size,
          bool bold = false) {
  Range range = sheet.Range(cell);
  range.Value2(value);
  range.Font().Size(size);
  if (bold) range.Font().Bold(true);
}

// Writes a size-10 text with all four edges of its cell drawn in a continuous line.
void boxed(Worksheet& sheet, const std::string& cell, const std::string& value) {
  text(sheet, cell, value, 10);
  sheet.Range(cell).Borders().LineStyle(xlContinuous);
}

// Starts a page at `row`: a manual break before that row, the serial centred in column E in Arial
// Narrow 8, the page number in column F, and the model line in column E of the next row.
void pageHeader(Worksheet& sheet, int row, int page) {
  sheet.HPageBreaks().Add(sheet.Range("A" + std::to_string(row)));
  Range serial = sheet.Range("E" + std::to_string(row));
  serial.Value2("№ 1A2B3C");
  serial.Font().Size(8);
  serial.Font().Name("Arial Narrow");
  serial.HorizontalAlignment(xlCenter);
  text(sheet, "F" + std::to_string(row), "Страница " + std::to_string(page), 8);
  text(sheet, "E" + std::to_string(row + 1), "DS1921G-F5", 11);
}

}  // namespace

Worksheet& writeTwoPagePrintout(Application& app) {
  app.Workbooks().Add();
  Worksheet& protocol = app.ActiveSheet();
  for (int row = 1; row <= 10; ++row) {
    protocol.Range("A" + std::to_string(row)).Value2("Строка " + std::to_string(row));
  }
  // The break before A6 splits rows 1 to 10 into two printed pages.
  protocol.HPageBreaks().Add(protocol.Range("A6"));
  // Printed as a Russian-locale Excel prints them, whatever the machine's locale.
  protocol.Range("B1").Value2("26,25");
  // The percent text goes through the locale property, so it is stored as 0.125.
  protocol.Range("B2").FormulaR1C1Local("12.50000000 %");
  // This number text is stored as 4.5 and printed with six decimals through the locale fixed
  // format.
  protocol.Range("B3").Value2("4.500000000000");
  protocol.Range("B3").NumberFormat("0,000000");
  // Data on the second sheet would make a third page if it were printed.
  app.Sheets(2).Range("A1:B40").Value2("1,5");
  placeChart(app, "Отчет 2", xl3DPieExploded, "A1:B3", 7, 300);
  return protocol;
}

Chart& placeChart(Application& app, const std::string& name, int type, const std::string& source,
                  int anchorRow, double width) {
  Worksheet& data = app.Sheets(2);
  // Adds a chart sheet after the data sheet. Only the Location call below turns it into an
  // embedded chart.
  Chart& chart = app.ActiveWorkbook().Charts().Add(nullptr, &data, 1);
  chart.Name(name);
  chart.ChartType(type);
  chart.SetSourceData(data.Range(source), xlColumns);
  Chart* placed = nullptr;
  try {
    // A Russian workbook's first sheet is Лист1. Sheet1 is tried only when that is refused, and a
    // second failure reaches the caller.
    placed = &chart.Location(xlLocationAsObject, "Лист1");
  } catch (const AutomationError&) {
    placed = &chart.Location(xlLocationAsObject, "Sheet1");
  }
  Worksheet& protocol = app.Sheets(1);
  // The chart just placed is taken as the last shape, whose index is the count of chart objects on
  // the sheet.
  Shape shape = protocol.Shapes().Item(protocol.ChartObjects().Count());
  const double top = protocol.Range("A" + std::to_string(anchorRow)).Top();
  shape.Left(1);
  shape.Top(top);
  shape.Width(width);
  // The height is the distance to the top of the row 18 below the anchor, so the frame spans
  // exactly 18 rows. For anchor 64 on 15-point rows, row 82's top of 1215 minus 945 gives 270.
  shape.Height(protocol.Range("A" + std::to_string(anchorRow + 18)).Top() - top);
  protocol.Range("A1").Select();
  return *placed;
}

Workbook& writeSampleProtocol(Application& app, int samples) {
  // Three sheets: the protocol, the chart data, and a third that stays empty.
  app.SheetsInNewWorkbook(3);
  Workbook& book = app.Workbooks().Add();
  Worksheet& protocol = app.ActiveSheet();
  protocol.Range("A1:F1").ColumnWidth(13.57);
  app.Sheets(2).Range("A1:F1").ColumnWidth(15);

  text(protocol, "A1", "Протокол температурного контроля", 13, true);
  protocol.Range("A1").Font().Name("Arial Cyr");
  pageHeader(protocol, 1, 1);
  // Overwrites the serial that pageHeader wrote, while keeping its Arial Narrow 8 and its
  // centring.
  protocol.Range("E1").Value2("№1A2B3C");
  text(protocol, "E2", "DS1921G-F5", 10);
  protocol.Range("E2").HorizontalAlignment(xlCenter);

  // Excursion section on page 2.
  pageHeader(protocol, 61, 2);
  text(protocol, "A63", "Выход за температурные границы", 12, true);
  // The minutes convert as 1575 / 60 = 26.25 hours and 26.25 / 24 ≈ 1.09 days. The comma texts are
  // read as numbers.
  const char* totals[3][4] = {
      {"Граница (°C)", "Время (в мин.)", "Время (в час.)", "Время (в сут.)"},
      {"Верхн. 8", "1575", "26,25", "1,09"},
      {"Нижн. 2", "0", "0", "0"}};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 4; ++c) {
      // The column letter 'A' + c and the row 83 + r fill A83:D85.
      boxed(protocol, std::string(1, static_cast<char>('A' + c)) + std::to_string(83 + r),
            totals[r][c]);
    }
  }
  // A medium rule runs under the table's last row, across A85:F85.
  Border rule = protocol.Range("A85:F85").Borders(xlEdgeBottom);
  rule.LineStyle(xlContinuous);
  rule.Weight(xlMedium);
  boxed(protocol, "A87", "Дата, Время с ... по ...");
  protocol.Range("B87").Borders().LineStyle(xlContinuous);
  // A87 and B87 both get borders before they are merged into one cell.
  protocol.Range("A87:B87").Merge(false);

  Worksheet& data = app.Sheets(2);
  boxed(data, "A2", "Дата, Время с ... ");
  boxed(data, "B2", "Верх. мин.");
  // Slash dates are not the locale's form, so they stay texts in the saved file.
  const char* starts[3] = {"05/03/15 10:00", "06/03/15 12:30", "07/03/15 08:15"};
  const char* minutes[3] = {"1575", "30", "45"};
  for (int i = 0; i < 3; ++i) {
    boxed(data, "A" + std::to_string(3 + i), starts[i]);
    boxed(data, "B" + std::to_string(3 + i), minutes[i]);
  }
  // Read by columns, A3:B5 gives the categories from column A and the values of the one series
  // from column B.
  Chart& excursions = placeChart(app, "Отчет 1", xlColumnClustered, "A3:B5", 64, 374);
  excursions.HasTitle(true);
  excursions.ChartTitle().Characters().Text("Гистограмма превышений заданных границ");
  excursions.Axes(xlCategory, xlPrimary).HasTitle(true);
  excursions.Axes(xlCategory, xlPrimary).AxisTitle().Characters().Text("Дата, Время");
  excursions.Axes(xlValue, xlPrimary).HasTitle(true);
  excursions.Axes(xlValue, xlPrimary).AxisTitle().Characters().Text("Продолжительность, мин.");
  excursions.SeriesCollection(1).Name("Верхн.");
  // Colour 255 has red in its low byte and is saved as FF0000.
  excursions.SeriesCollection(1).Interior().Color(255);

  // Histogram on page 3: a pie of shares.
  pageHeader(protocol, 121, 3);
  text(data, "A8", "Гистограмма температур", 12, true);
  // Entered through the locale property, each percent text is stored as a fraction: 12.50000000 %
  // becomes 0.125.
  const char* shares[3][2] = {
      {"-5.0", "12.50000000 %"}, {"0.0", "37.50000000 %"}, {"5.0", "50.00000000 %"}};
  for (int i = 0; i < 3; ++i) {
    boxed(data, "A" + std::to_string(10 + i), std::string(shares[i][0]) + " °C");
    Range share = data.Range("B" + std::to_string(10 + i));
    share.FormulaR1C1Local(shares[i][1]);
    share.Borders().LineStyle(xlContinuous);
  }
  Chart& pie = placeChart(app, "Отчет 2", xl3DPieExploded, "A10:B12", 125, 374);
  DataLabelsArguments labels;
  labels.Type = xlDataLabelsShowLabelAndPercent;
  labels.LegendKey = false;
  labels.AutoText = true;
  labels.HasLeaderLines = true;
  labels.ShowSeriesName = false;
  labels.ShowCategoryName = true;
  labels.ShowValue = true;
  labels.ShowPercentage = false;
  labels.ShowBubbleSize = false;
  labels.Separator = "-";
  pie.ApplyDataLabels(labels);
  pie.Legend().Delete();
  PlotArea area = pie.PlotArea();
  // Replays the plot-area calls in the generator's order, where 0 sets left, 1 top, 2 width and 3
  // height. The width of 368 is cut to fit the chart. The final values are left 27, top 42, width
  // 339 and height 134.
  for (auto [set, value] : std::initializer_list<std::pair<int, double>>{{0, 11},
                                                                         {1, 29},
                                                                         {2, 290},
                                                                         {3, 117},
                                                                         {2, 368},
                                                                         {3, 144},
                                                                         {2, 339},
                                                                         {3, 134},
                                                                         {0, 27},
                                                                         {1, 42}}) {
    if (set == 0) area.Left(value);
    if (set == 1) area.Top(value);
    if (set == 2) area.Width(value);
    if (set == 3) area.Height(value);
  }

  // Temperature graph on page 4.
  pageHeader(protocol, 181, 4);
  text(protocol, "A183", "График температуры", 12, true);
  const int first = 16;
  TextBlock times(samples, std::vector<std::string>(2));
  TextBlock values(samples, std::vector<std::string>(2));
  for (int i = 0; i < samples; ++i) {
    char time[32];
    // Samples run every 15 minutes from 05.03.2015 00:00, 96 to a day. For example, i = 97 gives
    // 06.03.2015 00:15:00.
    std::snprintf(time, sizeof time, "%02d.03.2015 %02d:%02d:00", 5 + i / 96, (i / 4) % 24,
                  (i % 4) * 15);
    // Both columns carry the time, but the one-column range below keeps only the first.
    times[i] = {time, time};
    char value[32];
    // Temperatures rise from 4.0 in steps of 0.0625 and start over every 40 samples: i = 39 gives
    // 6.4375, and i = 40 gives 4.0 again.
    std::snprintf(value, sizeof value, "%.12f", 4.0 + (i % 40) * 0.0625);
    values[i] = {value, ""};
  }
  // Data fills rows 16 to 15 + samples, which is A16:A63 for 48 samples.
  const std::string last = std::to_string(first + samples - 1);
  // Times go through the locale property so they become date serials. Values go through Value as
  // number texts.
  data.Range("A" + std::to_string(first), "A" + last).FormulaR1C1Local(times);
  data.Range("B" + std::to_string(first), "B" + last).Value(values);
  data.Range("A" + std::to_string(first) + ":B" + last).Borders().LineStyle(xlContinuous);
  Chart& graph = placeChart(app, "Отчет 1", xlXYScatterLinesNoMarkers,
                            "A" + std::to_string(first) + ":B" + last, 184, 430);
  graph.Axes(xlCategory, xlPrimary).HasMajorGridlines(true);
  graph.HasTitle(false);
  graph.Axes(xlCategory, xlPrimary).HasTitle(true);
  graph.Axes(xlCategory, xlPrimary).MajorUnit(0.5);
  graph.Axes(xlCategory, xlPrimary).AxisTitle().Characters().Text("Время");
  graph.Axes(xlCategory, xlPrimary).TickLabelPosition(xlTickLabelPositionLow);
  graph.Axes(xlValue, xlPrimary).MinimumScaleIsAuto(false);
  graph.Axes(xlValue, xlPrimary).MinimumScale(-10);
  graph.Axes(xlValue, xlPrimary).MaximumScale(20);
  graph.Axes(xlValue, xlPrimary).MajorUnit(5);
  graph.Axes(xlValue, xlPrimary).HasTitle(true);
  graph.Axes(xlValue, xlPrimary).AxisTitle().Characters().Text("Температура, °С");
  graph.SeriesCollection(1).Border().Color(0);
  graph.SeriesCollection(1).Border().Weight(xlMedium);
  graph.Axes(xlValue).HasMajorGridlines(false);
  graph.Axes(xlValue).HasMinorGridlines(true);
  graph.Legend().Delete();
  graph.PlotArea().Border().Weight(xlHairline);
  graph.PlotArea().Border().LineStyle(xlAutomatic);
  graph.PlotArea().Interior().ColorIndex(xlAutomatic);

  // One full block of the sample table and a partial block's cell.
  text(protocol, "A203", "Время", 10, true);
  TextBlock block(35, std::vector<std::string>(2));
  // The 35 rows fill A204:B238. Through Value the date texts stay texts and the number texts
  // become 4.5.
  for (int i = 0; i < 35; ++i) block[i] = {"05.03.15 10:00", "4.500000000000"};
  Range table = protocol.Range("A204", "B238");
  table.Value(block);
  table.Borders().LineStyle(xlContinuous);
  table.NumberFormat("0,000000");
  table.Font().Size(10);
  // The value 3 is taken as xlCenter.
  table.HorizontalAlignment(3);
  Range time = data.Range("C10");
  time.Value2("7:03:12");
  // The locale duration format is saved in its file form, [h]:mm:ss.
  time.NumberFormat("[ч]:мм:сс");

  // Finishing.
  const int lastRow = 238 + 110;
  protocol.Range("A2:F" + std::to_string(lastRow)).Font().Name("Arial Cyr");
  // The font over A2:F348 also covered the page-header serials, so these three are set back to
  // Arial Narrow. E1 lies outside that range.
  for (int row : {61, 121, 181}) {
    protocol.Range("E" + std::to_string(row)).Font().Name("Arial Narrow");
  }
  Range rows = protocol.Range("A1:E" + std::to_string(lastRow));
  // Every row down to 348 becomes 12.5 points high, and the chart frames placed earlier follow
  // their rows, still spanning 18 each.
  rows.RowHeight(12.5);
  rows.VerticalAlignment(xlCenter);
  PageSetup page = protocol.PageSetup();
  page.PaperSize(xlPaperA4);
  // Margins are given in points; the saved file holds them in inches, so 52 is stored as 52 / 72.
  page.LeftMargin(52);
  page.RightMargin(52);
  page.TopMargin(55);
  page.BottomMargin(55);
  page.FooterMargin(53);
  page.HeaderMargin(53);
  return book;
}

}  // namespace korvald::excel::testing
