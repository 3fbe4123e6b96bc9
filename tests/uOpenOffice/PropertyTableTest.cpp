/*
 * Table-driven round-trip tests for the property groups of a Calc cell's characters and paragraph
 * and of a page style. Each table entry pairs a label with setter and getter member pointers and a
 * value that differs from the office's default. ExpectRoundTrips writes through one call of the
 * lookup and reads back through another. Further tests check that change callbacks fire only after
 * successful writes, and that struct-valued members such as shadow and size survive the round
 * trip.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "OfficeEnvironment.h"

namespace uoo::testing {
namespace {

// Each member is written with a value other than the office's default and read
// back through a fresh lookup, so that a wrong property name, a wrong value
// type or a lost colour conversion shows.
template <typename Group, typename Value>
struct Member {
  // Label shown through SCOPED_TRACE, so a failure names the member.
  const char* name;
  // Setter and getter share one name; the member pointer's type picks the right overload when the
  // table takes &Char::Color.
  void (Group::*write)(Value);
  Value (Group::*read)();
  Value value;
};

// Text setters take const std::string&, which Member<Group, std::string> could not express, so
// texts have their own entry type.
template <typename Group>
struct TextMember {
  const char* name;
  void (Group::*write)(const std::string&);
  std::string (Group::*read)();
  std::string value;
};

// One list per value type; a group with no members of a type leaves that list empty.
template <typename Group>
struct Members {
  std::vector<Member<Group, std::int32_t>> numbers;
  std::vector<Member<Group, bool>> flags;
  std::vector<TextMember<Group>> texts;
};

// group() is called once for the write and once more for the read, as the round trip requires.
template <typename Group, typename Value, typename Lookup>
void ExpectRoundTrips(const std::vector<Member<Group, Value>>& members, Lookup group) {
  for (const auto& member : members) {
    SCOPED_TRACE(member.name);
    (group().*member.write)(member.value);
    EXPECT_EQ((group().*member.read)(), member.value);
  }
}

// Texts are handled inline because they are TextMember entries, not Member.
template <typename Group, typename Lookup>
void ExpectRoundTrips(const Members<Group>& members, Lookup group) {
  ExpectRoundTrips(members.numbers, group);
  ExpectRoundTrips(members.flags, group);
  for (const auto& member : members.texts) {
    SCOPED_TRACE(member.name);
    (group().*member.write)(member.value);
    EXPECT_EQ((group().*member.read)(), member.value);
  }
}

using Char = TOOCharProperties;
using Para = TOOParaProperties;
using Style = TOOCalcPageStyle;

// The character members a spreadsheet cell carries (the rest belong to text).
const Members<Char> kCellCharMembers = {
    {
        {"Color", &Char::Color, &Char::Color, 0x0000FF},
        {"Height", &Char::Height, &Char::Height, 13},
        {"Weight", &Char::Weight, &Char::Weight, 150},
        {"Underline", &Char::Underline, &Char::Underline, 1},
        {"Posture", &Char::Posture, &Char::Posture, 2},
        {"Strikeout", &Char::Strikeout, &Char::Strikeout, 1},
        {"Emphasis", &Char::Emphasis, &Char::Emphasis, 1},
        {"Relief", &Char::Relief, &Char::Relief, 1},
        {"UnderlineColor", &Char::UnderlineColor, &Char::UnderlineColor, 0x00FF00},
    },
    {
        {"CrossedOut", &Char::CrossedOut, &Char::CrossedOut, true},
        {"WordMode", &Char::WordMode, &Char::WordMode, true},
        {"Shadowed", &Char::Shadowed, &Char::Shadowed, true},
        {"Contoured", &Char::Contoured, &Char::Contoured, true},
        {"UnderlineHasColor", &Char::UnderlineHasColor, &Char::UnderlineHasColor, true},
    },
    {
        {"FontName", &Char::FontName, &Char::FontName, "Liberation Serif"},
        {"FontStyleName", &Char::FontStyleName, &Char::FontStyleName, "Bold"},
    },
};

// Only two paragraph members are covered here; alignment is tested separately below.
const Members<Para> kCellParaMembers = {
    {
        {"LastLineAlignment", &Para::LastLineAlignment, &Para::LastLineAlignment, 2},
    },
    {
        {"IsHyphenation", &Para::IsHyphenation, &Para::IsHyphenation, true},
    },
    {},
};

const Members<Style> kPageStyleMembers = {
    {
        {"BackColor", &Style::BackColor, &Style::BackColor, 0x0000FF},
        {"PageScale", &Style::PageScale, &Style::PageScale, 80},
        {"ScaleToPages", &Style::ScaleToPages, &Style::ScaleToPages, 2},
        {"FirstPageNumber", &Style::FirstPageNumber, &Style::FirstPageNumber, 3},
        {"HeaderBackColor", &Style::HeaderBackColor, &Style::HeaderBackColor, 0x00FF00},
        {"FooterBackColor", &Style::FooterBackColor, &Style::FooterBackColor, 0xFF0000},
    },
    {
        {"HeaderIsOn", &Style::HeaderIsOn, &Style::HeaderIsOn, false},
        {"FooterIsOn", &Style::FooterIsOn, &Style::FooterIsOn, false},
        {"CenterHorizontally", &Style::CenterHorizontally, &Style::CenterHorizontally, true},
        {"CenterVertically", &Style::CenterVertically, &Style::CenterVertically, true},
        {"PrintAnnotations", &Style::PrintAnnotations, &Style::PrintAnnotations, true},
        {"PrintGrid", &Style::PrintGrid, &Style::PrintGrid, true},
        {"PrintHeaders", &Style::PrintHeaders, &Style::PrintHeaders, true},
        {"PrintCharts", &Style::PrintCharts, &Style::PrintCharts, false},
        {"PrintObjects", &Style::PrintObjects, &Style::PrintObjects, false},
        {"PrintDrawing", &Style::PrintDrawing, &Style::PrintDrawing, false},
        {"PrintFormulas", &Style::PrintFormulas, &Style::PrintFormulas, true},
        {"PrintZeroValues", &Style::PrintZeroValues, &Style::PrintZeroValues, false},
        {"PrintDownFirst", &Style::PrintDownFirst, &Style::PrintDownFirst, false},
    },
    {},
};

// Cell (2, 3) takes every value, while (2, 4) must still show the office's default weight of 100.
TEST_F(CalcTest, CharacterMembersOfACellRoundTrip) {
  ExpectRoundTrips(kCellCharMembers, [&]() -> Char& { return sheet().GetCell(2, 3).Font(); });
  // Another cell keeps the office's defaults.
  EXPECT_EQ(sheet().GetCell(2, 4).Font().Weight(), 100);
}

TEST_F(CalcTest, ParagraphMembersOfACellRoundTrip) {
  ExpectRoundTrips(kCellParaMembers, [&]() -> Para& { return sheet().GetCell(2, 3).Para(); });
  for (const TOpenPHA alignment : {ophLeft, ophRight, ophBlock, ophCenter}) {
    sheet().GetCell(2, 3).Para().HoriAlignment(alignment);
    EXPECT_EQ(sheet().GetCell(2, 3).Para().HoriAlignment(), alignment);
  }
}

// Owners that push a changed object back learn of every successful write, also
// of those through the paragraph's own margin and border groups.
TEST_F(CalcTest, ChangeCallbacksFollowSuccessfulWritesOnly) {
  // A copy of a Para would carry callbacks into its owner, so the type must not be copyable.
  static_assert(!std::is_copy_constructible_v<Para>, "owned groups call back their owner");
  int paraChanges = 0;
  int fontChanges = 0;
  Para& para = sheet().GetCell(2, 3).Para();
  // The callback must receive this very object, including for writes made through a fresh lookup
  // of the same cell.
  para.FOnChange = [&](Para& changed) {
    EXPECT_EQ(&changed, &para);
    ++paraChanges;
  };
  Char& font = sheet().GetCell(2, 3).Font();
  font.FOnChange = [&](Char&) { ++fontChanges; };
  // The groups belong to the shared document object: they must not keep
  // callbacks into this test's locals whatever happens below.
  struct Unhook {
    Para& para;
    Char& font;
    // The destructor runs on every exit, including a failed ASSERT or an exception.
    ~Unhook() {
      para.FOnChange = nullptr;
      font.FOnChange = nullptr;
    }
  } unhook{para, font};

  // Expected counts: the alignment and the margin write each notify the paragraph (2), the border
  // write throws and must not notify, and the weight write notifies the font (1).
  para.HoriAlignment(ophCenter);
  sheet().GetCell(2, 3).Para().Margin().Left(300);
  EXPECT_NEAR(sheet().GetCell(2, 3).Para().Margin().Left(), 300, 2);
  EXPECT_THROW(sheet().GetCell(2, 3).Para().Border().LeftDistance(5), OfficeError);
  font.Weight(150);
  EXPECT_EQ(paraChanges, 2);
  EXPECT_EQ(fontChanges, 1);
}

TEST_F(CalcTest, PageStyleMembersRoundTrip) {
  calc().PageStyles().Append("PropertyTableStyle");
  ExpectRoundTrips(kPageStyleMembers, [&]() -> Style& {
    return calc().PageStyles().GetPageStyleByName("PropertyTableStyle");
  });
  // The protocol's page: A4 with fixed margins, no header or footer.
  Style& style = calc().PageStyles().GetPageStyleByName("PropertyTableStyle");
  style.Margin().Left(1500);
  style.Margin().Top(1900);
  style.Margin().Bottom(1700);
  EXPECT_NEAR(calc().PageStyles().GetPageStyleByName("PropertyTableStyle").Margin().Left(), 1500,
              2);
  EXPECT_NEAR(calc().PageStyles().GetPageStyleByName("PropertyTableStyle").Margin().Top(), 1900, 2);
  EXPECT_NEAR(calc().PageStyles().GetPageStyleByName("PropertyTableStyle").Margin().Bottom(), 1700,
              2);
  // Struct members: the colour inside a shadow travels converted like any other.
  const TOpenShadowFormat shadow{osfBottomRight, 200, false, 0x0000FF};
  style.ShadowFormat(shadow);
  const TOpenShadowFormat back =
      calc().PageStyles().GetPageStyleByName("PropertyTableStyle").ShadowFormat();
  EXPECT_EQ(back.Location, shadow.Location);
  EXPECT_NEAR(back.ShadowWidth, shadow.ShadowWidth, 2);
  EXPECT_EQ(back.IsTransparent, shadow.IsTransparent);
  EXPECT_EQ(back.Color, shadow.Color);
  // 14800 × 21000 in 1/100 mm is A5 portrait.
  style.Size(TOpenSize{14800, 21000});
  const TOpenSize size = calc().PageStyles().GetPageStyleByName("PropertyTableStyle").Size();
  EXPECT_NEAR(size.Width, 14800, 2);
  EXPECT_NEAR(size.Height, 21000, 2);
}

}  // namespace
}  // namespace uoo::testing
