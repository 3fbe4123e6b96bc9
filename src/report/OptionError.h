// A conversion error that knows which option it came from. The computations
// read each option in one place and tag its error there; the shell names
// the option's field in its own words. A number in the export that fails
// to convert stays an untagged text::ConversionError, whatever option holds
// the same text.
#pragma once

#include <string>
#include <utility>

#include "text/NumberText.h"

namespace korvald::report {

enum class ReportOption {
  WindowStart,
  WindowEnd,
  RangeFrom,
  RangeTo,
  MinExcursionMinutes,
  MinBinMinutes,
  SampleStep,
  CoefA,
  CoefB,
  ActivationEnergy,
};

class OptionError : public text::ConversionError {
 public:
  OptionError(ReportOption option, const std::string& conversion)
      : text::ConversionError(conversion), option_(option) {}
  ReportOption option() const { return option_; }

 private:
  ReportOption option_;
};

// Runs `read`, the reading of `option`; its conversion error leaves tagged.
template <typename Read>
decltype(auto) readOption(ReportOption option, Read&& read) {
  try {
    return std::forward<Read>(read)();
  } catch (const OptionError&) {
    throw;
  } catch (const text::ConversionError& error) {
    throw OptionError(option, error.what());
  }
}

}  // namespace korvald::report
