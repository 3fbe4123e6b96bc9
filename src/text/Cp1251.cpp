/*
 * Converts between Windows-1251 and UTF-8 through iconv and moves whole files across that
 * boundary. A per-thread Converter fills a fixed buffer and hands each sequence iconv cannot
 * convert to a callback: decoding puts U+FFFD in place of the byte, encoding throws EncodingError
 * naming the character. Reading splits the decoded text into lines; writing encodes every line
 * first, then replaces the file through AsideFile.
 */
#include "text/Cp1251.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>

#include "system/AsideFile.h"
#include "text/Cut.h"

namespace korvald::text {

namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
    if (handle_ == reinterpret_cast<iconv_t>(-1))
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
  }
  ~Converter() { iconv_close(handle_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts `in`; on a sequence it cannot convert calls onBad(rest, out),
  // which must say how much input it consumed and may append output. Works
  // through a fixed buffer so the output is never zero-filled in advance.
  template <typename OnBad>
  std::string run(std::string_view in, OnBad onBad) {
    // Resets the conversion state, so an earlier run on this thread's handle that stopped at a bad
    // sequence leaves nothing behind.
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    out.reserve(in.size() + in.size() / 2);
    char buffer[1 << 16];
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    while (srcLeft > 0) {
      char* dst = buffer;
      size_t dstLeft = sizeof buffer;
      const size_t done = iconv(handle_, &src, &srcLeft, &dst, &dstLeft);
      // Saved before append can change errno; output made before a failure is still appended.
      const int error = errno;
      out.append(buffer, static_cast<size_t>(dst - buffer));
      // Success means all input was used, which ends the loop; E2BIG only means the buffer filled,
      // so the next pass empties it. EILSEQ and EINVAL go to onBad.
      if (done != static_cast<size_t>(-1) || error == E2BIG) continue;
      const size_t consumed = onBad(std::string_view(src, srcLeft), out);
      src += consumed;
      srcLeft -= consumed;
    }
    return out;
  }

 private:
  iconv_t handle_;
};

}  // namespace

std::string decodeCp1251(std::string_view bytes) {
  // One handle per thread, since an iconv handle carries conversion state between calls.
  thread_local Converter converter("UTF-8", "CP1251");
  return converter.run(bytes, [](std::string_view, std::string& out) {
    out.append("\xEF\xBF\xBD");
    return size_t{1};
  });
}

std::string encodeCp1251(std::string_view utf8) {
  thread_local Converter converter("CP1251", "UTF-8");
  return converter.run(utf8, [](std::string_view rest, std::string&) -> size_t {
    // The character's length from its lead byte, capped at what is left so that a sequence cut off
    // at the end is not overrun; a lead of 0xE2 gives three bytes.
    const size_t n = std::min(rest.size(), characterBytes(static_cast<unsigned char>(rest[0])));
    throw EncodingError("The character \"" + std::string(rest.substr(0, n)) +
                        "\" cannot be written in the Windows-1251 code page");
  });
}

// Example: "a\r\nb\rc" gives a, b and c; "a\n\n" gives "a" and an empty line.
std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || text[i] == '\r') {
      lines.emplace_back(text.substr(start, i - start));
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

namespace {

[[noreturn]] void failOn(const std::filesystem::path& path, const char* what, int error) {
  throw FileInputError(std::string(what) + " \"" + path.string() +
                       "\": " + std::generic_category().message(error));
}

}  // namespace

std::vector<std::string> readCp1251Lines(const std::filesystem::path& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) failOn(path, "Cannot read file", EISDIR);
  std::ifstream in(path, std::ios::binary);
  if (!in) failOn(path, "Cannot open file", errno ? errno : ENOENT);
  std::string bytes;
  char chunk[1 << 16];
  // The last, partial chunk makes read fail while gcount is still above zero; the loop ends on the
  // following pass, when gcount is 0.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
    bytes.append(chunk, static_cast<size_t>(in.gcount()));
  if (in.bad()) failOn(path, "Cannot read file", errno ? errno : EIO);
  return splitLines(decodeCp1251(bytes));
}

void writeCp1251Lines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::string bytes;
  // Every line is encoded before the aside file exists, so an EncodingError leaves the target and
  // its folder untouched.
  for (const auto& line : lines) {
    bytes += encodeCp1251(line);
    bytes += "\r\n";
  }
  // The template is replaced whole or not at all; a replaced one keeps its
  // owner and mode, and a read-only one is refused.
  try {
    // If write or moveIntoPlace throws, leaving this scope removes the aside file.
    system::AsideFile aside(path);
    aside.write(bytes);
    aside.moveIntoPlace();
  } catch (const system::AsideFileError& error) {
    throw FileInputError("Cannot write file \"" + path.string() + "\": " + error.reason());
  }
}

}  // namespace korvald::text
