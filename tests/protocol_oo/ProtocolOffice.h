// One real office for a test binary of the OpenOffice protocol, and runs of
// the generator into fresh folders.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "protocol/RunInputs.h"
#include "uOpenOffice/OpenOffice.h"

namespace korvald::protocol::testing {

class ProtocolOffice : public ::testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;
  // The office's document object, connected; null when no office answers.
  static uoo::TOOCalc* Calc();
  static bool OnCi();
  static std::filesystem::path Folder(const std::string& name);
};

#define KORVALD_REQUIRE_OFFICE()                                                       \
  do {                                                                                 \
    if (!::korvald::protocol::testing::ProtocolOffice::Calc()) {                       \
      if (::korvald::protocol::testing::ProtocolOffice::OnCi()) FAIL() << "no office"; \
      GTEST_SKIP() << "no office answers (install libreoffice-calc-nogui)";            \
    }                                                                                  \
  } while (false)

// The gauges' calls, in order.
class RecordingGauges : public ProgressGauges {
 public:
  void setStage(RunStage stage) override { stages.push_back(stage); }
  void setRowMaximum(int maximum) override { maxima.push_back(maximum); }
  void setRow(int position) override { rows.push_back(position); }
  std::vector<RunStage> stages;
  std::vector<int> maxima, rows;
};

LoggerExport loadFixture(const std::string& name);
// The fixture with the lines of its excursion section or of its samples
// replaced (an empty list keeps the fixture's own).
LoggerExport loadFixtureWith(const std::string& name, const std::vector<std::string>& excursions,
                             const std::vector<std::string>& samples);
// The window's options for a freshly loaded export: the whole graph window,
// no opening, output into `folder`.
ReportOptions optionsFor(const LoggerExport& loaded, const std::filesystem::path& folder);

struct ProtocolRun {
  ProtocolFiles files;
  RecordingGauges gauges;
};
ProtocolRun runProtocol(const LoggerExport& loaded, const ReportOptions& options);

// An excursion line of the export's layout.
std::string excursionLine(const std::string& kind, const std::string& start, const std::string& end,
                          int hours, int minutes);
// Sample lines every 10 minutes from 01.12.2026 00:00.
std::vector<std::string> sampleLines(int count);

}  // namespace korvald::protocol::testing
