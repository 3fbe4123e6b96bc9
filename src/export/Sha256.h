// SHA-256 digests as lower-case hex: what ties a protocol to the bytes of
// the export it was made from.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace korvald {

std::string sha256Hex(std::string_view bytes);

// The digest of a file's bytes, read in blocks. Throws std::runtime_error
// naming the file when it cannot be read.
std::string sha256HexOfFile(const std::filesystem::path& file);

}  // namespace korvald
