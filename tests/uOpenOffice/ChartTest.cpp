/*
 * Exercises a sheet's per-kind chart collections against a live office. SetUp writes two four-row
 * blocks on the second sheet: labelled values in columns 0–1 and X/Y pairs in columns 3–4.
 * AddBarPieAndLine then puts a bar chart and a pie chart over the first block and a line chart
 * over the second, all on the first sheet. Tests find charts by index and by name, and read
 * settings back through fresh lookups. MessageOf turns a LayerCheckError into its text, so each
 * rejection can be compared word for word.
 */
#include <gtest/gtest.h>

#include "OfficeEnvironment.h"

namespace uoo::testing {
namespace {

// Chart data on the second sheet: labels in column A, values in column B.
class ChartTest : public CalcTest {
 protected:
  void SetUp() override {
    CalcTest::SetUp();
    // GTEST_SKIP and fatal failures only return from the base SetUp, so this check is what stops
    // the data writes when no document was opened.
    if (IsSkipped() || HasFatalFailure()) return;
    sheet(1)
        .GetCellRange(0, 0, 1, 3)
        .AsArray({{std::string("-10 °C"), 5.0},
                  {std::string("-5 °C"), 12.0},
                  {std::string("0 °C"), 7.0},
                  {std::string("5 °C"), 3.0}});
    // Four X/Y pairs in columns 3–4 (D1:E4) are the source of the line chart.
    sheet(1).GetCellRange(3, 0, 4, 3).AsArray({{1.0, 4.5}, {2.0, 5.5}, {3.0, 4.0}, {4.0, 6.0}});
  }

  void AddBarPieAndLine() {
    // Both address lists cover exactly the cells SetUp filled, so each series has four rows.
    const TOpenRangeAddresses labelled = {MakeOpenRangeAddress(1, 0, 0, 1, 3)};
    const TOpenRangeAddresses xy = {MakeOpenRangeAddress(1, 3, 0, 4, 3)};
    sheet(0).BarCharts().Append("Bar", MakeOpenRect(0, 0, 8000, 5000), labelled, false, true);
    sheet(0).PieCharts().Append("Pie", MakeOpenRect(0, 6000, 8000, 5000), labelled, false, true);
    sheet(0).LineCharts().Append("Line", MakeOpenRect(0, 12000, 8000, 5000), xy, false, false);
  }

  // Other exception types pass through and fail the test. The sentinel string makes an action that
  // succeeded show up as a mismatch.
  static std::string MessageOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const LayerCheckError& error) {
      return error.what();
    }
    return "(nothing raised)";
  }
};

TEST_F(ChartTest, ChartsAreCountedAndFoundPerKind) {
  AddBarPieAndLine();
  EXPECT_EQ(sheet(0).BarCharts().Count(), 1);
  EXPECT_EQ(sheet(0).PieCharts().Count(), 1);
  EXPECT_EQ(sheet(0).LineCharts().Count(), 1);
  EXPECT_EQ(sheet(0).AreaCharts().Count(), 0);

  // Index 0 of the pie collection is the pie chart, although it was appended second overall:
  // indices count per kind.
  TOOPieChart& pie = sheet(0).PieCharts().GetPieChart(0);
  EXPECT_EQ(pie.DiagramType(), "com.sun.star.chart.PieDiagram");
  pie.HasMainTitle(true);
  pie.MainTitle().Text("Гистограмма температур");
  EXPECT_EQ(sheet(0).PieCharts().GetPieChartByName("Pie").MainTitle().Text(),
            "Гистограмма температур");
  // The line chart is built on X/Y data, so the office reports an XY diagram for it.
  EXPECT_EQ(sheet(0).LineCharts().GetLineChart(0).DiagramType(), "com.sun.star.chart.XYDiagram");

  // Index 1 with one bar chart, index −1, and index 0 in the empty area collection are all out of
  // bounds.
  EXPECT_EQ(MessageOf([&] { sheet(0).BarCharts().GetBarChart(1); }),
            "BarChart index out of bounds.");
  EXPECT_EQ(MessageOf([&] { sheet(0).PieCharts().GetPieChart(-1); }),
            "PieChart index out of bounds.");
  EXPECT_EQ(MessageOf([&] { sheet(0).AreaCharts().GetAreaChart(0); }),
            "AreaChart index out of bounds.");
  // A name held by a chart of another kind raises a LayerCheckError that names the kind, while an
  // unknown name raises an OfficeError instead.
  EXPECT_EQ(MessageOf([&] { sheet(0).LineCharts().GetLineChartByName("Bar"); }),
            "Chart \"Bar\" is not a line chart.");
  EXPECT_EQ(MessageOf([&] { sheet(0).AreaCharts().GetAreaChartByName("Pie"); }),
            "Chart \"Pie\" is not a area chart.");
  EXPECT_THROW(sheet(0).BarCharts().GetBarChartByName("Missing"), OfficeError);
}

TEST_F(ChartTest, AppendRefusesANameInUse) {
  AddBarPieAndLine();
  // Names are checked across kinds: the pie collection refuses "Bar", which the bar chart holds,
  // and adds nothing.
  EXPECT_EQ(MessageOf([&] {
              sheet(0).PieCharts().Append("Bar", MakeOpenRect(0, 0, 100, 100),
                                          {MakeOpenRangeAddress(1, 0, 0, 1, 3)}, false, true);
            }),
            "Chart with specified name already exist.");
  EXPECT_EQ(sheet(0).PieCharts().Count(), 1);
  EXPECT_TRUE(sheet(0).BarCharts().IsExist("Bar"));
  sheet(0).BarCharts().Delete("Bar");
  EXPECT_FALSE(sheet(0).BarCharts().IsExist("Bar"));
  EXPECT_EQ(sheet(0).BarCharts().Count(), 0);
}

