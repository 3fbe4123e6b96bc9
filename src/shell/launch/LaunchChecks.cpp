/*
 * Checks the options of a Microsoft Office run before it starts: the order of the time window, the
 * order of the temperature range, that the output folder and source file exist, then that five
 * numeric fields read as numbers. The first four checks stop at their first failure; the numeric
 * fields are all checked, so each bad one gets its own message.
 */
#include "shell/launch/LaunchChecks.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "report/SampleTime.h"
#include "shell/launch/FieldNames.h"
#include "text/NumberText.h"

namespace korvald::launch {

namespace {

using report::ReportOption;

// Joins the parts as "date hour:minute" and reads that as a sample time; readOption ties any
// failure to the given option.
report::SampleTime windowTime(ReportOption option, const std::string& date, const std::string& hour,
                              const std::string& minute) {
  return report::readOption(
      option, [&] { return report::readSampleTime(date + " " + hour + ":" + minute); });
}

// An empty field counts as 0, so an unfilled bound passes: from empty and to "30" read as 0 and
// 30.
double numberOrZero(ReportOption option, const std::string& text) {
  return report::readOption(
      option, [&] { return text::readNumberText(text.empty() ? std::string("0") : text); });
}

bool readsAsNumber(const std::string& text) {
  try {
    text::readNumberText(text);
    return true;
  } catch (const text::ConversionError&) {
    return false;
  }
}

}  // namespace

std::string outputFolderMessage(const std::string& folder) {
  if (folder.empty()) return "Директория сохранения задана неверно: папка не указана.";
  return "Директория сохранения задана неверно: папка «" + folder + "» не существует.";
}

std::string readOnlyFolderMessage(const std::string& folder) {
  return "В директорию сохранения «" + folder + "» нельзя записать файлы: нет прав на запись.";
}

bool checkBeforeExcelRun(const ReportOptions& o, const MessageSink& show) {
  const auto start = windowTime(ReportOption::WindowStart, o.windowStartDate, o.windowStartHour,
                                o.windowStartMinute);
  const auto end =
      windowTime(ReportOption::WindowEnd, o.windowEndDate, o.windowEndHour, o.windowEndMinute);
  // Equal start and end fail too; only a strictly later end passes.
  if (!(end > start)) {
    show("Пожалуйста, введите корректный диапазон времени.");
    return false;
  }
  const double to = numberOrZero(ReportOption::RangeTo, o.rangeTo);
  const double from = numberOrZero(ReportOption::RangeFrom, o.rangeFrom);
  if (to < from) {
    show("Пожалуйста, введите корректный диапазон температур.");
    return false;
  }
  // The error code keeps is_directory and is_regular_file from throwing; any filesystem error
  // reads as false.
  std::error_code ignored;
  if (!std::filesystem::is_directory(o.outputDirectory, ignored)) {
    show(outputFolderMessage(o.outputDirectory));
    return false;
  }
  if (!std::filesystem::is_regular_file(o.sourceFile, ignored)) {
    show("Файл - " + o.sourceFile + " - не существует.");
    return false;
  }

  // Pointers to the option texts let one loop read each field and name its option.
  const std::vector<std::pair<const std::string*, ReportOption>> fields = {
      {&o.minExcursionMinutes, ReportOption::MinExcursionMinutes},
      {&o.minBinMinutes, ReportOption::MinBinMinutes},
      {&o.sampleStep, ReportOption::SampleStep},
      {&o.coefA, ReportOption::CoefA},
      {&o.coefB, ReportOption::CoefB},
  };
  bool allRead = true;
  for (const auto& [text, option] : fields) {
    if (readsAsNumber(*text)) continue;
    show(fieldCheckMessage(option));
    allRead = false;
  }
  return allRead;
}

}  // namespace korvald::launch
