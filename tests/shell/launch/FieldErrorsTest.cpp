// Which field a text that is no number stands in, told in Russian on either
// button: the computations tag the option they read, the shell names it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "FakeGenerator.h"
#include "protocol/ProtocolContent.h"
#include "shell/launch/FieldNames.h"
#include "shell/launch/RunFrame.h"

namespace korvald::launch {
namespace {

using namespace testing;
using enum options::MainControl;
using report::ReportOption;

class FieldErrors : public ::testing::Test {
 protected:
  FieldErrors() {
    window.PuskFile(kExport);
    window.setText(outputDirectory, folder.path().string() + "/");
    // Every option a protocol can read is read.
    for (MainControl id : {showHistogram, showGraph, showMkt, showExcursions})
      window.setChecked(id, true);
    window.setChecked(rangePartial, true);
    // The hour rule of the window: this export's samples are read by the
    // time rule, so only the options are read here.
    generators.during = [](const protocol::RunInputs& run) {
      protocol::protocolContent(run.loggerExport, run.options, report::kOpenOfficeGraph);
    };
  }

  // The text of the error a run throws, or nothing.
  template <typename Start>
  std::optional<std::string> errorOf(Start start) {
    try {
      start();
    } catch (const text::ConversionError& error) {
      return std::string(error.what());
    }
    return std::nullopt;
  }

  TempFolder folder;
  options::MainWindowModel window;
  FakeGenerators generators{window};
  std::vector<std::string> messages;
  RunFrame frame{window, generators.registry, [] { return true; },
                 [this](const std::string& m) { messages.push_back(m); }};
};

TEST_F(FieldErrors, EachFieldIsNamedOnEitherButton) {
  struct Case {
    MainControl control;
    std::string text;
    ReportOption option;
    std::string conversion;
    bool checkedBeforeExcel;  // one of the five the checks try
    bool readInTheRun;        // the hour rule does not read the window's times
  };
  const std::vector<Case> cases = {
      {coefA, "x", ReportOption::CoefA, "'x' is not a valid floating point value", true, true},
      {coefB, "x", ReportOption::CoefB, "'x' is not a valid floating point value", true, true},
      {sampleStep, "x", ReportOption::SampleStep, "'x' is not a valid integer value", true, true},
      {minExcursionMinutes, "x", ReportOption::MinExcursionMinutes,
       "'x' is not a valid integer value", true, true},
      {minBinMinutes, "x", ReportOption::MinBinMinutes, "'x' is not a valid integer value", true,
       true},
      {rangeFrom, "x", ReportOption::RangeFrom, "'x' is not a valid floating point value", false,
       true},
      {rangeTo, "x", ReportOption::RangeTo, "'x' is not a valid floating point value", false, true},
      {activationEnergy, "x", ReportOption::ActivationEnergy,
       "'x' is not a valid floating point value", false, true},
      {windowEndHour, "2x", ReportOption::WindowEnd, "", false, false},
  };
  for (const Case& c : cases) {
    const std::string before = window.control(c.control).text;
    window.setText(c.control, c.text);
    const std::string what = fieldName(c.option);
    const std::string named = "Поле \"" + fieldName(c.option) + "\" - заполнено неверно";

    messages.clear();
    generators.runs.clear();
    const auto excelError = errorOf([&] { frame.microsoftOfficeRun(); });
    if (c.checkedBeforeExcel) {
      EXPECT_EQ(excelError, std::nullopt) << what;
      EXPECT_EQ(messages, std::vector<std::string>{fieldCheckMessage(c.option)}) << what;
      EXPECT_EQ(fieldCheckMessage(c.option), named + "!");
      EXPECT_TRUE(generators.runs.empty()) << what;
    } else {
      ASSERT_TRUE(excelError) << what;
      EXPECT_EQ(excelError->rfind(named + ": '", 0), 0u) << *excelError;
      if (!c.conversion.empty()) {
        EXPECT_EQ(*excelError, named + ": " + c.conversion);
      }
    }

    const auto openOfficeError = errorOf([&] { frame.openOfficeRun(); });
    if (c.readInTheRun) {
      ASSERT_TRUE(openOfficeError) << what;
      EXPECT_EQ(*openOfficeError, named + ": " + c.conversion);
    } else {
      EXPECT_EQ(openOfficeError, std::nullopt) << what;
    }
    window.setText(c.control, before);
  }
}

// A reading of the export that is no number is not taken for an option
// whose text it equals: only the option's own reading names its field.
TEST_F(FieldErrors, AnExportsReadingIsNeverNamedAfterAnOption) {
  std::ifstream in(kExport, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  const std::string sample = "01.12.2026 08:00   4.6";
  const auto at = bytes.find(sample);
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, sample.size(), "01.12.2026 08:00   7q");
  const auto broken = folder / "broken.txt";
  std::ofstream(broken, std::ios::binary) << bytes;
  window.PuskFile(broken);
  window.setChecked(rangeFull, true);  // the range boxes are not read
  window.setText(rangeFrom, "7q");
  const auto error = errorOf([&] { frame.openOfficeRun(); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->find("Поле"), std::string::npos) << *error;
  EXPECT_NE(error->find("7q"), std::string::npos) << *error;
}

}  // namespace
}  // namespace korvald::launch
