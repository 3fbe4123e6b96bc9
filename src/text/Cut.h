// Positional text handling of the export and template formats.
//
// Texts are UTF-8 inside the program, but every position and length here
// counts characters, the way the 8-bit files count them: position 1 is the
// first character of a line.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace korvald::text {

// Length of the plain ASCII run at the start of `s`, looking at no more than
// `limit` bytes; eight bytes at a time while none has its high bit set.
inline size_t plainPrefix(std::string_view s, size_t limit) {
  size_t i = 0;
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  for (std::uint64_t word; i + 8 <= limit; i += 8) {
    std::memcpy(&word, s.data() + i, 8);
    if (word & kHighBits) break;
  }
  while (i < limit && static_cast<unsigned char>(s[i]) < 0x80) ++i;
  return i;
}

// True when one of the eight bytes of `word` is `c`.
inline bool wordHasByte(std::uint64_t word, char c) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kHighs = 0x8080808080808080ULL;
  const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
  return ((x - kOnes) & ~x & kHighs) != 0;
}

// True when every byte is a plain ASCII character: positions and byte
// offsets then coincide.
inline bool isPlainAscii(std::string_view s) { return plainPrefix(s, s.size()) == s.size(); }

// a == b for the short texts compared once per sample (dates, readings):
// up to 16 bytes in two overlapping loads instead of a library call.
inline bool sameShortText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const size_t n = a.size();
  if (n > 16) return a == b;
  if (n < 4) {
    for (size_t i = 0; i < n; ++i)
      if (a[i] != b[i]) return false;
    return true;
  }
  if (n < 8) {
    std::uint32_t a1, a2, b1, b2;
    std::memcpy(&a1, a.data(), 4);
    std::memcpy(&b1, b.data(), 4);
    std::memcpy(&a2, a.data() + n - 4, 4);
    std::memcpy(&b2, b.data() + n - 4, 4);
    return ((a1 ^ b1) | (a2 ^ b2)) == 0;
  }
  std::uint64_t a1, a2, b1, b2;
  std::memcpy(&a1, a.data(), 8);
  std::memcpy(&b1, b.data(), 8);
  std::memcpy(&a2, a.data() + n - 8, 8);
  std::memcpy(&b2, b.data() + n - 8, 8);
  return ((a1 ^ b1) | (a2 ^ b2)) == 0;
}

// Number of characters (not bytes) of a UTF-8 text.
int length(std::string_view s);

// The same answer as length(s) > limit, without counting a long text to its
// end: a text is tested against a few characters once per line it is read from.
bool longerThan(std::string_view s, int limit);

// The longest start of `s` of at most `maxBytes` bytes that splits no
// character.
std::string_view prefixWithinBytes(std::string_view s, size_t maxBytes);

// Bytes of the character that `lead` begins, told by the lead byte alone:
// 1 for a byte that begins no longer sequence.
inline size_t characterBytes(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Cuts from position `from`, at most `count` characters. A start below 1
// counts as 1 without shortening the cut; a count of zero or below gives an
// empty text; the cut never reaches past the end of the text.
std::string cut(std::string_view s, long from, long count);

// The same cut as a view into `s`, for callers that only read it.
std::string_view cutView(std::string_view s, long from, long count);

// Everything from position `from` to the end (a start below 1 counts as 1).
std::string cutFrom(std::string_view s, long from);

// Position of the first occurrence of `needle` in `s`, 0 when absent.
int position(std::string_view s, std::string_view needle);

// True when `prefix` is found at position 1.
bool beginsWith(std::string_view s, std::string_view prefix);

// Removes every occurrence of `x`, comparing Latin and Cyrillic letters
// without regard to case.
std::string removeIgnoringCase(std::string_view s, std::string_view x);

// Removes every occurrence of `x`, case-sensitively.
std::string removeAll(std::string_view s, std::string_view x);

// Replaces every occurrence of `from` by `to`, case-sensitively, left to right.
std::string replaceAll(std::string_view s, std::string_view from, std::string_view to);

// Replaces every occurrence of `from` by `to`, ignoring case.
std::string replaceIgnoringCase(std::string_view s, std::string_view from, std::string_view to);

// Removes every blank (the space character).
std::string removeBlanks(std::string_view s);

// Lower-case fold of Latin and Cyrillic letters; other characters unchanged.
// Byte lengths are preserved, so offsets in the fold match the original.
std::string foldCase(std::string_view s);

}  // namespace korvald::text
