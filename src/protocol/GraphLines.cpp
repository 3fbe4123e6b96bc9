/*
 * Builds the graph's extra lines and their legend names from a loaded export: limitLines reads
 * each bound text as a number, filters it against a fixed value axis and names it through
 * limitLineName, and readingPlotText formats one sample for the readings' curve.
 */
#include "protocol/GraphLines.h"

#include "protocol/ProtocolContent.h"
#include "report/SeriesBuilder.h"
#include "report/ShipmentSummary.h"
#include "text/NumberText.h"

namespace korvald::protocol {

std::string limitLineName(BoundKind kind, const std::string& boundText) {
  return (kind == BoundKind::Upper ? "Верхн. " : "Нижн. ") + printedNumberText(boundText) + " °C";
}

std::vector<LimitLine> limitLines(const LoggerExport& loaded, const ValueAxisRange& axis) {
  std::vector<LimitLine> lines;
  const std::pair<BoundKind, const std::string*> bounds[] = {
      {BoundKind::Upper, &loaded.upperBoundText}, {BoundKind::Lower, &loaded.lowerBoundText}};
  for (const auto& [kind, text] : bounds) {
    const std::optional<double> value = report::boundValue(*text);
    if (!value) continue;
    // The ends count as inside: on a fixed axis (2, 8) an upper bound of 8 stays and one of 9 is
    // dropped.
    if (axis && (*value < axis->first || *value > axis->second)) continue;
    lines.push_back({kind, *value, limitLineName(kind, *text)});
  }
  return lines;
}

std::string readingPlotText(const report::WindowSample& sample, int decimals) {
  return report::plainPlotText(sample.T, decimals);
}

}  // namespace korvald::protocol
