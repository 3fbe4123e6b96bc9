// Conversion errors that name the window's field they came from: the text
// "'x' is not a valid floating point value" alone does not tell the user
// which of a dozen boxes holds the "x".
#pragma once

#include <string>

#include "report/ReportOptions.h"

namespace korvald::launch {

// `message` with the name of the option field whose text it quotes in front
// ("Коэффициент b: 'x' is not a valid floating point value"); unchanged when
// no field holds that text.
std::string withFieldName(const ReportOptions& options, const std::string& message);

// Runs `action`; a text::ConversionError it throws leaves as one that names
// its field.
template <typename Action>
decltype(auto) namingFields(const ReportOptions& options, Action&& action);

}  // namespace korvald::launch

#include "shell/launch/FieldNamesImpl.h"
