#include "shell/launch/OptionsDigest.h"

#include <algorithm>
#include <string_view>

#include "options/SettingsTemplate.h"
#include "protocol/Sha256.h"
#include "text/Cp1251.h"

namespace korvald::launch {
namespace {

constexpr std::string_view kLoadedExportKey = "Последний загруженный=";

size_t utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

std::string encodeReplacing(std::string_view line) {
  try {
    return text::encodeCp1251(line);
  } catch (const text::EncodingError&) {
  }
  std::string bytes;
  for (size_t at = 0; at < line.size();) {
    const size_t length =
        std::min(line.size() - at, utf8Length(static_cast<unsigned char>(line[at])));
    try {
      bytes += text::encodeCp1251(line.substr(at, length));
    } catch (const text::EncodingError&) {
      bytes += '?';
    }
    at += length;
  }
  return bytes;
}

}  // namespace

std::string optionsTemplateBytes(const options::MainWindowModel& window) {
  std::string bytes;
  for (const std::string& line : options::templateLines(window)) {
    if (line.starts_with(kLoadedExportKey)) continue;
    bytes += encodeReplacing(line);
    bytes += "\r\n";
  }
  return bytes;
}

std::string optionsSha256(const options::MainWindowModel& window) {
  return protocol::sha256Hex(optionsTemplateBytes(window));
}

}  // namespace korvald::launch
