// The running mean kinetic temperature of the graph window.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace korvald::report {

struct MktAccumulator {
  long double deltaH = 0;  // activation energy, kJ/mol
  std::string deltaHText;  // as typed, for messages
  double termSum = 0;      // sum of the Arrhenius terms so far, in window order
  long count = 0;
  // ΔH·1000 / R and the inverse of its size, for the quick form of the
  // running value
  double kelvinScale = 0;
  double inverseKelvinScale = 0;
};

// Reads the activation energy as a number text (decimal comma or point).
// Throws text::ConversionError for a text that is not a number, and
// ReportError for 0, which has no mean kinetic temperature.
MktAccumulator startMkt(std::string_view activationEnergy);

// Adds a sample with corrected temperature T (°C) and returns the mean
// kinetic temperature of all samples added so far, in °C. Throws ReportError
// when a term leaves the range of a double (an activation energy far from any
// real one), instead of letting 0 or infinity into the protocol.
double addSample(MktAccumulator& accumulator, double T);

// The two halves of addSample. The Arrhenius term depends on T alone, so a
// series computes it once per distinct reading; the running value needs every
// sample. Both throw as addSample does.
double mktTerm(const MktAccumulator& accumulator, double T);
double addTerm(MktAccumulator& accumulator, double term);

// addTerm followed by mktText, written into `text`, made quickly: the running
// value is taken in double precision with a bound on its distance from the
// extended-precision one, and only when that bound straddles a half of the
// last printed digit is the extended-precision value computed. The text is
// always the one mktText(addTerm(...)) gives.
void addTermText(MktAccumulator& accumulator, double term, int decimals, std::string& text);

// addTermText for consecutive samples: terms[k] is added in order and
// *texts[k] receives the running text after it. Done together, the
// arithmetic of the samples overlaps instead of each waiting on the last.
void addTermTexts(MktAccumulator& accumulator, std::span<const double> terms, int decimals,
                  std::span<std::string* const> texts);

// The value fixed with `decimals` decimals, "." as the decimal separator.
std::string mktText(double value, int decimals = 3);

}  // namespace korvald::report
