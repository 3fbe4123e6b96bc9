/*
 * Checks sha256Hex against two fixed texts, then checks that hashing a written file gives the same
 * digest as hashing its bytes in memory, and that the error for an unreadable file names that
 * file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "export/Sha256.h"
#include "support/TempFolder.h"

namespace korvald {
namespace {

TEST(Sha256, KnownDigestsOfTextsAndOfAFileLargerThanOneBlock) {
  EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

  testing::TempFolder folder;
  const auto file = folder.path() / "export.txt";
  std::string bytes(200000, '\0');
  // Fills the bytes with a varying pattern cut to one byte each; for i = 513 that is 3591 + 1 =
  // 3592, stored as 8.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + (i >> 9));
  std::ofstream(file, std::ios::binary) << bytes;
  EXPECT_EQ(sha256HexOfFile(file), sha256Hex(bytes));
}

TEST(Sha256, AFileThatCannotBeReadIsNamed) {
  testing::TempFolder folder;
  try {
    sha256HexOfFile(folder.path() / "missing.txt");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("missing.txt"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace korvald
