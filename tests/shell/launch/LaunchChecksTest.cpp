/*
 * Tests checkBeforeExcelRun by starting each case from a known-good ReportOptions, changing one or
 * two fields, and comparing the messages passed to its callback and its returned bool. The time,
 * range, directory and file checks run in that order, and the first one that fails ends the check
 * with one message. Each bad numeric field adds its own message, in a fixed field order. Time or
 * range text that cannot be read as a time or number throws text::ConversionError instead of
 * producing a message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FakeGenerator.h"
#include "shell/launch/LaunchChecks.h"
#include "text/NumberText.h"

namespace korvald::launch {
namespace {

using namespace testing;

// The fixture's TempFolder serves as the output directory, and valid() builds options around it
// that every check accepts.
class LaunchChecks : public ::testing::Test {
 protected:
  // Options a run accepts: the export's whole time window and device range.
  ReportOptions valid() const {
    ReportOptions o;
    // kExport must be an existing file, because valid() is expected to pass the file check.
    o.sourceFile = kExport.string();
    // The folder exists, and its path is given with a trailing separator, as the window shows it.
    o.outputDirectory = folder.path().string() + "/";
    // The start date uses dots and the end date uses slashes, so both separators are accepted. The
    // end, 03/12/2026 11:40, lies after the start, 01.12.2026 07:50, so the time check passes.
    o.windowStartDate = "01.12.2026";
    o.windowStartHour = "07";
    o.windowStartMinute = "50";
    o.windowEndDate = "03/12/2026";
    o.windowEndHour = "11";
    o.windowEndMinute = "40";
    // The range -40 to 85 passes because "to" is not below "from".
    o.rangeFrom = "-40";
    o.rangeTo = "85";
    // A comma is accepted as the decimal separator, and the "a decimal point" case shows that a
    // point is accepted too.
    o.coefA = "1,01";
    o.coefB = "-0.2";
    return o;
  }

  // Runs the check, collects every message in the order the callback received it, and fails the
  // test if the returned bool differs from expectPass.
  std::vector<std::string> messagesFor(const ReportOptions& o, bool expectPass) {
    std::vector<std::string> messages;
    EXPECT_EQ(checkBeforeExcelRun(o, [&](const std::string& m) { messages.push_back(m); }),
              expectPass);
    return messages;
  }

  TempFolder folder;
};

using Messages = std::vector<std::string>;
const std::string kBadTime = "Пожалуйста, введите корректный диапазон времени.";
const std::string kBadRange = "Пожалуйста, введите корректный диапазон температур.";
// This is only a prefix: the directory cases append ": " and the reason, as in the expected
// messages below.
const std::string kBadDirectory = "Директория сохранения задана неверно";

// Each case must return true with no message. Equal temperatures pass, and an empty "from" and
// "to" read as 0 and 0.
TEST_F(LaunchChecks, OptionsThatPassRaiseNoMessage) {
  struct Case {
    const char* what;
    std::function<void(ReportOptions&)> change;
  };
  const std::vector<Case> cases = {
      {"as they stand", [](ReportOptions&) {}},
      {"equal temperatures", [](ReportOptions& o) { o.rangeFrom = o.rangeTo = "5"; }},
      {"empty range boxes are 0 and 0", [](ReportOptions& o) { o.rangeFrom = o.rangeTo = ""; }},
      {"a decimal point", [](ReportOptions& o) { o.coefA = "0.5"; }},
      {"a point between date parts", [](ReportOptions& o) { o.windowEndDate = "03.12/2026"; }},
      {"activation energy is not checked", [](ReportOptions& o) { o.activationEnergy = "x"; }},
  };
  // Every case starts from a fresh valid(), so no change carries over to the next case, and
  // SCOPED_TRACE names the failing case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ReportOptions o = valid();
    c.change(o);
    EXPECT_EQ(messagesFor(o, true), Messages{});
  }
}

// Each case must return false with exactly one message. This holds even when two checks would
// fail, because the first failing check ends the run.
TEST_F(LaunchChecks, TheFirstFourStopAtTheirFailure) {
  struct Case {
    const char* what;
    std::function<void(ReportOptions&)> change;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"start equals end",
       [](ReportOptions& o) {
         // Start equal to end is rejected, so the end must come strictly after the start.
         o.windowEndDate = o.windowStartDate;
         o.windowEndHour = o.windowStartHour;
         o.windowEndMinute = o.windowStartMinute;
       },
       kBadTime},
      {"end before start", [](ReportOptions& o) { o.windowEndDate = "30.11.2026"; }, kBadTime},
      {"to below from", [](ReportOptions& o) { o.rangeTo = "-41"; }, kBadRange},
      {"to below an empty from",
       [](ReportOptions& o) {
         // The empty "from" reads as 0, and "-0,5" is below it, so the range is rejected.
         o.rangeFrom = "";
         o.rangeTo = "-0,5";
       },
       kBadRange},
      {"missing directory",
       [this](ReportOptions& o) { o.outputDirectory = (folder / "no").string(); },
       kBadDirectory + ": папка «" + (folder / "no").string() + "» не существует."},
      {"empty directory", [](ReportOptions& o) { o.outputDirectory = ""; },
       kBadDirectory + ": папка не указана."},
      {"directory and file missing: the directory's message only",
       [this](ReportOptions& o) {
         // Both the directory and the file are missing, but only the directory's message appears,
         // so the directory is checked before the file.
         o.outputDirectory = (folder / "no").string();
         o.sourceFile = (folder / "none.txt").string();
       },
       kBadDirectory + ": папка «" + (folder / "no").string() + "» не существует."},
      {"missing file", [this](ReportOptions& o) { o.sourceFile = (folder / "none.txt").string(); },
       "Файл - " + (folder / "none.txt").string() + " - не существует."},
      {"a folder is no file", [this](ReportOptions& o) { o.sourceFile = folder.path().string(); },
       "Файл - " + folder.path().string() + " - не существует."},
      {"bad time and a bad field: the time's message only",
       [](ReportOptions& o) {
         // A bad time together with an unreadable coefB yields only the time message, so the time
         // check comes before the numeric field checks.
         o.windowEndDate = "01.01.2000";
         o.coefB = "x";
       },
       kBadTime},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ReportOptions o = valid();
    c.change(o);
    EXPECT_EQ(messagesFor(o, false), Messages{c.message});
  }
}

// Unlike the first four checks, every bad numeric field reports. The messages follow the field
// order, not the order in which the test set the fields.
TEST_F(LaunchChecks, EveryBadNumericFieldSaysSoInOrder) {
  ReportOptions o = valid();
  o.minExcursionMinutes = "abc";
  o.coefB = "b";
  EXPECT_EQ(messagesFor(o, false),
            (Messages{"Поле \"Не выводить превышения меньше, чем\" - заполнено неверно!",
                      "Поле \"Коэффициент b\" - заполнено неверно!"}));

  o = valid();
  // Empty text fails each of these five fields, whereas empty range boxes pass as 0.
  o.minExcursionMinutes = o.minBinMinutes = o.sampleStep = o.coefA = o.coefB = "";
  EXPECT_EQ(messagesFor(o, false),
            (Messages{"Поле \"Не выводить превышения меньше, чем\" - заполнено неверно!",
                      "Поле \"Не выводить карманы, заполненные меньше, чем\" - заполнено неверно!",
                      "Поле \"Шаг в отсчетах\" - заполнено неверно!",
                      "Поле \"Коэффициент a\" - заполнено неверно!",
                      "Поле \"Коэффициент b\" - заполнено неверно!"}));
}

// An empty hour or a non-numeric range bound makes checkBeforeExcelRun throw. The exception leaves
// messagesFor before its EXPECT_EQ runs.
TEST_F(LaunchChecks, TextsThatAreNoTimeOrNumberAreConversionErrors) {
  ReportOptions o = valid();
  o.windowStartHour = "";
  EXPECT_THROW(messagesFor(o, false), text::ConversionError);
  o = valid();
  o.rangeFrom = "minus";
  EXPECT_THROW(messagesFor(o, false), text::ConversionError);
}

}  // namespace
}  // namespace korvald::launch
