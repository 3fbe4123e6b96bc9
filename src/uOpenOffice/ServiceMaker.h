#pragma once

#include <functional>
#include <string>

#include "uOpenOffice/OfficeRef.h"

namespace uoo {

// Makes a helper service of the office by name (a picture loader), through
// the office's service manager; the document object hands it down to the
// wrappers that need one.
using OfficeServiceMaker = std::function<OfficeRef(const std::string&)>;

}  // namespace uoo
