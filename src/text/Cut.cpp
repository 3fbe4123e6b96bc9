/*
 * Character-counted text operations over UTF-8: a character is counted at each byte that is not a
 * continuation byte (10xxxxxx), and positions become byte offsets with plainPrefix as a fast path
 * over ASCII. Case-insensitive replacing searches a foldCase copy and copies text from the
 * original, which works because folding keeps every byte length.
 */
#include "text/Cut.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace korvald::text {

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset of the character at zero-based index `chars`, or s.size().
size_t byteOffset(std::string_view s, long chars) {
  // Most lines are plain ASCII, where characters and bytes coincide.
  const size_t limit = std::min(s.size(), static_cast<size_t>(std::max(chars, 0L)));
  // Every ASCII byte is one character, so an all-ASCII start answers at once: byteOffset("abc", 5)
  // gets limit 3 and returns 3.
  size_t i = plainPrefix(s, limit);
  if (i == limit) return limit;
  chars -= static_cast<long>(i);
  while (chars > 0 && i < s.size()) {
    // Steps past a lead byte and its continuation bytes. Example "aбв", chars 2: plainPrefix stops
    // at 1, chars becomes 1, and i moves past б's two bytes to 3, the offset of в.
    ++i;
    while (i < s.size() && isContinuation(static_cast<unsigned char>(s[i]))) ++i;
    --chars;
  }
  return i;
}

int charsBefore(std::string_view s, size_t byte) {
  int n = 0;
  for (size_t i = 0; i < byte && i < s.size(); ++i)
    if (!isContinuation(static_cast<unsigned char>(s[i]))) ++n;
  return n;
}

}  // namespace

int length(std::string_view s) { return charsBefore(s, s.size()); }

bool longerThan(std::string_view s, int limit) {
  if (limit < 0) return true;
  if (s.size() <= static_cast<size_t>(limit)) return false;  // a character takes a byte at least
  int characters = 0;
  for (const char c : s)
    if (!isContinuation(static_cast<unsigned char>(c)) && ++characters > limit) return true;
  return false;
}

std::string_view prefixWithinBytes(std::string_view s, size_t maxBytes) {
  if (s.size() <= maxBytes) return s;
  // s[end] is the first byte dropped; while it continues a character, backing up drops that
  // character's lead too. Example "aб" with 2 bytes: s[2] continues б, so end becomes 1, giving
  // "a".
  size_t end = maxBytes;
  while (end > 0 && isContinuation(static_cast<unsigned char>(s[end]))) --end;
  return s.substr(0, end);
}

std::string_view cutView(std::string_view s, long from, long count) {
  if (count <= 0) return {};
  if (from < 1) from = 1;
  // A plain ASCII stretch up to the cut's end is cut by byte, in one look.
  const auto begin = static_cast<size_t>(from - 1);
  const size_t end = std::min(s.size(), begin + static_cast<size_t>(count));
  // Example: cut("abcdef", 2, 3) has begin 1 and end 4, all ASCII, giving "bcd". A start past the
  // end leaves end no greater than begin, and the slow path returns empty.
  if (begin < end && plainPrefix(s, end) == end) return s.substr(begin, end - begin);
  const size_t first = byteOffset(s, from - 1);
  if (first >= s.size()) return {};
  // byteOffset stops at the rest's size, so the cut never passes the end.
  return s.substr(first, byteOffset(s.substr(first), count));
}

std::string cut(std::string_view s, long from, long count) {
  return std::string(cutView(s, from, count));
}

std::string cutFrom(std::string_view s, long from) {
  if (from < 1) from = 1;
  const size_t begin = byteOffset(s, from - 1);
  return std::string(s.substr(std::min(begin, s.size())));
}

int position(std::string_view s, std::string_view needle) {
  if (needle.empty()) return 0;
  const size_t at = s.find(needle);
  if (at == std::string_view::npos) return 0;
  // Found by bytes, then turned into a 1-based character position: in "бa", "a" is at byte 2 with
  // one character before it, so position 2.
  return charsBefore(s, at) + 1;
}

bool beginsWith(std::string_view s, std::string_view prefix) {
  // An empty prefix is never a match.
  return !prefix.empty() && s.substr(0, prefix.size()) == prefix;
}

std::string foldCase(std::string_view s) {
  std::string out(s);
  for (size_t i = 0; i < out.size(); ++i) {
    auto c = static_cast<unsigned char>(out[i]);
    if (c >= 'A' && c <= 'Z') {
      out[i] = static_cast<char>(c + 32);
    } else if (c == 0xD0 && i + 1 < out.size()) {
      auto d = static_cast<unsigned char>(out[i + 1]);
      // Each Cyrillic capital from U+0400 to U+042F is two bytes led by 0xD0, and its lower case
      // is two bytes too, so each branch rewrites two bytes as two: Я (D0 AF) becomes я (D1 8F).
      if (d >= 0x90 && d <= 0x9F) {  // А..П -> а..п
        out[i + 1] = static_cast<char>(d + 0x20);
      } else if (d >= 0xA0 && d <= 0xAF) {  // Р..Я -> р..я
        out[i] = static_cast<char>(0xD1);
        out[i + 1] = static_cast<char>(d - 0x20);
      } else if (d >= 0x80 && d <= 0x8F) {  // Ѐ..Џ (Ё among them) -> ѐ..џ
        out[i] = static_cast<char>(0xD1);
        out[i + 1] = static_cast<char>(d + 0x10);
      }
      // Skips the second byte of any 0xD0 pair, letter or not.
      ++i;
    }
  }
  return out;
}

namespace {

std::string replaceIn(std::string_view s, std::string_view haystack, std::string_view needle,
                      std::string_view to) {
  // An empty needle would match at `at` forever without advancing.
  if (needle.empty()) return std::string(s);
  std::string out;
  out.reserve(s.size());
  size_t at = 0;
  for (;;) {
    // Matches are found in `haystack` but copied out of `s` at the same offsets, so both need
    // equal byte lengths; the search resumes past each hit: replaceAll("aaa", "aa", "b") gives
    // "ba".
    const size_t hit = haystack.find(needle, at);
    if (hit == std::string_view::npos) break;
    out.append(s.substr(at, hit - at));
    out.append(to);
    at = hit + needle.size();
  }
  out.append(s.substr(at));
  return out;
}

}  // namespace

std::string replaceAll(std::string_view s, std::string_view from, std::string_view to) {
  return replaceIn(s, s, from, to);
}

std::string replaceIgnoringCase(std::string_view s, std::string_view from, std::string_view to) {
  const std::string folded = foldCase(s);
  const std::string needle = foldCase(from);
  // Unmatched text keeps its own case, being copied from `s`; `to` goes in as given.
  return replaceIn(s, folded, needle, to);
}

std::string removeIgnoringCase(std::string_view s, std::string_view x) {
  return replaceIgnoringCase(s, x, {});
}

std::string removeAll(std::string_view s, std::string_view x) { return replaceAll(s, x, {}); }

std::string removeBlanks(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  // Only the space is removed; tabs and other blanks stay.
  for (char c : s)
    if (c != ' ') out.push_back(c);
  return out;
}

}  // namespace korvald::text
