/*
 * Tests the text helpers that count, slice and search UTF-8 strings by character rather than by
 * byte, with positions starting at 1. They also cover comparison of short texts and removal or
 * replacement of substrings, with and without case folding of Latin and Cyrillic letters. Slicing
 * is driven by a parameter table that clamps the start at 1 and the end at the text's end. The
 * early-stopping length check is compared with the plain count on every limit.
 */
#include <gtest/gtest.h>

#include "text/Cut.h"

namespace korvald::text {
namespace {

// One table row: the line, a start counted in characters from 1, a count of characters, and the
// expected slice.
struct CutCase {
  const char* line;
  long from;
  long count;
  const char* expected;
};

class CutTable : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutTable, CutsCharactersNotBytes) {
  const CutCase& c = GetParam();
  EXPECT_EQ(cut(c.line, c.from, c.count), c.expected);
}

// Each Cyrillic letter takes two bytes, so "Верх" is 4 characters but 8 bytes. In
// "01234567Ж9abcdefgh" the Ж is character 9 and fills bytes 9 and 10, so character 10 is '9'. The
// last three rows place the first letter before, inside and after the first eight-byte block.
INSTANTIATE_TEST_SUITE_P(
    Positions, CutTable,
    ::testing::Values(CutCase{"abcdef", 2, 3, "bcd"},
                      CutCase{"abcdef", 0, 2, "ab"},    // start below 1 counts as 1
                      CutCase{"abcdef", -5, 2, "ab"},   // ... and the length is not reduced
                      CutCase{"abcdef", 3, 0, ""},      // length zero
                      CutCase{"abcdef", 3, -1, ""},     // length below zero
                      CutCase{"abcdef", 5, 100, "ef"},  // never past the end
                      CutCase{"abcdef", 7, 1, ""},      // start past the end
                      CutCase{"", 1, 5, ""}, CutCase{"Верх с 10:00", 1, 4, "Верх"},
                      CutCase{"Верх с 10:00", 8, 5, "10:00"}, CutCase{"°C°С", 2, 2, "C°"},
                      // plain bytes are skipped eight at a time up to the first letter
                      CutCase{"0123456789Жabc", 11, 2, "Жa"},
                      CutCase{"01234567Ж9abcdefgh", 10, 3, "9ab"},
                      CutCase{"0123456789abcdefЖ", 17, 1, "Ж"}));

// The early stop must give length's answer whatever the bytes and the limit.
TEST(LongerThan, AgreesWithLengthOnEveryLimit) {
  for (std::string_view s : {"", "7", "2026-12", "Верх с 10:00", "°C°С", "0123456789Жabc"}) {
    // Limits run from -1 to one past the byte size, so for multi-byte strings they also pass the
    // character count.
    for (int limit = -1; limit <= static_cast<int>(s.size()) + 1; ++limit)
      EXPECT_EQ(longerThan(s, limit), length(s) > limit) << s << " " << limit;
  }
}

TEST(PrefixWithinBytes, NeverSplitsACharacter) {
  EXPECT_EQ(prefixWithinBytes("abc", 10), "abc");
  EXPECT_EQ(prefixWithinBytes("abc", 2), "ab");
  EXPECT_EQ(prefixWithinBytes("ЖЖ", 4), "ЖЖ");
  EXPECT_EQ(prefixWithinBytes("ЖЖ", 3), "Ж");
  EXPECT_EQ(prefixWithinBytes("aЖ", 2), "a");
  EXPECT_EQ(prefixWithinBytes("Ж", 1), "");
  // € takes three bytes, so a 3-byte budget holds 'a' and only part of €, and that partial
  // character is dropped.
  EXPECT_EQ(prefixWithinBytes("a€b", 3), "a");  // a three-byte character
}

TEST(SameShortText, ComparesEveryByteOfEveryLength) {
  for (std::string_view a : {"", "7", "20.5", "  -12,50", "01.12.2026", "01.12.2026 09:00:00"}) {
    std::string b(a);
    EXPECT_TRUE(sameShortText(a, b)) << a;
    // Changing any single byte must break equality, so the comparison may skip no position at any
    // length.
    for (size_t i = 0; i < b.size(); ++i) {
      std::string changed = b;
      changed[i] = '#';
      EXPECT_FALSE(sameShortText(a, changed)) << a << " at " << i;
    }
    // A text one byte longer differs even though it starts with the whole other text.
    EXPECT_FALSE(sameShortText(a, b + " "));
  }
}

TEST(Position, CountsCharactersFromOne) {
  // The colon follows 17 two-byte letters, so it is character 18 although it is byte 35.
  EXPECT_EQ(position("Мультипликативный: 1,0", ":"), 18);
  EXPECT_EQ(position("abc", "a"), 1);
  EXPECT_EQ(position("abc", "x"), 0);
  // An empty needle counts as not found and gives 0, which is also why beginsWith with an empty
  // prefix is false.
  EXPECT_EQ(position("abc", ""), 0);
  EXPECT_EQ(length("Аддитивный:"), 11);
}

TEST(BeginsWith, MeansFoundAtPositionOne) {
  EXPECT_TRUE(beginsWith("Ярлык:", "Ярлык"));
  EXPECT_FALSE(beginsWith(" Ярлык", "Ярлык"));
  EXPECT_FALSE(beginsWith("Ярл", "Ярлык"));
  EXPECT_FALSE(beginsWith("Ярлык", ""));
}

TEST(Remove, IgnoresCaseOfLatinAndCyrillicLetters) {
  EXPECT_EQ(removeIgnoringCase("00 СУТ. 01 Сут. 02 сут.", "сут."), "00  01  02 ");
  EXPECT_EQ(removeIgnoringCase("12°c 13°C", "°C"), "12 13");
  // Ё and ё fold together like the other Cyrillic letters.
  EXPECT_EQ(removeIgnoringCase("ЁЖИК ёжик", "ёжик"), " ");
  EXPECT_EQ(removeIgnoringCase("Мин мин МИН", "мин"), "  ");
  EXPECT_EQ(removeIgnoringCase("abc", ""), "abc");
  // Removal is one left-to-right pass: what joins up afterwards stays.
  EXPECT_EQ(removeIgnoringCase("ччч..", "ч."), "чч.");
}

TEST(Remove, CaseSensitiveFormsLeaveOtherCaseAlone) {
  EXPECT_EQ(removeAll("+85°С +85°C", "С"), "+85° +85°C");  // Cyrillic Es only
  EXPECT_EQ(replaceAll("12.12/2026", "/", "."), "12.12.2026");
  // Blanks inside and at both ends are removed.
  EXPECT_EQ(removeBlanks(" 1 2 "), "12");
}

}  // namespace
}  // namespace korvald::text
