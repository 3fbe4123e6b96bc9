/*
 * Checks zero-based column and row indices against the office's letter-and-number cell names.
 */
#include <gtest/gtest.h>

#include <string>

#include "uOpenOffice/RangeTypes.h"

namespace uoo {
namespace {

TEST(CellName, FollowsTheOfficesLetterColumns) {
  // Column 26 rolls over to AA and 702 to AAA; row 0 prints as 1.
  const struct {
    int col, row;
    const char* name;
  } cases[] = {{0, 0, "A1"},    {25, 0, "Z1"},   {26, 0, "AA1"},   {51, 0, "AZ1"},
               {52, 9, "BA10"}, {701, 0, "ZZ1"}, {702, 0, "AAA1"}, {16383, 1048575, "XFD1048576"}};
  for (const auto& c : cases) EXPECT_EQ(MakeCellName(c.col, c.row), c.name) << c.col;
}

}  // namespace
}  // namespace uoo
