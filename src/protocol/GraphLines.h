// The lines of the temperature graph besides the readings, and the names the
// legend gives every line: what a reader judges the readings against.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "export/LoggerExport.h"
#include "report/SampleSeries.h"

namespace korvald::protocol {

// The legend's names of the curves: the readings, and with the mean kinetic
// temperature on, its running value beside them.
inline constexpr const char* kReadingsLineName = "Температура";
inline constexpr const char* kMktLineName = "СКТ";

enum class BoundKind { Upper, Lower };

// A bound of the mission, drawn across the whole graph.
struct LimitLine {
  BoundKind kind;
  double value;
  std::string name;  // "Верхн. 8 °C": the bound as the export gives it
};

// "Верхн. " or "Нижн. ", the bound's text with a decimal comma, " °C".
std::string limitLineName(BoundKind kind, const std::string& boundText);

// The value axis' ends when the chart fixes them, lowest first.
using ValueAxisRange = std::optional<std::pair<double, double>>;

// The bounds the graph draws, upper first: each one the export gives as a
// number. On a value axis with fixed ends, a bound beyond them is left out,
// line and name: drawn at the edge it would be read as lying there. An
// automatic axis takes every bound in.
std::vector<LimitLine> limitLines(const LoggerExport& loaded, const ValueAxisRange& axis);

// A sample's corrected temperature as the chart data holds it (`decimals`
// as the generator plots), for the readings' curve beside the mean kinetic
// temperature.
std::string readingPlotText(const report::WindowSample& sample, int decimals);

}  // namespace korvald::protocol
