// The window's own words for an option that failed to convert: the
// computations tag their conversion errors with the option they read
// (report::OptionError), and the shell names its field in Russian, in front
// of the conversion text the system defines.
#pragma once

#include <string>

#include "report/OptionError.h"

namespace korvald::launch {

// The field's name as the window's labels read ("Коэффициент a").
std::string fieldName(report::ReportOption option);

// What the checks before a Microsoft Office run say of a field whose text is
// no number: "Поле "Коэффициент a" - заполнено неверно!".
std::string fieldCheckMessage(report::ReportOption option);

// What a run says of it, the conversion text kept:
// "Поле "Коэффициент a" - заполнено неверно: 'x' is not a valid floating
// point value".
std::string fieldErrorMessage(const report::OptionError& error);

// Runs `action`; a report::OptionError it throws leaves as a
// text::ConversionError with fieldErrorMessage's text.
template <typename Action>
decltype(auto) namingFields(Action&& action) {
  try {
    return std::forward<Action>(action)();
  } catch (const report::OptionError& error) {
    throw text::ConversionError(fieldErrorMessage(error));
  }
}

}  // namespace korvald::launch
