#include "uOpenOffice/FileNames.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "uOpenOffice/OfficeProcess.h"

namespace uoo {

std::string FileNameToURL(const std::string& FileName) {
  std::string name = FileName;
  std::replace(name.begin(), name.end(), '\\', '/');
  std::filesystem::path path(name);
  if (!path.is_absolute()) {
    std::error_code ignored;
    path = std::filesystem::absolute(path, ignored);
  }
  return PathToFileUrl(path.lexically_normal());
}

std::string UpperAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::string UpperExtension(const std::string& FileName) {
  const auto dot = FileName.rfind('.');
  if (dot == std::string::npos) return {};
  const auto separator = FileName.find_last_of("\\/:");
  if (separator != std::string::npos && separator > dot) return {};
  return UpperAscii(FileName.substr(dot));
}

}  // namespace uoo
