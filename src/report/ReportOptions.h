// The option values of the main window, as a protocol run reads them.
// Texts are kept exactly as typed; numbers in them are converted where used.
#pragma once

#include <optional>
#include <string>

namespace korvald {

enum class HistogramChart { Bar, Pie };
enum class HistogramValues { Time, Share };
enum class HistogramRange { Full, Partial };

struct ReportOptions {
  std::string sourceFile;
  std::string outputDirectory;  // with its trailing separator
  bool openWhenDone = true;
  bool pdfCopy = false;
  std::string titleLine1;
  std::string titleLine2;

  bool showSetup = true;
  bool showLabel = true;
  bool showStatus = true;
  bool showProtocolSettings = true;

  bool showExcursions = true;
  bool excursionsUpper = true;
  bool excursionsLower = true;
  std::string minExcursionMinutes = "1";

  bool showHistogram = true;
  std::string minBinMinutes = "1";
  // Empty when neither radio button of the pair is selected.
  std::optional<HistogramChart> histogramChart = HistogramChart::Bar;
  std::optional<HistogramValues> histogramValues = HistogramValues::Time;
  std::optional<HistogramRange> histogramRange = HistogramRange::Full;
  std::string rangeFrom;
  std::string rangeTo;

  bool showGraph = true;
  std::string sampleStep = "1";
  bool compress = false;
  std::string coefA;
  std::string coefB;
  bool showMkt = false;
  std::string activationEnergy = "83,14472";
  std::string windowStartDate;
  std::string windowStartHour;
  std::string windowStartMinute;
  std::string windowEndDate;
  std::string windowEndHour;
  std::string windowEndMinute;
};

}  // namespace korvald
