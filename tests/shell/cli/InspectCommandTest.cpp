/*
 * Runs runInspect on the bundled sample export and on two inputs that are not exports, checking
 * the JSON printed on success and, on failure, exit status 2 with the message on the error stream
 * alone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "export/ExportReader.h"
#include "shell/cli/InspectCommand.h"
#include "support/TempFolder.h"

namespace korvald::cli {
namespace {

TEST(Inspect, PrintsTheExportSectionOfTheSample) {
  std::ostringstream out, err;
  // An empty template path, so the output reflects the export alone.
  const int status = runInspect(
      {KORVALD_SOURCE_ROOT "/examples/sample-export.txt", "", protocol::kExcelGenerator}, out, err);
  ASSERT_EQ(status, 0) << err.str();
  const auto json = nlohmann::json::parse(out.str());
  const auto& e = json.at("export");
  EXPECT_EQ(e.at("deviceSerial"), "5C000000A1B2C321");
  EXPECT_EQ(e.at("deviceRange"), "(-40°С - +85°С)");
  // The sample holds 2048 sample lines; the keys listed below need only be present, whatever their
  // values.
  EXPECT_EQ(e.at("sampleLines").size(), 2048u);
  EXPECT_EQ(e.at("sampleDates").front(), "01.12.2026");
  EXPECT_EQ(e.at("firstSampleHour"), "08");
  for (const char* key : {"deviceLine", "deviceModel", "upperBoundText", "lowerBoundText",
                          "coefficientA", "coefficientB", "statusLines", "labelLines",
                          "excursionLines", "histogramRows", "firstSampleDate", "lastSampleDate",
                          "firstSampleMinute", "lastSampleHour", "lastSampleMinute"})
    EXPECT_TRUE(e.contains(key)) << key;
}

TEST(Inspect, AnUnreadableExportNamesThePathAndPrintsNothing) {
  std::ostringstream out, err;
  // A path that cannot be opened exits with status 2, and the message names that path.
  EXPECT_EQ(runInspect({"/nonexistent/export.txt", "", protocol::kExcelGenerator}, out, err), 2);
  EXPECT_TRUE(out.str().empty());
  EXPECT_NE(err.str().find("/nonexistent/export.txt"), std::string::npos);
}

TEST(Inspect, AFileThatIsNoExportSaysSoAndPrintsNothing) {
  korvald::testing::TempFolder folder;
  const auto notes = folder / "notes.txt";
  std::ofstream(notes) << "shopping list\r\n";
  std::ostringstream out, err;
  EXPECT_EQ(runInspect({notes.string(), "", protocol::kExcelGenerator}, out, err), 2);
  EXPECT_TRUE(out.str().empty());
  // The message is NotAnExportError's text after the command's prefix, ending in one newline.
  EXPECT_EQ(err.str(), std::string("korvald inspect: ") + NotAnExportError(notes).what() + "\n");
}

}  // namespace
}  // namespace korvald::cli
