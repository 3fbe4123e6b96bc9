// Why an export of a batch got no protocol, in the words the window's batch
// message lists them with. The window's own batch and the worker processes of
// `korvald report` name a failure from where it was thrown, never from its
// text afterwards.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace korvald::launch {

// An export without a single sample: no graph window, no protocol.
class NoSamplesError : public std::runtime_error {
 public:
  explicit NoSamplesError(const std::string& exportPath);
};

// An OpenOffice run found no office to drive.
class OfficeNotConnectedError : public std::runtime_error {
 public:
  OfficeNotConnectedError() : std::runtime_error(kText) {}
  static constexpr const char* kText = "Error! Not connected!";
};

// The reason a batch's closing message gives for a file, short enough for a
// list of many (the file is named in front of it).
std::string batchFailureReason(const std::exception& error);

// The reasons of the two refusals that are no exception in the window.
inline constexpr const char* kNoSamplesReason = "в выгрузке нет значений температуры";
inline constexpr const char* kNotConnectedReason = "офис не отвечает (Error! Not connected!)";

}  // namespace korvald::launch
