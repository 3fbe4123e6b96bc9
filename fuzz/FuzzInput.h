// Turning a fuzzer's bytes into the lines a file of the same bytes would give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/Cp1251.h"

namespace korvald::fuzz {

inline std::string_view bytesOf(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

inline std::vector<std::string> linesOf(std::string_view bytes) {
  return text::splitLines(text::decodeCp1251(bytes));
}

}  // namespace korvald::fuzz
