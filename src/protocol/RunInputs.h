// What one protocol run is made from, and the progress interface through
// which a generator reaches the window's gauges (or a headless stand-in).
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "export/LoggerExport.h"
#include "report/ChartOptions.h"
#include "report/ReportOptions.h"

namespace korvald::protocol {

// The stages of a run, in the order a run reaches them; a section that is
// switched off skips its stage. The stage gauge stands at a stage's number
// while it runs and is full only at `Written`, once the files are complete:
// the save and the PDF copy take seconds of their own.
enum class RunStage {
  Setup = 1,       // the title, setup block and excursion section
  Histogram,       // the histogram section
  HistogramChart,  // the histogram's chart, its table written
  Graph,           // the temperature graph section
  SampleTable,     // the graph's series built: its data, chart and sample table
  Saving,          // the protocol saved under its hidden name
  PdfCopy,         // the PDF copy
  Written,         // both files under their final names
};

inline constexpr int kRunStageCount = static_cast<int>(RunStage::Written);

// The stage's place on the stage gauge, 1 to kRunStageCount.
constexpr int stageNumber(RunStage stage) { return static_cast<int>(stage); }

// The two progress gauges of the window: the stages of a run and the rows of
// a long step. A new stage starts its rows over.
class ProgressGauges {
 public:
  virtual ~ProgressGauges() = default;
  virtual void setStage(RunStage stage) = 0;
  virtual void setRowMaximum(int maximum) = 0;
  virtual void setRow(int position) = 0;
};

// Gauges that go nowhere: a run without a window.
class NoGauges : public ProgressGauges {
 public:
  void setStage(RunStage) override {}
  void setRowMaximum(int) override {}
  void setRow(int) override {}
};

// What a protocol's source line names besides the export's digest, when it
// is not the run's own: a protocol computed again, to be compared with a
// printed one, prints the name, version and time that one's record holds.
struct RecordedSource {
  std::string exportName;
  std::string version;
  std::string written;  // ISO 8601 with the UTC offset
};

// One run's inputs. The export must outlive the run: the computations keep
// views into its lines.
struct RunInputs {
  const LoggerExport& loggerExport;
  ReportOptions options;
  ChartOptions chart;
  ProgressGauges& gauges;
  // The moment that names a time-stamped protocol; empty: the clock at the
  // time the name is chosen.
  std::optional<std::chrono::system_clock::time_point> now;
  // Open the finished protocol with the desktop's default program. A headless
  // run sets this false whatever `options.openWhenDone` says.
  bool mayOpen = true;
  // The digest of the options as a settings template stores them, for the
  // protocol's record; the generators know nothing of templates.
  std::string optionsSha256{};
  // The options themselves as that template's text (UTF-8, "\n" line ends),
  // carried by the record so that the content can be computed again.
  std::string optionsText{};
  // Empty: the source line names this run's own export, version and time.
  std::optional<RecordedSource> recordedSource{};
};

// The files a run wrote, protocol first.
struct ProtocolFiles {
  std::filesystem::path protocol;
  std::optional<std::filesystem::path> pdf;
};

}  // namespace korvald::protocol
