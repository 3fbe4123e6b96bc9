/*
 * Gives each report option the Russian label of its window field and builds two error texts around
 * it: one for the pre-run check, one that keeps a conversion error's own text.
 */
#include "shell/launch/FieldNames.h"

namespace korvald::launch {

using report::ReportOption;

std::string fieldName(ReportOption option) {
  switch (option) {
    case ReportOption::WindowStart:
      return "Отобразить на графике данные, с";
    case ReportOption::WindowEnd:
      return "Отобразить на графике данные, по";
    case ReportOption::RangeFrom:
      return "Диапазон температур, от";
    case ReportOption::RangeTo:
      return "Диапазон температур, до";
    case ReportOption::MinExcursionMinutes:
      return "Не выводить превышения меньше, чем";
    case ReportOption::MinBinMinutes:
      return "Не выводить карманы, заполненные меньше, чем";
    case ReportOption::SampleStep:
      return "Шаг в отсчетах";
    case ReportOption::CoefA:
      return "Коэффициент a";
    case ReportOption::CoefB:
      return "Коэффициент b";
    case ReportOption::ActivationEnergy:
      return "Ср. кинетическая T ΔH";
  }
  // Reached only for a value outside the listed enumerators, since each listed case returns.
  return "?";
}

namespace {
std::string fieldPhrase(ReportOption option) {
  return "Поле \"" + fieldName(option) + "\" - заполнено неверно";
}
}  // namespace

std::string fieldCheckMessage(ReportOption option) { return fieldPhrase(option) + "!"; }

std::string fieldErrorMessage(const report::OptionError& error) {
  // The option comes from the error itself, so the message names whichever field the failing
  // computation read.
  return fieldPhrase(error.option()) + ": " + error.what();
}

}  // namespace korvald::launch
