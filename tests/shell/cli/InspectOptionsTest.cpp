/*
 * Checks the options section of inspect's JSON for one export, with no template, with a template
 * that applies, one that is missing and one that fails partway. Options start from defaults, then
 * take the template if one is given, then the values that loading the export sets, so the export
 * wins wherever both set a field.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "shell/cli/InspectCommand.h"
#include "options/ProgramFolders.h"
#include "support/TempFolder.h"
#include "text/Cp1251.h"

namespace korvald::options {
namespace {

namespace fs = std::filesystem;
using korvald::testing::TempFolder;

const fs::path kExport = fs::path(KORVALD_TEST_DATA) / "options-export.txt";

struct Inspected {
  int status;
  nlohmann::json json;
  std::string errors;
};

// Parses stdout as JSON before anyone looks at the status, so a run that printed nothing would
// throw here instead of failing an expectation.
Inspected inspect(const std::string& templatePath) {
  std::ostringstream out, err;
  const int status = cli::runInspect({kExport.string(), templatePath}, out, err);
  return {status, nlohmann::json::parse(out.str()), err.str()};
}

// Without a template, the coefficient and the window come from the export and everything else is a
// default.
TEST(InspectOptions, DefaultsThenTheExportAsOpeningAFileDoes) {
  const Inspected r = inspect("");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.errors, "");
  const auto& o = r.json.at("options");
  EXPECT_EQ(o.at("sourceFile"), kExport.string());
  EXPECT_EQ(o.at("outputDirectory"), withTrailingSeparator(programFolders().output));
  EXPECT_EQ(o.at("openWhenDone"), true);
  EXPECT_EQ(o.at("histogramChart"), "Bar");
  EXPECT_EQ(o.at("histogramRange"), "Full");
  EXPECT_EQ(o.at("rangeFrom"), "-20");
  EXPECT_EQ(o.at("rangeTo"), "85");
  EXPECT_EQ(o.at("coefA"), "1,01");
  EXPECT_EQ(o.at("windowStartDate"), "01.12.2026");
  EXPECT_EQ(o.at("windowEndMinute"), "40");
  EXPECT_EQ(o.at("activationEnergy"), "83,14472");
  EXPECT_EQ(o.at("chartOptions").at("axisMin"), 999999.0);
  EXPECT_EQ(o.at("chartOptions").at("gridLines"), "false");
  EXPECT_EQ(o.at("chartOptions").at("timeUnitIndex"), "");
}

// The template's title, grid and marker lines take effect, while its source file, histogram and
// range settings give way to the export and the load that follow it.
TEST(InspectOptions, TheTemplateAppliesWithoutItsExportAndTheExportWinsWhereItLoads) {
  TempFolder folder;
  text::writeCp1251Lines(folder / "t.ini",
                         {"Последний загруженный=/nowhere/other.txt", "Заголовок протокола-1=Рейс",
                          "Гистограмма=Откл", "Круговая=Откл", "Частично=Вкл",
                          "Диапазон температур от=40", "Коиф a9", "Сетка=Вкл", "Маркер=2"});
  const Inspected r = inspect((folder / "t.ini").string());
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.errors, "");
  const auto& o = r.json.at("options");
  EXPECT_EQ(o.at("sourceFile"), kExport.string());
  EXPECT_EQ(o.at("titleLine1"), "Рейс");
  EXPECT_TRUE(o.at("histogramChart").is_null());
  EXPECT_EQ(o.at("histogramRange"), "Full");
  EXPECT_EQ(o.at("rangeTo"), "85");
  EXPECT_EQ(o.at("coefA"), "1,01");
  EXPECT_EQ(o.at("chartOptions").at("gridLines"), "true");
  EXPECT_EQ(o.at("chartOptions").at("marker"), 2);
}

TEST(InspectOptions, ATemplateThatIsNotAppliedWholeIsNamedOnStandardError) {
  TempFolder folder;
  // A missing template is not fatal: status 0, the file named on stderr, and the title left at its
  // empty default.
  const Inspected missing = inspect((folder / "none.ini").string());
  EXPECT_EQ(missing.status, 0);
  EXPECT_NE(missing.errors.find("none.ini"), std::string::npos);
  EXPECT_EQ(missing.json.at("options").at("titleLine1"), "");

  // Applying stops at the marker line that is no number: compression, set before it, holds, while
  // the grid line after it does not.
  text::writeCp1251Lines(folder / "bad.ini", {"Сжатие=Вкл", "Маркер=x", "Сетка=Вкл"});
  const Inspected bad = inspect((folder / "bad.ini").string());
  EXPECT_EQ(bad.status, 0);
  EXPECT_NE(bad.errors.find("bad.ini"), std::string::npos);
  EXPECT_EQ(bad.json.at("options").at("compress"), true);
  EXPECT_EQ(bad.json.at("options").at("chartOptions").at("gridLines"), "false");
}

}  // namespace
}  // namespace korvald::options
