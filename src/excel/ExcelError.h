// The one error kind of the layer: what a failed automation call reports.
#pragma once

#include <stdexcept>

namespace korvald::excel {

class AutomationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace korvald::excel
