#include "protocol_oo/OpenOfficeProtocol.h"

#include <chrono>

#include "protocol/DesktopOpen.h"
#include "protocol/OutputName.h"
#include "protocol_oo/PageLayout.h"
#include "protocol_oo/Sections.h"

namespace korvald::protocol {

namespace {

using namespace oo;

// Closes the run's hidden document unless the run got as far as closing it
// itself: a failed run leaves no document behind in the office. The office
// keeps running for the next protocol of a batch.
class RunDocument {
 public:
  explicit RunDocument(uoo::TOOCalc& calc) : calc_(calc) {
    calc_.OpenDocument("", uoo::oomHidden, uoo::ommAlways);
  }
  ~RunDocument() {
    if (!open_) return;
    try {
      calc_.CloseDocumentKeepOffice();
    } catch (...) {
      // The run's own error is the one to report.
    }
  }
  RunDocument(const RunDocument&) = delete;
  RunDocument& operator=(const RunDocument&) = delete;

  void close() {
    open_ = false;
    calc_.CloseDocumentKeepOffice();
  }

 private:
  uoo::TOOCalc& calc_;
  bool open_ = true;
};

// The PDF first (the printed protocol only: the chart data's sheet is hidden
// meanwhile), then the spreadsheet with both sheets shown. Both files take
// their final names only once both are written: a run that fails on the way
// leaves neither.
ProtocolFiles saveFiles(ProtocolFrame& frame, RunDocument& document) {
  const RunInputs& run = frame.run;
  const ReportOptions& o = run.options;
  const std::string directory = withTrailingSeparator(o.outputDirectory);
  std::vector<std::string> extensions{".ods"};
  if (o.pdfCopy) extensions.push_back(".pdf");
  OutputClaim claim(directory, frame.logger.deviceSerial, extensions,
                    run.now.value_or(std::chrono::system_clock::now()));
  const std::string staging = claim.stagingBase().string();

  if (o.pdfCopy) {
    frame.chartDataSheet().Visible(false);
    frame.OC.ExportToPDF(staging);
    frame.chartDataSheet().Visible(true);
  }
  frame.OC.SaveDocument(staging, ".ods");
  document.close();

  ProtocolFiles files;
  if (o.pdfCopy) {
    claim.publish(".pdf");
    files.pdf = claim.finalPath(".pdf");
  }
  claim.publish(".ods");
  files.protocol = claim.finalPath(".ods");
  return files;
}

}  // namespace

ProtocolFiles writeOpenOfficeProtocol(uoo::TOOCalc& OC, const RunInputs& run) {
  run.gauges.setStage(1);
  const ProtocolContent content = computeContent(run);

  RunDocument document(OC);
  ProtocolFrame frame(OC, run);
  setUpPages(frame, lastReachableRow(content, run));

  writeTitleBlock(frame);
  writeSettingsSection(frame);
  frame.buildPageBoundaries();
  const bool excursionChart = writeExcursionSection(frame, content);
  if (content.histogram) writeHistogramSection(frame, *content.histogram, excursionChart);
  if (content.graph) writeGraphSection(frame, *content.graph);
  breakPages(frame);

  ProtocolFiles files = saveFiles(frame, document);
  if (run.options.openWhenDone && run.mayOpen) openWithDefaultProgram(files.protocol);
  return files;
}

}  // namespace korvald::protocol
