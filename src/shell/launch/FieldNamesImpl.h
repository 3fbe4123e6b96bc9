// The template part of FieldNames.h.
#pragma once

#include "text/NumberText.h"

namespace korvald::launch {

// Rethrows any text::ConversionError from action as a new one whose text withFieldName builds from
// options and the original message.
template <typename Action>
decltype(auto) namingFields(const ReportOptions& options, Action&& action) {
  try {
    return action();
  } catch (const text::ConversionError& error) {
    throw text::ConversionError(withFieldName(options, error.what()));
  }
}

}  // namespace korvald::launch
