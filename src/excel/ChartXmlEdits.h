// What the chart writer cannot say itself is written into the saved file's
// chart XML afterwards: 3-D and exploded pies, a free data-label separator,
// a plot area placed by hand.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace korvald::excel {

struct ChartXmlEdit {
  int chartNumber = 1;  // xl/charts/chart<N>.xml
  bool pie3D = false;
  bool exploded = false;
  // The writer names the dot and dash markers "short_dash" and "long_dash",
  // which the file format does not know: they become "dot" and "dash".
  bool markerNames = false;
  std::optional<std::string> labelSeparator;
  // Left, top, width, height as shares of the chart area.
  std::optional<std::array<double, 4>> plotAreaLayout;

  bool empty() const {
    return !pie3D && !exploded && !markerNames && !labelSeparator && !plotAreaLayout;
  }
};

// Rewrites the named charts inside the .xlsx at `path`; throws
// AutomationError when the file or a chart cannot be read or written.
void applyChartXmlEdits(const std::filesystem::path& path, const std::vector<ChartXmlEdit>& edits);

// The edit applied to one chart document's text (exposed for tests).
std::string editChartXml(const std::string& xml, const ChartXmlEdit& edit);

}  // namespace korvald::excel
