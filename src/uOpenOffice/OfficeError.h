// The layer's two kinds of error: a check the layer makes itself
// (LayerCheckError) and a call the office refused (OfficeError). Callers that
// handle the office's refusals catch OfficeError alone, so a wrong use of the
// layer is never taken for the office's answer.
#pragma once

#include <stdexcept>
#include <string>

namespace uoo {

// A check made by the layer itself failed; the message is one of the layer's
// fixed English texts and nothing was changed.
class LayerCheckError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The office refused a call or could not be reached. The message is the
// office's own; officeType names the office's exception type.
class OfficeError : public std::runtime_error {
 public:
  OfficeError(const std::string& message, std::string officeType)
      : std::runtime_error(message), officeType_(std::move(officeType)) {}
  const std::string& officeType() const { return officeType_; }

 private:
  std::string officeType_;
};

}  // namespace uoo
