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
    // The error is dropped, and the path is whatever absolute returned for it.
    path = std::filesystem::absolute(path, ignored);
  }
  return PathToFileUrl(path.lexically_normal());
}

std::string DecodePercent(const std::string& url) {
  const auto hexValue = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string text;
  text.reserve(url.size());
  for (std::size_t i = 0; i < url.size(); ++i) {
    // Both hex digits must be present and valid: a trailing "%4" or "%zz" is copied as it stands.
    if (url[i] == '%' && i + 2 < url.size() && hexValue(url[i + 1]) >= 0 &&
        hexValue(url[i + 2]) >= 0) {
      text += static_cast<char>(hexValue(url[i + 1]) * 16 + hexValue(url[i + 2]));
      i += 2;
    } else {
      text += url[i];
    }
  }
  return text;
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
  // A dot in a folder name, as in "a.b/c", gives no extension, since the last separator follows
  // it.
  if (separator != std::string::npos && separator > dot) return {};
  return UpperAscii(FileName.substr(dot));
}

}  // namespace uoo
