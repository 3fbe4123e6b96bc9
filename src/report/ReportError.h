// A computation that cannot give a sound result from the options it was given
// (a step that would never advance, an activation energy without a mean kinetic
// temperature). The message is the text the user is shown.
#pragma once

#include <stdexcept>

namespace korvald::report {

class ReportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace korvald::report
