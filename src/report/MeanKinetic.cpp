#include "report/MeanKinetic.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "report/ReportError.h"
#include "text/FixedText.h"
#include "text/NumberText.h"

namespace korvald::report {

namespace {

constexpr long double kGasConstant = 8.314472L;  // J/(mol·K)
constexpr long double kKilo = 1000.0L;
constexpr long double kKelvinOffset = 273.15L;
// The exponent of each term is scaled by ln 2.7182818284 (0.99999999997828),
// not by exactly 1: the protocol's figures have always been computed so.
const long double kLogFactor = std::log(2.7182818284L);

[[noreturn]] void noMeanKineticTemperature(const MktAccumulator& accumulator) {
  throw ReportError("Средняя кинетическая температура не может быть вычислена при ΔH = " +
                    accumulator.deltaHText +
                    " кДж/моль: энергия активации вне допустимых пределов.");
}

}  // namespace

MktAccumulator startMkt(std::string_view activationEnergy) {
  MktAccumulator accumulator;
  accumulator.deltaH = text::readNumberTextExtended(activationEnergy);
  accumulator.deltaHText = std::string(activationEnergy);
  accumulator.kelvinScale = static_cast<double>(accumulator.deltaH * kKilo / kGasConstant);
  accumulator.inverseKelvinScale = 1 / std::fabs(accumulator.kelvinScale);
  // With ΔH = 0 every term is 1 and the temperature comes out as 0 / 0.
  if (accumulator.deltaH == 0)
    throw ReportError(
        "Поле \"Ср. кинетическая T  ΔH=\" - заполнено не верно! Энергия активации не может быть "
        "равна 0.");
  return accumulator;
}

double mktTerm(const MktAccumulator& accumulator, double T) {
  const long double deltaH = accumulator.deltaH;
  const long double x = (-deltaH * kKilo) / ((T + kKelvinOffset) * kGasConstant) * kLogFactor;
  const double term = static_cast<double>(std::exp(x));
  // A term of 0 would drop its sample from the mean unnoticed; an infinite one
  // would swamp every other.
  if (term == 0 || !std::isfinite(term)) noMeanKineticTemperature(accumulator);
  return term;
}

namespace {

// The running value of `termSum` over `count` terms, in extended precision.
double runningValue(const MktAccumulator& accumulator, double termSum, long count) {
  const long double mean = static_cast<long double>(termSum) / count;
  if (!std::isfinite(mean)) noMeanKineticTemperature(accumulator);
  const long double kelvin = (accumulator.deltaH * kKilo / kGasConstant) / (-std::log(mean));
  const long double celsius = kelvin - kKelvinOffset;
  if (!std::isfinite(celsius)) noMeanKineticTemperature(accumulator);
  return static_cast<double>(celsius);
}

// The running value in double arithmetic, with a bound on its distance from
// the extended-precision one; a bound of NaN where the double value cannot
// serve. Against the extended computation, the double mean and logarithm are
// each off by at most about 2^-52 relative (the logarithm also by 2^-53
// absolute through the mean), the scale and the division by 2^-53 each, the
// Kelvin offset by 3e-14; the bound is at least 16 times that.
struct QuickValue {
  double celsius;
  double bound;
};
QuickValue quickRunningValue(const MktAccumulator& accumulator, double termSum, long count) {
  constexpr double kUnusable = std::numeric_limits<double>::quiet_NaN();
  const double mean = termSum / static_cast<double>(count);
  if (!(mean >= 0x1p-1000) || !std::isfinite(mean)) return {0, kUnusable};
  const double logMean = std::log(mean);
  if (!(std::fabs(logMean) >= 1e-6)) return {0, kUnusable};
  const double kelvin = accumulator.kelvinScale / -logMean;
  const double celsius = kelvin - static_cast<double>(kKelvinOffset);
  if (!std::isfinite(celsius)) return {0, kUnusable};
  // 1 / |ln mean| is |kelvin| / scale; the bound needs no exact division.
  const double bound = (std::fabs(kelvin) + 300) * (0x1p-46 + 0x1p-47 * std::fabs(kelvin) *
                                                                  accumulator.inverseKelvinScale) +
                       1e-12;
  return {celsius, bound};
}

// The text of a running value: from the double value when its bound leaves
// no doubt about the printed digits, else from the extended computation.
void writeRunningText(const MktAccumulator& accumulator, const QuickValue& quick, double termSum,
                      long count, int decimals, std::string& text) {
  if (!(quick.bound >= 0) ||
      !text::writeFixedTextIfSettled(quick.celsius, quick.bound, decimals, 8, '.', text))
    text = mktText(runningValue(accumulator, termSum, count), decimals);
}

}  // namespace

double addTerm(MktAccumulator& accumulator, double term) {
  accumulator.termSum += term;
  accumulator.count += 1;
  return runningValue(accumulator, accumulator.termSum, accumulator.count);
}

void addTermText(MktAccumulator& accumulator, double term, int decimals, std::string& text) {
  std::string* const texts[] = {&text};
  addTermTexts(accumulator, std::span<const double>(&term, 1), decimals, texts);
}

void addTermTexts(MktAccumulator& accumulator, std::span<const double> terms, int decimals,
                  std::span<std::string* const> texts) {
  // In runs of a few dozen: first the sums and double values, whose divisions
  // and logarithms then overlap, then the texts.
  constexpr size_t kRun = 64;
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

double addSample(MktAccumulator& accumulator, double T) {
  return addTerm(accumulator, mktTerm(accumulator, T));
}

std::string mktText(double value, int decimals) { return text::fixedText(value, decimals, 8, '.'); }

}  // namespace korvald::report
