#include "uOpenOffice/OfficeSettings.h"

#include <unistd.h>

#include <cstdlib>
#include <utility>

namespace uoo {
namespace {

std::string EnvironmentOr(const char* name, std::string fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::string(value) : std::move(fallback);
}

// The pipe name becomes part of the office's accept string; anything beyond
// these characters could change what the office listens on.
bool IsSafePipeName(const std::string& name) {
  if (name.empty() || name.size() > 100) return false;
  for (const char c : name) {
    const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '_' || c == '-' || c == '.';
    if (!safe) return false;
  }
  return true;
}

}  // namespace

OfficeSettings OfficeSettings::FromEnvironment() {
  OfficeSettings settings;
  settings.binary = EnvironmentOr("KORVALD_SOFFICE", "/usr/lib/libreoffice/program/soffice");
  const std::string perUser = "korvald_office_" + std::to_string(::getuid());
  settings.pipeName = EnvironmentOr("KORVALD_OFFICE_PIPE", perUser);
  if (!IsSafePipeName(settings.pipeName)) settings.pipeName = perUser;
  return settings;
}

}  // namespace uoo
