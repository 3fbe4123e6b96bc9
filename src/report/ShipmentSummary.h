// The figures of one shipment summary row: what a reviewer of many loggers
// needs to see at a glance, whatever sections the protocol itself shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "report/ReportOptions.h"
#include "report/SampleSeries.h"

namespace korvald::report {

// The parts of an export the figures are computed from.
struct SummarySource {
  const std::vector<std::string>& sampleLines;
  const std::vector<std::string>& excursionLines;
  const std::vector<std::string>& statusLines;
  const std::string& upperBoundText;
  const std::string& lowerBoundText;
};

// A bound as a number; none when the export gives no bound or one that is
// no number.
std::optional<double> boundValue(const std::string& text);

struct SummaryFigures {
  // Times are "yyyy-mm-dd hh:mm"; temperatures corrected (a·t + b), °C.
  // Figures over the samples are absent when the window holds none.
  std::optional<std::string> firstSample, lastSample;
  long samples = 0;
  std::optional<long> intervalMinutes;
  std::optional<double> tMin, tMax, tMean, mkt;
  std::optional<std::string> tMinAt, tMaxAt;
  double activationEnergy = 0;
  std::optional<double> upperBound, lowerBound;
  long minutesAbove = 0;
  long minutesBelow = 0;
  long excursions = 0;
  // The export records no excursion and no corrected reading of the window
  // lies beyond a bound.
  bool withinBounds = true;
};

// Over every sample of the window the generator's form selects, corrected,
// neither thinned nor compressed; excursion minutes over every joined interval
// with no minimum. Throws the errors a protocol run would show for the same
// texts (a coefficient, the activation energy or a reading that is no number).
SummaryFigures summaryFigures(const SummarySource& source, const ReportOptions& options,
                              const GraphForm& form);

// The same for an export whose protocol cannot be made: every figure that can
// be computed, the others left empty; never throws.
SummaryFigures partialSummaryFigures(const SummarySource& source, const ReportOptions& options,
                                     const GraphForm& form);

// "within" or "excursion".
const char* verdictKey(const SummaryFigures& figures);

}  // namespace korvald::report
