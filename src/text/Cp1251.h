// Windows-1251 text files with CR LF line ends: the export files and the
// settings templates. Converted at the file boundary; UTF-8 inside.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvald::text {

// A file that cannot be opened, read or written; the message names the path.
class FileInputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A character that has no place in Windows-1251; the message names it.
class EncodingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Never fails: the one byte without a character (0x98) becomes U+FFFD, so it
// stays visible and keeps its position.
std::string decodeCp1251(std::string_view bytes);

// Throws EncodingError for a character that Windows-1251 cannot hold.
std::string encodeCp1251(std::string_view utf8);

// Splits at CR LF, LF or a lone CR. A final line without a line end counts;
// an empty text has no lines.
std::vector<std::string> splitLines(std::string_view text);

// Reads a whole Windows-1251 file as UTF-8 lines.
std::vector<std::string> readCp1251Lines(const std::filesystem::path& path);

// Writes the lines as Windows-1251, each ended by CR LF. The file is written
// beside the target, synced and moved into place, so a failed write leaves an
// existing file as it was; a replaced file keeps its owner and mode, and a
// read-only one is refused. Throws FileInputError or EncodingError.
void writeCp1251Lines(const std::filesystem::path& path, const std::vector<std::string>& lines);

}  // namespace korvald::text
