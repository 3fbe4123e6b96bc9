/*
 * Checks the sheet count of a fresh spreadsheet and the reuse of the single cell wrapper.
 */
#include <gtest/gtest.h>

#include "OfficeEnvironment.h"

namespace uoo::testing {
namespace {

TEST_F(CalcTest, NewSpreadsheetHasTwoSheets) { EXPECT_GE(calc().Sheets().Count(), 2); }

TEST_F(CalcTest, RepointedCellWrapperWritesTheLastCellAskedFor) {
  TOOCalcCell& first = sheet().GetCell(0, 0);
  TOOCalcCell& second = sheet().GetCell(1, 1);
  // GetCell returns one wrapper that each call repoints, so first now refers to B2.
  EXPECT_EQ(&first, &second);
  first.AsText("here");
  EXPECT_EQ(sheet().GetCellByName("B2").AsText(), "here");
  EXPECT_EQ(sheet().GetCellByName("A1").AsText(), "");
}

}  // namespace
}  // namespace uoo::testing
