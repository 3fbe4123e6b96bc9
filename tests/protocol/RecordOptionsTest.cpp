// The options' text a record carries in numbered parts, read back whole.
#include <gtest/gtest.h>

#include "RecordFiles.h"
#include "protocol/RecordReader.h"
#include "support/TempFolder.h"

namespace korvald::protocol {
namespace {

using testing::kDigest;

// Each case is written both as xlsx custom properties and as ods user-defined metadata, and both
// files must read to the same options.
TEST(RecordOptions, PartsJoinInTheirNumbersOrderAndAGapLeavesNoOptions) {
  struct Case {
    const char* name;
    // Pairs in the order written, which differs from the parts' numbers in some cases. Parts are
    // ordered by number, not by name, so -10 comes after -9 even though it sorts before -2 as
    // text.
    std::vector<std::pair<std::string, std::string>> parts;
    // nullopt when the parts cannot be joined: a missing number, or no unnumbered first part.
    // Names such as -x or -1 are not parts and are ignored, leaving just "a".
    std::optional<std::string> options;
  } cases[] = {
      {"in order",
       {{"Korvald-Options", "Коиф a=1\n"}, {"Korvald-Options-2", " b"}},
       "Коиф a=1\n b"},
      {"out of order, ten and more",
       {{"Korvald-Options-10", "j"},
        {"Korvald-Options-2", "b"},
        {"Korvald-Options", "a"},
        {"Korvald-Options-3", "c"},
        {"Korvald-Options-4", "d"},
        {"Korvald-Options-5", "e"},
        {"Korvald-Options-6", "f"},
        {"Korvald-Options-7", "g"},
        {"Korvald-Options-8", "h"},
        {"Korvald-Options-9", "i"}},
       "abcdefghij"},
      {"a part missing", {{"Korvald-Options", "a"}, {"Korvald-Options-3", "c"}}, std::nullopt},
      {"no first part", {{"Korvald-Options-2", "b"}}, std::nullopt},
      {"not a part's name",
       {{"Korvald-Options", "a"}, {"Korvald-Options-x", "b"}, {"Korvald-Options-1", "c"}},
       "a"},
      {"none", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ::korvald::testing::TempFolder folder;
    // Both digests are present, so the file carries a record, and the options digest can be
    // checked separately from the parts.
    std::vector<std::pair<std::string, std::string>> custom{
        {"Korvald-Export-SHA256", kDigest}, {"Korvald-Options-SHA256", std::string(64, 'b')}};
    custom.insert(custom.end(), c.parts.begin(), c.parts.end());
    testing::writeWorkbookWithRecord(folder.path() / "p.xlsx", custom, "korvald");
    // The same pairs as ods user-defined elements. Values go in unescaped, which works because
    // none of them holds markup characters.
    std::string userDefined;
    for (const auto& [name, value] : custom)
      userDefined +=
          "<meta:user-defined meta:name=\"" + name + "\">" + value + "</meta:user-defined>";
    testing::writeZip(folder.path() / "p.ods", testing::odsParts(testing::odsMeta(userDefined)));
    for (const char* file : {"p.xlsx", "p.ods"}) {
      SCOPED_TRACE(file);
      const FoundRecord r = readRecordFile(folder.path() / file);
      EXPECT_EQ(r.options, c.options);
      EXPECT_EQ(r.optionsSha256, std::string(64, 'b')) << "the digest is no part";
    }
  }
}

// The run's time window is read as written, lines and all, and bounded like
// every other field.
TEST(RecordOptions, TheTimeWindowIsReadAsWrittenAndBounded) {
  ::korvald::testing::TempFolder folder;
  // Six newline-ended lines, expected back verbatim, final newline included.
  const std::string window = "03/12/2026\n10\n00\n15/12/2026\n13\n10\n";
  testing::writeWorkbookWithRecord(folder.path() / "p.xlsx",
                                   {{"Korvald-Export-SHA256", kDigest}, {"Korvald-Window", window}},
                                   "korvald");
  // Here the window comes before the digest, so the order of fields in the ods metadata must not
  // matter.
  testing::writeZip(folder.path() / "p.ods",
                    testing::odsParts(testing::odsMeta(
                        "<meta:user-defined meta:name=\"Korvald-Window\">" + window +
                        "</meta:user-defined><meta:user-defined "
                        "meta:name=\"Korvald-Export-SHA256\">" +
                        kDigest + "</meta:user-defined>")));
  // A 2000-character window in a file with no digest at all.
  testing::writeZip(
      folder.path() / "long.ods",
      testing::odsParts(testing::odsMeta("<meta:user-defined meta:name=\"Korvald-Window\">" +
                                         std::string(2000, 'w') + "</meta:user-defined>")));
  for (const char* file : {"p.xlsx", "p.ods"}) {
    SCOPED_TRACE(file);
    EXPECT_EQ(readRecordFile(folder.path() / file).window, window);
  }
  // The length limit throws even though the file carries no export digest.
  EXPECT_THROW(readRecordFile(folder.path() / "long.ods"), RecordError);
}

}  // namespace
}  // namespace korvald::protocol
