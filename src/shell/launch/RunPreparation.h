// The inputs of one protocol run, made over the window's model. The run frame,
// batch work and `korvald report` all come here, so a run from a button, from
// a batch or from the command line gets its options by the same rules, and no
// caller names a control.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "options/MainWindowModel.h"
#include "protocol/ProtocolRecord.h"
#include "protocol/RunInputs.h"

namespace korvald::launch {

// A settings template read once, to be applied to any number of runs.
struct TemplateText {
  std::filesystem::path path;
  std::vector<std::string> lines;
};

using TemplateReader = std::function<std::vector<std::string>(const std::filesystem::path&)>;

// Reads the template's lines; throws what the reader throws when it cannot.
TemplateText readTemplate(const std::filesystem::path& path, const TemplateReader& read = {});

class RunPreparation {
 public:
  explicit RunPreparation(options::MainWindowModel& window) : window_(window) {}

  // The template's options, without loading the export it names. False when
  // a value did not convert (the lines before it still apply).
  bool applyTemplate(const TemplateText& settings);
  void setOutputFolder(const std::filesystem::path& folder);
  void setPdfCopy(bool pdfCopy);
  void setOpenWhenDone(bool openWhenDone);
  // The graph's time window as a run had it (see protocol::kRecordWindow),
  // over the one the export's load set. Each date before its hour and
  // minute: a date chooser resets them.
  void setTimeWindow(const protocol::WindowTexts& window);
  // Reads the export and fills the window from it; throws what the reader throws.
  void loadExport(const std::filesystem::path& file);

  // The output folder as the directory box shows it.
  std::string outputFolder() const;

  // The directory box takes its trailing separator, as a finished run shows
  // it; then the inputs, which hold views into the window's export.
  protocol::RunInputs runInputs(protocol::ProgressGauges& gauges, bool mayOpen);

 private:
  options::MainWindowModel& window_;
};

}  // namespace korvald::launch
