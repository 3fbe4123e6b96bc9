// The quick form of the running mean kinetic texts. A series with the running
// value prints one text per sample, and the extended-precision value with its
// logarithm costs more than the rest of the sample. The quick form takes the
// value in double arithmetic with a bound on its distance from the extended
// one, and lets the fixed text decide whether every value within the bound
// prints alike (text::writeFixedTextIfSettled); only where it does not is the
// extended value computed. So the text is always the extended value's.
//
// The bound. Against the extended computation (whose own errors are near
// 2^-64), with k the value in Kelvin and s = ΔH·1000/R:
//   the double mean termSum / count       relative 2^-53, so ln(mean) absolute 2^-53
//   the double logarithm                  relative 2^-52 (glibc's log is within one ulp)
//   s as a double, the division           relative 2^-53 each
//   the Kelvin offset as a double         about 3e-14 absolute
//   the subtraction, the extended result  relative 2^-53 each, of |k| + 273.15
// The relative errors sum to |k|·2^-50; the absolute 2^-53 of the logarithm
// becomes |k|·2^-53 / |ln mean| = |k|²·2^-53 / |s|. The bound,
//   (|k| + 300)·(2^-46 + 2^-47·|k| / |s|) + 1e-12,
// is at least 16 times the first and 64 times the second, and its 300 and
// 1e-12 cover the absolute terms many times over.
//
// MeanKineticTest pins the quick texts against the extended ones.
#include <algorithm>
#include <cmath>
#include <limits>

#include "report/MeanKinetic.h"
#include "report/MeanKineticRunning.h"
#include "text/FixedText.h"

namespace korvald::report {

namespace {

// Below this mean the double quotient nears the subnormal range, where its
// relative error no longer holds.
constexpr double kSmallestQuickMean = 0x1p-1000;
// Closer to 0 the logarithm's absolute error swamps it: the value is left to
// the extended computation.
constexpr double kSmallestQuickLogarithm = 1e-6;
// The terms of the bound (see above).
constexpr double kRelativeBound = 0x1p-46;   // 16 times the relative errors
constexpr double kLogarithmBound = 0x1p-47;  // 64 times the logarithm's absolute error
constexpr double kKelvinReach = 300;         // |k| + 273.15 and the offset's error
constexpr double kAbsoluteBound = 1e-12;
// Samples whose double values are made before their texts, so that the
// divisions and logarithms of a run overlap.
constexpr size_t kRun = 64;

// The running value in double arithmetic, with the bound on its distance
// from the extended one; a bound of NaN where the double value cannot serve.
struct QuickValue {
  double celsius;
  double bound;
};
QuickValue quickRunningValue(const MktAccumulator& accumulator, double termSum, long count) {
  constexpr double kUnusable = std::numeric_limits<double>::quiet_NaN();
  const double mean = termSum / static_cast<double>(count);
  if (!(mean >= kSmallestQuickMean) || !std::isfinite(mean)) return {0, kUnusable};
  const double logMean = std::log(mean);
  if (!(std::fabs(logMean) >= kSmallestQuickLogarithm)) return {0, kUnusable};
  const double kelvin = accumulator.kelvinScale / -logMean;
  const double celsius = kelvin - static_cast<double>(detail::kKelvinOffset);
  if (!std::isfinite(celsius)) return {0, kUnusable};
  // 1 / |ln mean| is |kelvin| / |s|; the bound needs no exact division.
  const double bound =
      (std::fabs(kelvin) + kKelvinReach) *
          (kRelativeBound + kLogarithmBound * std::fabs(kelvin) * accumulator.inverseKelvinScale) +
      kAbsoluteBound;
  return {celsius, bound};
}

// The text of a running value: from the double value when its bound leaves
// no doubt about the printed digits, else from the extended computation.
void writeRunningText(const MktAccumulator& accumulator, const QuickValue& quick, double termSum,
                      long count, int decimals, std::string& text) {
  if (!(quick.bound >= 0) ||
      !text::writeFixedTextIfSettled(quick.celsius, quick.bound, decimals, 8, '.', text))
    text = mktText(detail::runningValue(accumulator, termSum, count), decimals);
}

}  // namespace

void addTermText(MktAccumulator& accumulator, double term, int decimals, std::string& text) {
  std::string* const texts[] = {&text};
  addTermTexts(accumulator, std::span<const double>(&term, 1), decimals, texts);
}

void addTermTexts(MktAccumulator& accumulator, std::span<const double> terms, int decimals,
                  std::span<std::string* const> texts) {
  // In runs: first the sums and double values, then the texts.
  for (size_t first = 0; first < terms.size(); first += kRun) {
    const size_t n = std::min(kRun, terms.size() - first);
    double sums[kRun];
    QuickValue values[kRun];
    double termSum = accumulator.termSum;
    for (size_t k = 0; k < n; ++k) {
      termSum += terms[first + k];
      sums[k] = termSum;
      values[k] =
          quickRunningValue(accumulator, termSum, accumulator.count + static_cast<long>(k) + 1);
    }
    for (size_t k = 0; k < n; ++k) {
      accumulator.termSum = sums[k];
      accumulator.count += 1;
      writeRunningText(accumulator, values[k], sums[k], accumulator.count, decimals,
                       *texts[first + k]);
    }
  }
}

}  // namespace korvald::report
