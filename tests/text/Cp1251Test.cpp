#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/TempFolder.h"
#include "text/Cp1251.h"

namespace korvald::text {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TempDir : public ::testing::Test {
 protected:
  korvald::testing::TempFolder folder_;
  const fs::path& dir_ = folder_.path();
};

TEST(Cp1251, RoundTripsEveryDefinedByte) {
  std::string all;
  for (int b = 1; b < 256; ++b)
    if (b != 0x98) all.push_back(static_cast<char>(b));
  const std::string utf8 = decodeCp1251(all);
  EXPECT_NE(utf8.find("АБВГ"), std::string::npos);
  EXPECT_NE(utf8.find("°"), std::string::npos);
  EXPECT_NE(utf8.find("№"), std::string::npos);
  EXPECT_EQ(encodeCp1251(utf8), all);
}

TEST(Cp1251, TheUndefinedByteStaysVisibleInItsPlace) {
  const std::string utf8 =
      decodeCp1251(std::string("a\x98"
                               "b\xC0",
                               4));
  EXPECT_EQ(utf8,
            "a\xEF\xBF\xBD"
            "bА");
}

TEST(Cp1251, RefusesToWriteWhatItCannotHold) {
  EXPECT_THROW(encodeCp1251("Température"), EncodingError);
  EXPECT_THROW(encodeCp1251("\xD0"), EncodingError);  // cut-off sequence
  EXPECT_EQ(encodeCp1251(""), "");
}

TEST(Lines, SplitAtCrLfLfAndLoneCr) {
  using V = std::vector<std::string>;
  EXPECT_EQ(splitLines("a\r\nb\r\n"), (V{"a", "b"}));
  EXPECT_EQ(splitLines("a\nb"), (V{"a", "b"}));    // no final line end
  EXPECT_EQ(splitLines("a\rb\r"), (V{"a", "b"}));  // CR only
  EXPECT_EQ(splitLines("a\r\n\r\nb"), (V{"a", "", "b"}));
  EXPECT_EQ(splitLines("\n"), (V{""}));
  EXPECT_EQ(splitLines(""), V{});
  EXPECT_EQ(splitLines(std::string("a\0b\n", 4)), (V{std::string("a\0b", 3)}));
}

TEST_F(TempDir, WritesCrLfWindows1251AndReadsItBack) {
  const fs::path file = dir_ / "t.ini";
  writeCp1251Lines(file, {"Вкл", "", "C:\\Путь"});
  EXPECT_EQ(bytesOf(file), "\xC2\xEA\xEB\r\n\r\nC:\\\xCF\xF3\xF2\xFC\r\n");
  EXPECT_EQ(readCp1251Lines(file), (std::vector<std::string>{"Вкл", "", "C:\\Путь"}));
}

TEST_F(TempDir, AFailedWriteLeavesTheOldFileIntact) {
  const fs::path file = dir_ / "t.ini";
  writeCp1251Lines(file, {"старое"});
  EXPECT_THROW(writeCp1251Lines(file, {"новое", "日本"}), EncodingError);
  EXPECT_EQ(readCp1251Lines(file), std::vector<std::string>{"старое"});
  EXPECT_THROW(writeCp1251Lines(dir_ / "missing" / "t.ini", {"x"}), FileInputError);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(TempDir, UnreadableFilesNameThePath) {
  try {
    readCp1251Lines(dir_ / "absent.txt");
    FAIL();
  } catch (const FileInputError& e) {
    EXPECT_NE(std::string(e.what()).find("absent.txt"), std::string::npos);
  }
  EXPECT_THROW(readCp1251Lines(dir_), FileInputError);
}

}  // namespace
}  // namespace korvald::text
