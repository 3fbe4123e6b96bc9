#include "uOpenOffice/OfficeSettings.h"

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>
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

// KORVALD_OFFICE_TIMEOUT sets the answer timeout in whole seconds, from 1 to
// an hour; anything else leaves the default. A first start with a fresh
// profile takes a minute on a heavily loaded machine.
std::optional<std::chrono::seconds> SecondsFrom(const char* text) {
  if (!text || !*text) return std::nullopt;
  long seconds = 0;
  const char* end = text + std::strlen(text);
  const auto [rest, error] = std::from_chars(text, end, seconds);
  if (error != std::errc() || rest != end || seconds < 1 || seconds > 3600) return std::nullopt;
  return std::chrono::seconds(seconds);
}

}  // namespace

OfficeSettings OfficeSettings::FromEnvironment() {
  OfficeSettings settings;
  settings.binary = EnvironmentOr("KORVALD_SOFFICE", "/usr/lib/libreoffice/program/soffice");
  // One office per process: an office this process did not start may be
  // ending with the process that did, and is never joined unasked.
  const std::string perProcess =
      "korvald_office_" + std::to_string(::getuid()) + "_" + std::to_string(::getpid());
  settings.pipeName = EnvironmentOr("KORVALD_OFFICE_PIPE", perProcess);
  if (!IsSafePipeName(settings.pipeName)) settings.pipeName = perProcess;
  if (const auto timeout = SecondsFrom(std::getenv("KORVALD_OFFICE_TIMEOUT")))
    settings.answerTimeout = *timeout;
  return settings;
}

}  // namespace uoo