TEST_F(ChartTest, DataRowsAndPointsOfASeries) {
  AddBarPieAndLine();
  TOOBarChart& bar = sheet(0).BarCharts().GetBarChart(0);
  // The office draws new bars upright, its Vertical false: read here as true.
  EXPECT_TRUE(bar.Vertical());
  bar.Vertical(false);
  EXPECT_FALSE(sheet(0).BarCharts().GetBarChartByName("Bar").Vertical());
  bar.HasLegend(false);
  EXPECT_FALSE(bar.HasLegend());
  bar.Vertical(true);
  EXPECT_TRUE(sheet(0).BarCharts().GetBarChart(0).Vertical());

  // Styling the whole row's DataPoints reaches every point of the series, as point 2, read on its
  // own below, shows.
  TOOChartDataPoint& points = bar.GetDataRow(0).DataPoints();
  points.DataCaption(1);
  points.Fill().Color(0x0000FF);
  EXPECT_EQ(bar.GetDataPoint(0, 2).DataCaption(), 1);
  EXPECT_EQ(bar.GetDataPoint(0, 2).Fill().Color(), 0x0000FF);

  // Row 5 does not exist, and GetDataPoint reports even a bad row index as a data point error.
  EXPECT_EQ(MessageOf([&] { bar.GetDataRow(5); }), "Data row index out of bounds.");
  EXPECT_EQ(MessageOf([&] { bar.GetDataPoint(5, 0); }), "Data point index out of bounds.");

  TOOPieChart& pie = sheet(0).PieCharts().GetPieChart(0);
  TOOChartDataPoint& slices = pie.GetDataRow(0).DataPoints();
  slices.DataCaption(1);
  slices.Font().Height(12);
  slices.Font().Weight(150);
  EXPECT_EQ(pie.GetDataRow(0).DataPoints().Font().Weight(), 150);

  TOOLineChart& line = sheet(0).LineCharts().GetLineChart(0);
  line.Percent(false);
  line.Stacked(false);
  line.ShowLines(true);
  line.SymbolType(-3);
  EXPECT_TRUE(line.ShowLines());
  EXPECT_EQ(line.SymbolType(), -3);
  // In an XY chart the office counts the X column as data row 0.
  line.GetDataRow(1).DataPoints().Line().Width(80);
  EXPECT_EQ(line.GetDataRow(1).DataPoints().Line().Width(), 80);
  // Row 2 would be a second Y column, which the two-column source lacks.
  EXPECT_THROW(line.GetDataRow(2), LayerCheckError);
  line.HasLegend(true);
  line.Legend().Alignment(olpBottom);
  EXPECT_EQ(line.Legend().Alignment(), olpBottom);
  // Titles and legends take every line member, unlike a series.
  line.Legend().Line().Style(1);
  line.Legend().Line().Color(0x0000FF);
  EXPECT_EQ(line.Legend().Line().Style(), 1);
  EXPECT_EQ(line.Legend().Line().Color(), 0x0000FF);
}

// Line members of a series must reach the drawing: read back through a fresh
// lookup, not through the property set that was written.
TEST_F(ChartTest, LineOfASeriesTakesColourStyleAndWidth) {
  AddBarPieAndLine();
  TOOLineChart& line = sheet(0).LineCharts().GetLineChart(0);
  line.GetDataRow(1).DataPoints().Line().Color(0x0000FF);
  line.GetDataRow(1).DataPoints().Line().Width(150);
  TOOBaseShLine& written =
      sheet(0).LineCharts().GetLineChartByName("Line").GetDataRow(1).DataPoints().Line();
  EXPECT_EQ(written.Color(), 0x0000FF);
  EXPECT_EQ(written.Width(), 150);
  // A colour set on one point overrides only that point, so point 1 keeps the colour of its row.
  line.GetDataPoint(1, 2).Line().Color(0x00FF00);
  EXPECT_EQ(line.GetDataPoint(1, 2).Line().Color(), 0x00FF00);
  EXPECT_EQ(line.GetDataPoint(1, 1).Line().Color(), 0x0000FF);
  // A dashed line stays a line, and a bar's outline leaves its fill alone.
  line.GetDataRow(1).DataPoints().Line().Style(2);
  EXPECT_EQ(line.GetDataRow(1).DataPoints().Line().Style(), 2);
  TOOChartDataPoint& bars = sheet(0).BarCharts().GetBarChart(0).GetDataRow(0).DataPoints();
  // The fill is read before the outline changes, so the final comparison sees the untouched value.
  const std::int32_t fill = bars.Fill().Color();
  bars.Line().Style(1);
  bars.Line().Color(0x0000FF);
  TOOChartDataPoint& outlined = sheet(0).BarCharts().GetBarChart(0).GetDataRow(0).DataPoints();
  EXPECT_EQ(outlined.Line().Style(), 1);
  EXPECT_EQ(outlined.Line().Color(), 0x0000FF);
  EXPECT_EQ(outlined.Fill().Color(), fill);
}

}  // namespace
}  // namespace uoo::testing
