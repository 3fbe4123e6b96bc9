// The byte path of the sample line reader. A protocol run reads three fields
// of up to 100,000 lines, and cutting by characters decodes every line's
// UTF-8 from its start; the lines a logger writes are plain ASCII up to
// their reading, so their positions are bytes. Why the fields are exactly
// those plainSampleFields cuts:
//
// - A field is taken by byte only when every byte up to position 27, the last
//   one read so, is ASCII: there each character is one byte, so character
//   position n is byte n - 1.
// - The first "-" is looked for in the first 18 bytes a word at a time, and
//   taken at position 19 only when none of them is one: it is then the first
//   "-" of the line. Any other line finds its hyphen by the plain search.
// - The bytes before a hyphen are the characters before it whatever the line
//   holds, and the characters after a one-byte hyphen start right after it.
//
// SampleLineTest pins the byte path against plainSampleFields.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "report/SampleLine.h"
#include "text/Cut.h"

namespace korvald::report {

namespace {

constexpr size_t kUsualHyphen = 18;  // position 19
constexpr size_t kPlainReach = 27;   // the last position read by byte

// A view of bytes [from, from + count), clipped to the text.
std::string_view bytes(std::string_view s, size_t from, size_t count) {
  return from >= s.size() ? std::string_view{} : s.substr(from, count);
}

size_t firstHyphen(std::string_view line) {
  if (line.size() > kUsualHyphen && line[kUsualHyphen] == '-') {
    std::uint64_t first, second;
    std::memcpy(&first, line.data(), 8);
    std::memcpy(&second, line.data() + 8, 8);
    if (!text::wordHasByte(first, '-') && !text::wordHasByte(second, '-') && line[16] != '-' &&
        line[17] != '-')
      return kUsualHyphen;
  }
  return line.find('-');
}

}  // namespace

SampleLine::SampleLine(std::string_view line)
    : line_(line),
      hyphen_(firstHyphen(line)),
      plain_(text::isPlainAscii(line.substr(0, std::min(line.size(), kPlainReach)))) {}

std::string_view SampleLine::beforeHyphen() const {
  return hyphen_ == std::string_view::npos ? std::string_view{} : line_.substr(0, hyphen_);
}

std::string_view SampleLine::timeText() const {
  return plain_ ? bytes(line_, 1, 17) : text::cutView(line_, 2, 17);
}

std::string_view SampleLine::temperature() const {
  return plain_ ? bytes(line_, 19, 8) : text::cutView(line_, 20, 8);
}

std::string_view SampleLine::tableValue() const {
  if (hyphen_ == std::string_view::npos) return text::cutView(line_, 1, 6);
  if (plain_ && hyphen_ + 1 + 6 <= kPlainReach) return bytes(line_, hyphen_ + 1, 6);
  return text::cutView(line_.substr(hyphen_ + 1), 1, 6);
}

bool SampleLine::timesAgree() const { return plain_ && hyphen_ == kUsualHyphen && line_[0] == ' '; }

}  // namespace korvald::report
