// Reading a written PDF back as a reader shows it, through the poppler tools.
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

namespace korvald::testing {

// What a shell command prints on standard output ("" when it cannot run).
inline std::string commandOutput(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string text;
  std::array<char, 256> chunk{};
  while (pipe && fgets(chunk.data(), chunk.size(), pipe.get())) text += chunk.data();
  return text;
}

// The text of the pages as laid out (pdftotext); "" when the tool is missing.
inline std::string pdfText(const std::filesystem::path& pdf) {
  return commandOutput("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
}

// The number of pages (pdfinfo); -1 when it cannot be read.
inline int pdfPageCount(const std::filesystem::path& pdf) {
  std::istringstream info(commandOutput("pdfinfo '" + pdf.string() + "' 2>/dev/null"));
  for (std::string line; std::getline(info, line);)
    if (line.rfind("Pages:", 0) == 0) return std::atoi(line.c_str() + 6);
  return -1;
}

}  // namespace korvald::testing
