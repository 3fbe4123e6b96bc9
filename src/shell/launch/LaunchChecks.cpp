#include "shell/launch/LaunchChecks.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "report/SampleTime.h"
#include "text/NumberText.h"

namespace korvald::launch {

namespace {

report::SampleTime windowTime(const std::string& date, const std::string& hour,
                              const std::string& minute) {
  return report::readSampleTime(date + " " + hour + ":" + minute);
}

double numberOrZero(const std::string& text) {
  return text::readNumberText(text.empty() ? std::string("0") : text);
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
  return "Директория сохранения задана не верно: «" + folder + "»";
}

std::string readOnlyFolderMessage(const std::string& folder) {
  return "В директорию сохранения «" + folder + "» нельзя записать файлы: нет прав на запись.";
}

bool checkBeforeExcelRun(const ReportOptions& o, const MessageSink& show) {
  const auto start = windowTime(o.windowStartDate, o.windowStartHour, o.windowStartMinute);
  const auto end = windowTime(o.windowEndDate, o.windowEndHour, o.windowEndMinute);
  if (!(end > start)) {
    show("Пожалуйста, введите корректный диапазон времени.");
    return false;
  }
  const double to = numberOrZero(o.rangeTo);
  const double from = numberOrZero(o.rangeFrom);
  if (to < from) {
    show("Пожалуйста, введите корректный диапазон температур.");
    return false;
  }
  std::error_code ignored;
  if (!std::filesystem::is_directory(o.outputDirectory, ignored)) {
    show(outputFolderMessage(o.outputDirectory));
    return false;
  }
  if (!std::filesystem::is_regular_file(o.sourceFile, ignored)) {
    show("Файл - " + o.sourceFile + " - не существует.");
    return false;
  }

  const std::vector<std::pair<const std::string*, const char*>> fields = {
      {&o.minExcursionMinutes, "Поле \"Не выводить превышения меньше, чем\" - заполнено не верно!"},
      {&o.minBinMinutes,
       "Поле \"Не выводить карманы, заполненые меньше, чем\" - заполнено не верно!"},
      {&o.sampleStep, "Поле \"Шаг в отсчетах\" - заполнено не верно!"},
      {&o.coefA, "Поле \"Коэффициент a\" - заполнено не верно!"},
      {&o.coefB, "Поле \"Коэффициент b\" - заполнено не верно!"},
  };
  bool allRead = true;
  for (const auto& [text, message] : fields) {
    if (readsAsNumber(*text)) continue;
    show(message);
    allRead = false;
  }
  return allRead;
}

}  // namespace korvald::launch
