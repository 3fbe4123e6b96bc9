// The print scale that keeps a page between two page headers on one sheet of
// paper (A4, margins 1900 top and bottom: 25900 printable).
#include <gtest/gtest.h>

#include "protocol_oo/PageLayout.h"

namespace korvald::protocol::oo {
namespace {

TEST(PageScale, FitsTheTallestPageOnOneSheet) {
  const double row = 430.4;  // 430 in whole twips
  struct Case {
    double height;
    int scale;
  };
  for (const Case& c : {Case{60 * row, 100}, Case{61 * row, 98}, Case{62 * row, 97},
                        Case{58 * row + 2 * 560.9, 99}, Case{81 * row, 74}}) {
    EXPECT_EQ(pageScaleFor(c.height), c.scale) << c.height;
    EXPECT_LE(c.height * pageScaleFor(c.height) / 100, 25900) << c.height;
  }
}

}  // namespace
}  // namespace korvald::protocol::oo
