// The report sections of `korvald inspect`, end to end from a small export.
#include <gtest/gtest.h>

#include <sstream>

#include "shell/cli/InspectCommand.h"
#include "shell/cli/ReportJson.h"
#include "support/WindowOptions.h"

namespace korvald::cli {
namespace {

using nlohmann::json;

// Two upper stretches that meet at 10:30 and one lower one; bins of 30 and 90
// minutes; five samples from 09:50 to 10:30 corrected by T = 2t - 1.
json inspect(const std::string& generator) {
  std::ostringstream out, err;
  // The expected values below follow from that data file as the comment above describes it; the
  // second argument stays empty.
  const int status = runInspect({KORVALD_TEST_DATA "/report-export.txt", "", generator}, out, err);
  // EXPECT because this function returns json; out is parsed even after a failed status, and parse
  // throws if it is not JSON.
  EXPECT_EQ(status, 0) << err.str();
  return json::parse(out.str());
}

TEST(InspectReport, ExcursionsJoinedWithTotalsAndSummary) {
  const json e = inspect(protocol::kExcelGenerator).at("excursions");
  // Two intervals: the upper stretches 10:00–10:30 and 10:30–11:00 are joined into one 60-minute
  // interval, and the lower one comes second.
  ASSERT_EQ(e.at("intervals").size(), 2u);
  EXPECT_EQ(e["intervals"][0], json::parse(R"({"kind": "Верх", "startText": "01.12.2026 10:00",
                            "endText": "01.12.2026 11:00", "minutes": 60,
                            "rowTexts": ["01.12.26 10:00", "01.12.26 11:00",
                                         "00 сут. 01ч. 00 мин"]})"));
  EXPECT_EQ(e["upperTotal"], 60);
  EXPECT_EQ(e["lowerTotal"], 10);
  // The first figure is minutes and the second hours, with a decimal comma: 60 minutes gives 1,0,
  // and 10 minutes gives 10/60 ≈ 0.17, printed 0,2.
  EXPECT_EQ(e["upperTotalTexts"], json::parse(R"(["60,0", "1,0", "0,0"])"));
  EXPECT_EQ(e["lowerTotalTexts"], json::parse(R"(["10,0", "0,2", "0,0"])"));
  EXPECT_EQ(e["summary"][2], "Нижняя граница -  2 °C");
  EXPECT_EQ(e["hidden"], json::parse(R"({"intervals": 0, "minutes": 0, "text": null})"));
}

TEST(InspectReport, HistogramBinsWithoutSharesInTimeMode) {
  const json h = inspect(protocol::kExcelGenerator).at("histogram");
  // In time mode each bin has a time text and a null share, and the total is null as well.
  EXPECT_EQ(h.at("bins"), json::parse(R"([
      {"lowText": "0", "highText": "2", "timeText": "0:00:30", "share": null},
      {"lowText": "2", "highText": "4", "timeText": "0:01:30", "share": null}])"));
  EXPECT_TRUE(h.at("total").is_null());
  EXPECT_EQ(h.at("rangeText"), "Диапазон от -5°C до 26°C.");
}

TEST(InspectReport, GraphFollowsTheChosenGenerator) {
  const json excel = inspect(protocol::kExcelGenerator).at("graph");
  EXPECT_EQ(excel.at("windowText"), "Интервал с 01.12.2026 09:50 по 01.12.2026 10:30");
  ASSERT_EQ(excel.at("samples").size(), 5u);
  // With T = 2t - 1, t = -1.5 gives T = -4.0; the Excel generator prints the plot value with
  // twelve decimals and a point.
  EXPECT_EQ(excel["samples"][4], json::parse(R"({"time": "2026-12-01 10:30", "t": -1.5,
                                                 "T": -4.0, "plotText": "-4.000000000000"})"));
  EXPECT_EQ(excel["table"][0],
            json::parse(R"({"timeText": "01.12.26 09:50", "valueText": "5,000"})"));

  const json openOffice = inspect(protocol::kOpenOfficeGenerator).at("graph");
  ASSERT_EQ(openOffice.at("samples").size(), 5u);
  // The OpenOffice generator plots three decimals with a point, while the table below prints a
  // decimal comma.
  EXPECT_EQ(openOffice["samples"][1]["plotText"], "9.000");
  // The table prints what both generators print: the logger's decimals.
  EXPECT_EQ(openOffice["table"][1]["valueText"], "9,000");
}

LoggerExport brokenExport() {
  LoggerExport loaded;
  // The excursion line has no duration, and the second sample's value "3x.0" is no number.
  loaded.excursionLines = {"   Верх   с   01.12.2026 10:00   по   01.12.2026 10:30   no duration"};
  loaded.sampleLines = {" 01.12.2026 09:50 -   3.0", " 01.12.2026 10:00 -  3x.0"};
  return loaded;
}

ReportOptions windowOfBrokenExport() {
  return korvald::testing::windowOnOneDay("01.12.2026", "09:50", "10:00");
}

TEST(InspectReport, AFailedSectionCarriesTheMessageAndTheOthersStand) {
  nlohmann::ordered_json result;
  // Each section is written into result; a section that fails holds only {"error": message}.
  addReportSections(result, brokenExport(), windowOfBrokenExport(), protocol::kExcelGenerator);
  EXPECT_EQ(json(result["excursions"]),
            json::parse(R"({"error": "Выходы за пределы: '' is not a valid integer value"})"));
  EXPECT_EQ(json(result["graph"]),
            json::parse(R"({"error": "'3x,0' is not a valid floating point value"})"));
  // The histogram still stands, with no bins, although the graph failed.
  EXPECT_EQ(json(result["histogram"]["bins"]), json::array());
}

TEST(InspectReport, RefusedOptionsAreSectionErrorsToo) {
  LoggerExport loaded = brokenExport();
  // Dropping the bad sample leaves only the options to fail in the checks below.
  loaded.sampleLines.pop_back();
  ReportOptions o = windowOfBrokenExport();
  o.sampleStep = "0";
  EXPECT_EQ(graphJson(loaded, o, report::kExcelGraph)["error"],
            "Поле \"Шаг в отсчетах\" - заполнено неверно!");
  // Each later check keeps the previous option valid and breaks one more: activation energy 0 with
  // MKT shown, then an empty minimum bin width.
  o.sampleStep = "1";
  o.showMkt = true;
  o.activationEnergy = "0";
  EXPECT_TRUE(graphJson(loaded, o, report::kOpenOfficeGraph).contains("error"));
  o.minBinMinutes = "";
  EXPECT_TRUE(histogramJson(loaded, o).contains("error"));
}

}  // namespace
}  // namespace korvald::cli
