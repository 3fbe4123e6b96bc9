#include "report/SampleLine.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "report/SampleTime.h"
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
  // The bytes before a hyphen are exactly the characters before it.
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
  // The hyphen is one byte, so the characters after it start right after it.
  if (plain_ && hyphen_ + 1 + 6 <= kPlainReach) return bytes(line_, hyphen_ + 1, 6);
  return text::cutView(line_.substr(hyphen_ + 1), 1, 6);
}

std::string shortTableTimeText(std::string_view line) {
  return shortDateTimeText(text::cutView(line, 2, 16));
}

bool SampleLine::timesAgree() const { return plain_ && hyphen_ == kUsualHyphen && line_[0] == ' '; }

}  // namespace korvald::report
