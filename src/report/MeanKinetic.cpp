#include "report/MeanKinetic.h"

#include <cmath>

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
  accumulator.inverseKelvinScale = 1 / accumulator.kelvinScale;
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

// The running value of the terms added so far, in extended precision.
double runningValue(const MktAccumulator& accumulator) {
  const long double mean = static_cast<long double>(accumulator.termSum) / accumulator.count;
  if (!std::isfinite(mean)) noMeanKineticTemperature(accumulator);
  const long double kelvin = (accumulator.deltaH * kKilo / kGasConstant) / (-std::log(mean));
  const long double celsius = kelvin - kKelvinOffset;
  if (!std::isfinite(celsius)) noMeanKineticTemperature(accumulator);
  return static_cast<double>(celsius);
}

// The running value's text from double arithmetic, when the bound on its
// error leaves no doubt about the printed digits. Against the extended
// computation, the double mean and logarithm are each off by at most about
// 2^-52 relative (the logarithm also by 2^-53 absolute through the mean), the
// scale and the division by 2^-53 each, the Kelvin offset by 3e-14; the
// bound below is at least 16 times that.
bool writeQuickRunningText(const MktAccumulator& accumulator, int decimals, std::string& text) {
  const double mean = accumulator.termSum / static_cast<double>(accumulator.count);
  if (!(mean >= 0x1p-1000) || !std::isfinite(mean)) return false;
  const double logMean = std::log(mean);
  if (!(std::fabs(logMean) >= 1e-6)) return false;
  const double kelvin = accumulator.kelvinScale / -logMean;
  const double celsius = kelvin - static_cast<double>(kKelvinOffset);
  if (!std::isfinite(celsius)) return false;
  // 1 / |ln mean| is |kelvin| / scale; the bound needs no exact division.
  const double bound = (std::fabs(kelvin) + 300) * (0x1p-46 + 0x1p-47 * std::fabs(kelvin) *
                                                                  accumulator.inverseKelvinScale) +
                       1e-12;
  return text::writeFixedTextIfSettled(celsius, bound, decimals, 8, '.', text);
}

}  // namespace

double addTerm(MktAccumulator& accumulator, double term) {
  accumulator.termSum += term;
  accumulator.count += 1;
  return runningValue(accumulator);
}

void addTermText(MktAccumulator& accumulator, double term, int decimals, std::string& text) {
  accumulator.termSum += term;
  accumulator.count += 1;
  if (!writeQuickRunningText(accumulator, decimals, text))
    text = mktText(runningValue(accumulator), decimals);
}

double addSample(MktAccumulator& accumulator, double T) {
  return addTerm(accumulator, mktTerm(accumulator, T));
}

std::string mktText(double value, int decimals) { return text::fixedText(value, decimals, 8, '.'); }

}  // namespace korvald::report
