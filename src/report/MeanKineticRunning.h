// The running mean kinetic value in extended precision, shared by the plain
// computation (addTerm) and the quick texts, which fall back on it.
#pragma once

#include "report/MeanKinetic.h"

namespace korvald::report::detail {

// The mean kinetic temperature in °C of `count` terms that sum to `termSum`.
// Throws ReportError when it leaves the range of a double.
double runningValue(const MktAccumulator& accumulator, double termSum, long count);

// The constants of the computation, shared so that both paths use the same.
inline constexpr long double kGasConstant = 8.314472L;  // J/(mol·K)
inline constexpr long double kKilo = 1000.0L;
inline constexpr long double kKelvinOffset = 273.15L;

}  // namespace korvald::report::detail
