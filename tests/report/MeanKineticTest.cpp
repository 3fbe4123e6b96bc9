#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "report/MeanKinetic.h"
#include "report/ReportError.h"
#include "text/NumberText.h"

namespace korvald::report {
namespace {

std::vector<std::string> runningTexts(const char* activationEnergy,
                                      std::vector<double> temperatures, int decimals = 3) {
  MktAccumulator mkt = startMkt(activationEnergy);
  std::vector<std::string> texts;
  for (double T : temperatures) texts.push_back(mktText(addSample(mkt, T), decimals));
  return texts;
}

TEST(MeanKinetic, WorkedValuesWithTheDefaultActivationEnergy) {
  struct Case {
    std::vector<double> temperatures;
    std::vector<std::string> expected;
  } cases[] = {
      {{20, 30}, {"20.000", "26.260"}},  // the arithmetic mean would be 25
      {{-40, 25}, {"-40.000", "18.964"}},
      {{5.5}, {"5.500"}},
      {{-30, -30, -30}, {"-30.000", "-30.000", "-30.000"}},
  };
  for (const auto& c : cases) EXPECT_EQ(runningTexts("83,14472", c.temperatures), c.expected);
}

TEST(MeanKinetic, ReadsTheActivationEnergyWithPointOrComma) {
  EXPECT_EQ(runningTexts("83.14472", {20, 30}), runningTexts("83,14472", {20, 30}));
  EXPECT_THROW(startMkt("83,14 kJ"), text::ConversionError);
  EXPECT_THROW(startMkt(""), text::ConversionError);
}

TEST(MeanKinetic, TheExcelFormShowsTwelveDecimalsOfEightSignificantDigits) {
  // Checked against the same steps in 50-digit decimal arithmetic:
  // 26.259886922480... and 18.963877960425...
  EXPECT_EQ(runningTexts("83,14472", {20, 30}, 12),
            (std::vector<std::string>{"20.000000000000", "26.259887000000"}));
  EXPECT_EQ(runningTexts("83,14472", {-40, 25}, 12),
            (std::vector<std::string>{"-40.000000000000", "18.963878000000"}));
}

TEST(MeanKinetic, ColdSamplesStillCount) {
  // -80 °C weighs little but not nothing: the mean moves off 25.
  MktAccumulator mkt = startMkt("83,14472");
  addSample(mkt, 25);
  const double withCold = addSample(mkt, -80);
  EXPECT_LT(withCold, 25 - 0.5);
  EXPECT_GT(withCold, -80);
  EXPECT_EQ(mkt.count, 2);
  EXPECT_GT(mkt.termSum, 0);
}

TEST(MeanKinetic, ZeroActivationEnergyIsRefusedBeforeAnySample) {
  for (const char* zero : {"0", "0,0", "-0"}) {
    try {
      startMkt(zero);
      ADD_FAILURE() << zero;
    } catch (const ReportError& e) {
      EXPECT_NE(std::string(e.what()).find("ΔH"), std::string::npos);
    }
  }
}

TEST(MeanKinetic, TermsOutsideTheDoubleRangeAreAnErrorNotAFigure) {
  // ΔH/R of 10^8 K: every term underflows to 0 and the mean has no logarithm.
  MktAccumulator huge = startMkt("831447,2");
  EXPECT_THROW(addSample(huge, 20), ReportError);
  // A negative ΔH of that size overflows instead.
  MktAccumulator negative = startMkt("-831447,2");
  EXPECT_THROW(addSample(negative, 20), ReportError);
  // The message names the activation energy as typed.
  try {
    addSample(huge, 20);
  } catch (const ReportError& e) {
    EXPECT_NE(std::string(e.what()).find("831447,2"), std::string::npos);
  }
}

// The running text made quickly must be the extended-precision one in every
// case: long runs (the mean settles and its last digits hover), temperatures
// across the loggers' ranges, activation energies from tiny to large and of
// either sign, both printed forms.
TEST(MeanKinetic, QuickRunningTextsMatchTheExtendedComputation) {
  std::mt19937_64 random(1214);
  std::uniform_real_distribution<> temperature(-40, 85);
  size_t compared = 0;
  for (const char* energy : {"83,14472", "60", "150,5", "0,001", "-83,14472", "800", "1E-9"}) {
    for (int decimals : {3, 12}) {
      MktAccumulator extended = startMkt(energy);
      MktAccumulator quick = startMkt(energy);
      MktAccumulator together = startMkt(energy);
      std::vector<double> terms;
      std::vector<std::string> expectedTexts;
      for (int i = 0; i < 20000; ++i) {
        // Loggers record in steps of 0.5 or 0.125 °C; some runs stay put.
        const double T = i % 7 == 0 ? 21.5 : std::round(temperature(random) * 8) / 8;
        const std::string expected = mktText(addSample(extended, T), decimals);
        std::string actual;
        addTermText(quick, mktTerm(quick, T), decimals, actual);
        ASSERT_EQ(actual, expected) << energy << " sample " << i;
        terms.push_back(mktTerm(together, T));
        expectedTexts.push_back(expected);
        ++compared;
      }
      // All at once, as a series writes them: the same texts and sums.
      std::vector<std::string> texts(terms.size());
      std::vector<std::string*> targets;
      for (std::string& text : texts) targets.push_back(&text);
      addTermTexts(together, terms, decimals, targets);
      EXPECT_EQ(texts, expectedTexts) << energy;
      EXPECT_EQ(together.termSum, extended.termSum);
      EXPECT_EQ(together.count, extended.count);
    }
  }
  EXPECT_EQ(compared, 7u * 2 * 20000);
}

}  // namespace
}  // namespace korvald::report
