/*
 * Maps an exception thrown while one batch file was handled to the short reason listed for that
 * file, choosing by the exception's dynamic type and not by its text.
 */
#include "shell/launch/BatchFailure.h"

#include "export/ExportReader.h"

namespace korvald::launch {

NoSamplesError::NoSamplesError(const std::string& exportPath)
    : std::runtime_error(noSamplesMessage(exportPath)) {}

std::string batchFailureReason(const std::exception& error) {
  if (dynamic_cast<const NotAnExportError*>(&error)) return "не является выгрузкой логгера";
  if (dynamic_cast<const text::FileInputError*>(&error))
    return std::string("файл не прочитан (") + error.what() + ")";
  if (dynamic_cast<const NoSamplesError*>(&error)) return kNoSamplesReason;
  if (dynamic_cast<const OfficeNotConnectedError*>(&error)) return kNotConnectedReason;
  // Any other exception type falls back to its own what() text.
  return error.what();
}

}  // namespace korvald::launch
