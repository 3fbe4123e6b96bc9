/*
 * Builds the options template as recorded text and as hashed bytes, leaving out the loaded-export
 * line. The text goes through Windows-1251 and back, so a character the code page cannot hold
 * becomes "?" in both the text and the bytes, and the two stay consistent.
 */
#include "shell/launch/OptionsDigest.h"

#include <algorithm>
#include <string_view>

#include "export/Sha256.h"
#include "options/SettingsTemplate.h"
#include "text/Cp1251.h"
#include "text/Cut.h"

namespace korvald::launch {
namespace {

constexpr std::string_view kLoadedExportKey = "Последний загруженный=";

// Tries the whole line first; on failure it encodes one character at a time, taking each length
// from characterBytes, so only the characters that cannot be encoded become "?".
std::string encodeReplacing(std::string_view line) {
  try {
    return text::encodeCp1251(line);
  } catch (const text::EncodingError&) {
  }
  std::string bytes;
  for (size_t at = 0; at < line.size();) {
    // The min keeps a truncated multi-byte sequence at the line's end from reading past it.
    const size_t length =
        std::min(line.size() - at, text::characterBytes(static_cast<unsigned char>(line[at])));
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

std::string optionsTemplateText(const options::MainWindowModel& window) {
  std::string text;
  for (const std::string& line : options::templateLines(window)) {
    if (line.starts_with(kLoadedExportKey)) continue;
    // Through the code page and back: the text holds what the bytes hold.
    text += text::decodeCp1251(encodeReplacing(line));
    text += '\n';
  }
  return text;
}

std::vector<std::string> optionsTextLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    // A trailing "\n" yields no empty last line: "a\nb\n" gives a and b, matching the text
    // optionsTemplateText builds.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string optionsTextBytes(std::string_view text) {
  std::string bytes;
  for (const std::string& line : optionsTextLines(text)) {
    bytes += encodeReplacing(line);
    bytes += "\r\n";
  }
  return bytes;
}

std::string optionsTemplateBytes(const options::MainWindowModel& window) {
  return optionsTextBytes(optionsTemplateText(window));
}

std::string optionsSha256(const options::MainWindowModel& window) {
  return sha256Hex(optionsTemplateBytes(window));
}

}  // namespace korvald::launch
