#pragma once

#include <memory>
#include <string>

namespace uoo {

class OfficeConnection;

// Sets the office's locale setting (the one documents take their number
// separators from when they load) for the life of the object, and puts the
// previous one back when it ends. Office errors leave as OfficeError.
class ScopedOfficeLocale {
 public:
  ScopedOfficeLocale(const OfficeConnection& connection, const std::string& locale);
  ~ScopedOfficeLocale();
  ScopedOfficeLocale(const ScopedOfficeLocale&) = delete;
  ScopedOfficeLocale& operator=(const ScopedOfficeLocale&) = delete;

 private:
  struct Access;
  std::unique_ptr<Access> access_;
};

}  // namespace uoo
