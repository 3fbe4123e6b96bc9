// The mean kinetic temperature in extended precision. The quick form of
// the running texts lives beside it (MeanKineticQuickTexts.cpp).
#include "report/MeanKinetic.h"

#include <cmath>

#include "report/MeanKineticRunning.h"
#include "report/OptionError.h"
#include "report/ReportError.h"
#include "text/FixedText.h"
#include "text/NumberText.h"

namespace korvald::report {

namespace {

using detail::kGasConstant;
using detail::kKelvinOffset;
using detail::kKilo;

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
  accumulator.deltaH = readOption(ReportOption::ActivationEnergy,
                                  [&] { return text::readNumberTextExtended(activationEnergy); });
  accumulator.deltaHText = std::string(activationEnergy);
  accumulator.kelvinScale = static_cast<double>(accumulator.deltaH * kKilo / kGasConstant);
  accumulator.inverseKelvinScale = 1 / std::fabs(accumulator.kelvinScale);
  // With ΔH = 0 every term is 1 and the temperature comes out as 0 / 0.
  if (accumulator.deltaH == 0)
    throw ReportError(
        "Поле \"Ср. кинетическая T  ΔH=\" - заполнено неверно! Энергия активации не может быть "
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

namespace detail {

double runningValue(const MktAccumulator& accumulator, double termSum, long count) {
  const long double mean = static_cast<long double>(termSum) / count;
  if (!std::isfinite(mean)) noMeanKineticTemperature(accumulator);
  const long double kelvin = (accumulator.deltaH * kKilo / kGasConstant) / (-std::log(mean));
  const long double celsius = kelvin - kKelvinOffset;
  if (!std::isfinite(celsius)) noMeanKineticTemperature(accumulator);
  return static_cast<double>(celsius);
}

}  // namespace detail

double addTerm(MktAccumulator& accumulator, double term) {
  accumulator.termSum += term;
  accumulator.count += 1;
  return detail::runningValue(accumulator, accumulator.termSum, accumulator.count);
}

double addSample(MktAccumulator& accumulator, double T) {
  return addTerm(accumulator, mktTerm(accumulator, T));
}

std::string mktText(double value, int decimals) { return text::fixedText(value, decimals, 8, '.'); }

}  // namespace korvald::report
