// The temperature graph: its data block, the sample table's blocks and
// pages, and the chart shaped by the chart options.
#include <gtest/gtest.h>

#include "ProtocolRun.h"

namespace korvald::protocol::testing {
namespace {

ExportParts withSamples(int count) {
  ExportParts parts;
  parts.samples = sampleLines(count);
  return parts;
}

// The sample's logger (a DS1921G) reads to 0,5 °C: its table shows one decimal.
constexpr const char* kLoggersDecimals = "0.0";

// The legend's names of the chart's series, from the cells they refer to.
std::vector<std::string> seriesNames(const ProtocolRun& run) {
  std::vector<std::string> names;
  for (const std::string& ref : run.chartPart(3).all("//c:ser/c:tx/c:strRef/c:f")) {
    std::string cellRef = ref.substr(ref.find('!') + 1);
    std::erase(cellRef, '$');
    names.push_back(run.text(cellRef, 2));
  }
  return names;
}

class GraphTest : public ::testing::Test {
 protected:
  korvald::testing::TempFolder dir_;
};

// Four listed samples make a short graph section: it goes on below the
// histogram on page 3, the chart framed from the row under its heading to
// the window line, the table's block two rows below that.
TEST_F(GraphTest, TenSamplesWithStepThreeListFourInOneBlockAndPlotAllTen) {
  ProtocolRun run(exportWith(withSamples(10)), dir_.path());
  run.options.sampleStep = "3";
  run.write();
  // The sign-off, too long for the rest of page 3, has page 4.
  EXPECT_EQ(run.breakRows(), (std::vector<int>{61, 121, 181}));
  const int heading = run.rowOf("График температуры", 121, 180);
  ASSERT_GT(heading, run.rowOf("Карман температур, °C", 121, 180));
  const auto at = [&](const char* column, int row) { return column + std::to_string(row); };
  EXPECT_EQ(run.text(at("A", heading + 19)).rfind("Интервал с ", 0), 0u);
  EXPECT_EQ(run.drawing().all("//xdr:twoCellAnchor/xdr:from/xdr:row").back(),
            std::to_string(heading));
  EXPECT_EQ(run.drawing().all("//xdr:twoCellAnchor/xdr:to/xdr:row").back(),
            std::to_string(heading + 18));
  const int top = heading + 21;
  EXPECT_EQ(run.text(at("A", top)), "Время");
  EXPECT_EQ(run.text(at("B", top)), "Темпер.,°C");
  EXPECT_TRUE(seeCell(*run.file, 1, at("A", top)).bold);
  EXPECT_EQ(run.text(at("A", top + 1)), "01.12.26 08:00");
  EXPECT_EQ(run.text(at("A", top + 2)), "01.12.26 08:30");
  EXPECT_EQ(run.text(at("A", top + 4)), "01.12.26 09:30");
  EXPECT_EQ(run.text(at("A", top + 5)), "");
  EXPECT_LE(top + 4, 180) << "the block stays on page 3";
  const auto value = seeCell(*run.file, 1, at("B", top + 2));
  EXPECT_EQ(value.type, "n");
  EXPECT_EQ(value.value, "5.5");
  EXPECT_EQ(value.numberFormat, kLoggersDecimals);
  EXPECT_EQ(seeCell(*run.file, 1, at("A", top + 1)).left, "thin");
  EXPECT_EQ(run.text(at("C", top)), "");
  const auto graph = run.chartPart(3);
  // Under the headings that name the legend's lines.
  EXPECT_EQ(run.text("A22", 2), "Время");
  EXPECT_EQ(run.text("B22", 2), "Температура");
  EXPECT_EQ(graph.first("//c:ser/c:xVal/c:numRef/c:f"), "'Лист2'!$A$23:$A$32");
  // 01.12.2026 09:30 as a date-time, and its reading.
  EXPECT_NEAR(std::stod(run.text("A32", 2)), 46357 + 9.5 / 24, 1e-9);
  EXPECT_EQ(run.text("B32", 2), "4");
  EXPECT_EQ(run.gauges.maxima.back(), 10);
  EXPECT_EQ(run.gauges.lastRow, 10);
}

TEST_F(GraphTest, BlocksOf35ThenPagesOf57RowsWithoutAModelRow) {
  struct Case {
    int samples;
    std::vector<std::string> filled;  // cells that hold a sample time
    std::vector<std::string> empty;
    std::vector<int> breaks;
  };
  const std::vector<Case> cases{
      // Three full blocks side by side, nothing below; the sign-off, too
      // long for the rest of the page, on a page of its own.
      {105, {"A239", "C239", "E239"}, {"A240", "A241"}, {61, 121, 181, 241}},
      // One more: the last block does not fit below the three and starts
      // the next page under its header and headings.
      {106, {"E239", "A243"}, {"A240", "A241", "A244", "C243"}, {61, 121, 181, 241}},
      // 162: a fourth block of 57 rows at A/B of a new page.
      {162, {"E239", "A243", "A299"}, {"A300", "C243"}, {61, 121, 181, 241, 301}},
  };
  for (const Case& c : cases) {
    ProtocolRun run(exportWith(withSamples(c.samples)), dir_.path());
    run.write();
    for (const auto& ref : c.filled) EXPECT_NE(run.text(ref), "") << c.samples << " " << ref;
    for (const auto& ref : c.empty) EXPECT_EQ(run.text(ref), "") << c.samples << " " << ref;
    EXPECT_EQ(run.breakRows(), c.breaks) << c.samples;
    EXPECT_EQ(seeCell(*run.file, 1, "B239").numberFormat, kLoggersDecimals) << c.samples;
    if (c.samples == 106) {
      // The last block, not full, in the full blocks' form.
      EXPECT_EQ(seeCell(*run.file, 1, "B243").numberFormat, kLoggersDecimals);
    }
    if (c.samples == 106 || c.samples == 162) {
      EXPECT_EQ(run.text("E241"), "№ 5C000000A1B2C321");
      // With 162 the sign-off follows the fourth block on a page of its own.
      EXPECT_EQ(run.text("F241"), c.samples == 106 ? "Страница 5 из 5" : "Страница 5 из 6");
      EXPECT_EQ(run.text("A242"), "Время");
      EXPECT_EQ(run.text("A243"), "02.12.26 01:30");
    }
    std::filesystem::remove(run.files.protocol);
  }
}

TEST_F(GraphTest, ChartShapedByTheChartOptions) {
  struct Case {
    const char* name;
    ChartOptions look;
    std::string lineColour;
    std::string marker;  // symbol, "none" without markers
    std::string minimum, maximum, majorUnit;
  };
  auto look = [](auto change) {
    ChartOptions options;
    change(options);
    return options;
  };
  const std::vector<Case> cases{
      {"automatic", {}, "000000", "none", "", "", ""},
      {"colour and star", look([](ChartOptions& o) {
         o.lineColor = 0xF0B000;  // blue F0, green B0
         o.marker = 4;
         o.axisMin = -10;
         o.axisMax = 20;
         o.tempMajorUnit = 5;
       }),
       "00B0F0", "star", "-10", "20", "5"},
      {"minimum with automatic maximum", look([](ChartOptions& o) {
         o.axisMin = 2;
         o.marker = 7;
       }),
       "000000", "circle", "", "", ""},
      {"minimum not below maximum", look([](ChartOptions& o) {
         o.axisMin = 10;
         o.axisMax = 10;
       }),
       "000000", "none", "", "", ""},
      {"maximum without minimum", look([](ChartOptions& o) { o.axisMax = 30; }), "000000", "none",
       "", "", ""},
  };
  for (const Case& c : cases) {
    ProtocolRun run(exportWith(withSamples(20)), dir_.path());
    run.chart = c.look;
    run.write();
    const auto graph = run.chartPart(3);
    EXPECT_EQ(graph.first("//c:ser/c:spPr/a:ln/a:solidFill/a:srgbClr/@val"), c.lineColour)
        << c.name;
    EXPECT_EQ(graph.first("//c:ser/c:spPr/a:ln/@w"), "19050") << c.name;
    EXPECT_EQ(graph.first("//c:ser/c:marker/c:symbol/@val"), c.marker) << c.name;
    // Straight segments between readings, never a smoothed curve.
    EXPECT_EQ(graph.first("//c:scatterStyle/@val"), "lineMarker") << c.name;
    EXPECT_EQ(graph.count("//c:ser/c:smooth[@val='1' or not(@val)]"), 0) << c.name;
    if (c.marker != "none") {
      EXPECT_EQ(graph.first("//c:ser/c:marker/c:size/@val"), "5") << c.name;
    }
    EXPECT_EQ(graph.first("(//c:valAx)[2]/c:scaling/c:min/@val"), c.minimum) << c.name;
    EXPECT_EQ(graph.first("(//c:valAx)[2]/c:scaling/c:max/@val"), c.maximum) << c.name;
    EXPECT_EQ(graph.first("(//c:valAx)[2]/c:majorUnit/@val"), c.majorUnit) << c.name;
    EXPECT_EQ(graph.count("(//c:valAx)[2]/c:minorGridlines"), 1) << c.name;
    EXPECT_EQ(graph.count("(//c:valAx)[2]/c:majorGridlines"), 0) << c.name;
    EXPECT_EQ(graph.count("(//c:valAx)[1]/c:majorGridlines"), 0) << c.name;
    EXPECT_EQ(graph.first("(//c:valAx)[1]/c:tickLblPos/@val"), "low") << c.name;
    EXPECT_EQ(graph.count("//c:chart/c:title"), 0) << c.name;
    std::filesystem::remove(run.files.protocol);
  }
}

TEST_F(GraphTest, TimeAxisRunsFromTheFirstPlottedReadingToTheLast) {
  struct Case {
    int samples;
    std::string windowEndHour;
    double lastHour;  // of 01.12.2026
  };
  // 20 samples from 08:00 every 10 minutes end at 11:10; a window to 10:00
  // plots 08:00 ... 10:00.
  const std::vector<Case> cases{{20, "", 11 + 10 / 60.0}, {20, "10", 10}};
  for (const Case& c : cases) {
    ProtocolRun run(exportWith(withSamples(c.samples)), dir_.path());
    if (!c.windowEndHour.empty()) {
      run.options.windowEndHour = c.windowEndHour;
      run.options.windowEndMinute = "00";
    }
    run.write();
    const auto graph = run.chartPart(3);
    const double day = 46357;  // 01.12.2026
    EXPECT_NEAR(std::stod(graph.first("(//c:valAx)[1]/c:scaling/c:min/@val")), day + 8 / 24.0, 1e-9)
        << c.lastHour;
    EXPECT_NEAR(std::stod(graph.first("(//c:valAx)[1]/c:scaling/c:max/@val")),
                day + c.lastHour / 24, 1e-9)
        << c.lastHour;
    std::filesystem::remove(run.files.protocol);
  }
}

TEST_F(GraphTest, GridLinesTimeUnitAndMeanKineticTitles) {
  ProtocolRun run(exportWith(withSamples(20)), dir_.path());
  run.chart.gridLines = "true";
  run.chart.timeMajorUnit = 0.5;
  run.options.showMkt = true;
  run.write();
  const auto graph = run.chartPart(3);
  EXPECT_EQ(graph.count("(//c:valAx)[1]/c:majorGridlines"), 1);
  EXPECT_EQ(graph.count("(//c:valAx)[1]/c:minorGridlines"), 1);
  EXPECT_EQ(graph.first("(//c:valAx)[1]/c:majorUnit/@val"), "0.5");
  // The time axis sits at the bottom of the plot (the temperatures'
  // minimum), wherever zero is, and reads dd.mm.yyyy hh:mm.
  EXPECT_EQ(graph.first("(//c:valAx)[1]/c:crosses/@val"), "min");
  EXPECT_EQ(graph.first("(//c:valAx)[1]/c:numFmt/@formatCode"), R"(dd\.mm\.yyyy hh:mm)");
  // The mean kinetic temperature is a temperature too.
  EXPECT_EQ(graph.all("//c:valAx/c:title//a:t"),
            (std::vector<std::string>{"Время", "Температура, °C"}));
  EXPECT_EQ(run.text("B204"), "СКТ,°C");
  // The readings are drawn beside their running mean kinetic temperature,
  // whose last value is that of the window: above the plain mean of the
  // readings, below their maximum.
  EXPECT_EQ(seriesNames(run),
            (std::vector<std::string>{"Температура", "СКТ", "Верхн. 8 °C", "Нижн. 2 °C"}));
  EXPECT_EQ(graph.first("(//c:ser)[2]/c:yVal/c:numRef/c:f"), "'Лист2'!$C$23:$C$42");
  EXPECT_EQ(graph.first("(//c:ser)[2]/c:spPr/a:ln/a:solidFill/a:srgbClr/@val"), "008000");
  EXPECT_EQ(graph.first("(//c:ser)[2]/c:marker/c:symbol/@val"), "none");
  EXPECT_EQ(run.text("B42", 2), "4.5");
  double mean = 0;
  for (int i = 0; i < 20; ++i) mean += (4.0 + (i % 9) * 0.5) / 20;
  const double last = std::stod(run.text("C42", 2));
  EXPECT_GT(last, mean);
  EXPECT_LT(last, 8.0);
}

// 20 samples of 4 to 8 °C; the export's bounds are 8 and 2 °C. Each bound
// drawn is a dashed line in the excursion chart's colour for it, from the
// first plotted time to the last, named in the legend below the plot.
TEST_F(GraphTest, BoundsAreDashedLinesNamedInTheLegend) {
  struct Case {
    const char* name;
    std::string upper, lower;  // as the export gives them
    double axisMin, axisMax;
    std::vector<std::string> names;
  };
  constexpr double kAuto = ChartOptions::kAutomatic;
  const std::vector<Case> cases{
      {"automatic axis", "8", "2", kAuto, kAuto, {"Температура", "Верхн. 8 °C", "Нижн. 2 °C"}},
      {"decimal bounds",
       "8.5",
       "-2,5",
       kAuto,
       kAuto,
       {"Температура", "Верхн. 8,5 °C", "Нижн. -2,5 °C"}},
      // A bound beyond a fixed axis is left out, line and name.
      {"lower below the axis", "8", "2", 3, 20, {"Температура", "Верхн. 8 °C"}},
      {"upper above the axis", "8", "2", 0, 7.5, {"Температура", "Нижн. 2 °C"}},
      {"bounds on the axis' ends", "8", "2", 2, 8, {"Температура", "Верхн. 8 °C", "Нижн. 2 °C"}},
      // No bound to draw: the readings alone, without a legend.
      {"no bounds", "", "нет", kAuto, kAuto, {"Температура"}},
  };
  for (const Case& c : cases) {
    LoggerExport loaded = exportWith(withSamples(20));
    loaded.upperBoundText = c.upper;
    loaded.lowerBoundText = c.lower;
    ProtocolRun run(loaded, dir_.path());
    run.chart.axisMin = c.axisMin;
    run.chart.axisMax = c.axisMax;
    run.write();
    const auto graph = run.chartPart(3);
    EXPECT_EQ(seriesNames(run), c.names) << c.name;
    EXPECT_EQ(graph.count("//c:legend/c:legendPos[@val='b']"), c.names.size() > 1 ? 1 : 0)
        << c.name;
    for (size_t k = 1; k < c.names.size(); ++k) {
      const std::string series = "(//c:ser)[" + std::to_string(k + 1) + "]";
      const bool upper = c.names[k].starts_with("Верхн.");
      EXPECT_EQ(graph.first(series + "/c:spPr/a:ln/a:solidFill/a:srgbClr/@val"),
                upper ? "FF0000" : "00B0F0")
          << c.name << " " << k;
      EXPECT_EQ(graph.first(series + "/c:spPr/a:ln/a:prstDash/@val"), "dash") << c.name;
      EXPECT_EQ(graph.first(series + "/c:marker/c:symbol/@val"), "none") << c.name;
      EXPECT_EQ(graph.first(series + "/c:xVal/c:numRef/c:f"), "'Лист2'!$A$23:$A$42") << c.name;
      // The bound at the first and the last time, empty cells between.
      const std::string column(1, static_cast<char>('B' + k));
      EXPECT_EQ(graph.first(series + "/c:yVal/c:numRef/c:f"),
                "'Лист2'!$" + column + "$23:$" + column + "$42")
          << c.name;
      const std::string value =
          upper ? (c.upper == "8" ? "8" : "8.5") : (c.lower == "2" ? "2" : "-2.5");
      EXPECT_EQ(run.text(column + "23", 2), value) << c.name;
      EXPECT_EQ(run.text(column + "24", 2), "") << c.name;
      EXPECT_EQ(run.text(column + "42", 2), value) << c.name;
    }
    // The line crosses the empty cells; the readings stay solid.
    EXPECT_EQ(graph.first("//c:dispBlanksAs/@val"), "span") << c.name;
    EXPECT_EQ(graph.count("(//c:ser)[1]/c:spPr/a:ln/a:prstDash"), 0) << c.name;
    std::filesystem::remove(run.files.protocol);
  }
}

TEST_F(GraphTest, AWindowWithoutSamplesHasNoChartAndNoDataBlock) {
  ProtocolRun run(exportWith(withSamples(20)), dir_.path());
  // Between two samples of 10 minutes apart.
  run.options.windowStartDate = run.options.windowEndDate = "01.12.2026";
  run.options.windowStartHour = run.options.windowEndHour = "8";
  run.options.windowStartMinute = "01";
  run.options.windowEndMinute = "09";
  run.write();
  // Under the heading, where the chart would stand; no table below.
  const int graph = run.rowOf("График температуры", 121, 180);
  ASSERT_GT(graph, 0);
  EXPECT_EQ(run.text("A" + std::to_string(graph + 1)),
            "В данном диапазоне нет зарегестрированных значений");
  EXPECT_EQ(run.text("A" + std::to_string(graph + 21)), "");
  EXPECT_EQ(run.drawing().count("//xdr:twoCellAnchor"), 2);
  EXPECT_EQ(run.text("A21", 2), "График температуры");
  EXPECT_EQ(run.text("A22", 2), "Время");
  EXPECT_EQ(run.text("A23", 2), "");
  EXPECT_EQ(run.text("C23", 2), "");
}

}  // namespace
}  // namespace korvald::protocol::testing
