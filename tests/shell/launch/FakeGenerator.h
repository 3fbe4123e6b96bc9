// A protocol generator for the launch tests: writes a small text file under
// the protocol's claimed name and notes what the window looked like.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "options/MainWindowModel.h"
#include "protocol/GeneratorRegistry.h"
#include "protocol/OutputName.h"
#include "support/TempFolder.h"

namespace korvald::launch::testing {

using korvald::testing::TempFolder;
using options::MainControl;

// Test exports are read from the folder given by KORVALD_TEST_DATA.
inline const std::filesystem::path kExport =
    std::filesystem::path(KORVALD_TEST_DATA) / "options-export.txt";
// An export with no temperature values, which a batch reports as a failure.
inline const std::filesystem::path kNoSamplesExport =
    std::filesystem::path(KORVALD_TEST_DATA) / "options-export-nosamples.txt";
inline const std::filesystem::path kSingleSampleExport =
    std::filesystem::path(KORVALD_TEST_DATA) / "options-export-bare.txt";

// Snapshot of one run, taken as write() begins.
struct SeenRun {
  std::string generator;
  std::string sourcePath;
  std::string serial;
  std::string titleLine1;
  std::string coefA;
  // True only when the Microsoft Office, exit and OpenOffice buttons are all hidden.
  bool buttonsHidden = false;
  bool gaugesShown = false;
  // Stage gauge position at entry, before write moves it to Histogram.
  int stage = 0;
  std::string optionsSha256{};
};

class FakeGenerators {
 public:
  // The registered lambdas capture this, so the registry calls back into this object, which must
  // stay at its address.
  explicit FakeGenerators(const options::MainWindowModel& window) : window_(window) {
    for (const char* name : {protocol::kExcelGenerator, protocol::kOpenOfficeGenerator})
      registry.add(name, [this, name](const protocol::RunInputs& run) { return write(name, run); });
  }

  protocol::GeneratorRegistry registry;
  std::vector<SeenRun> runs;
  // Called inside the run, after it was noted; may throw to fail the run.
  std::function<void(const protocol::RunInputs&)> during;

 private:
  // Records the run, advances the stage, claims an output name for the serial, writes the source
  // path to a staging file, lets the hook run, then publishes.
  protocol::ProtocolFiles write(const std::string& name, const protocol::RunInputs& run) {
    using enum MainControl;
    SeenRun seen{name, run.loggerExport.sourcePath, run.loggerExport.deviceSerial,
                 run.options.titleLine1, run.options.coefA};
    seen.buttonsHidden = !window_.control(microsoftOffice).visible &&
                         !window_.control(exit).visible && !window_.control(openOffice).visible;
    seen.gaugesShown = window_.control(stageGauge).visible && window_.control(stepGauge).visible;
    seen.stage = window_.control(stageGauge).position;
    seen.optionsSha256 = run.optionsSha256;
    runs.push_back(seen);
    run.gauges.setStage(protocol::RunStage::Histogram);
    // The batch test expects three runs with one serial to leave three distinct files, so each
    // claim gets its own name.
    protocol::OutputClaim claim(run.options.outputDirectory, run.loggerExport.deviceSerial,
                                {".txt"}, std::chrono::system_clock::now());
    std::ofstream(claim.stagingPath(".txt")) << run.loggerExport.sourcePath;
    // If the hook throws, publish() is never called.
    if (during) during(run);
    claim.publish();
    return {claim.finalPath(".txt"), std::nullopt};
  }

  // The window must outlive this object.
  const options::MainWindowModel& window_;
};

// Counts every entry, files and folders alike, one level deep.
inline std::size_t filesIn(const std::filesystem::path& folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

}  // namespace korvald::launch::testing
