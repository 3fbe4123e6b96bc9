#include "protocol_oo/OpenOfficeProtocol.h"

#include <chrono>

#include "protocol/DesktopOpen.h"
#include "protocol/GeneratorRegistry.h"
#include "protocol/OutputName.h"
#include "protocol/ProtocolRecord.h"
#include "protocol_oo/PageLayout.h"
#include "protocol_oo/Sections.h"
#include "uOpenOffice/OfficeLocale.h"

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

// The record and what goes with it, in the document and so in its PDF copy.
void writeRecord(CalcSheetWriter& writer, std::chrono::system_clock::time_point written) {
  const RunInputs& run = writer.run;
  const ProtocolRecord record = makeProtocolRecord(run, kOpenOfficeGenerator, written);
  writer.OC.SetDocumentInfo(recordTitle(record.serial), recordSubject(run.loggerExport),
                            recordKeywordList(record.exportSha256), std::string(kRecordLanguage),
                            recordProperties(record));
}

// The spreadsheet with both sheets shown, then the PDF (the printed protocol
// only: the chart data's sheet is hidden for it). Both files take
// their final names only once both are written: a run that fails on the way
// leaves neither.
ProtocolFiles saveFiles(CalcSheetWriter& writer, RunDocument& document) {
  const RunInputs& run = writer.run;
  const ReportOptions& o = run.options;
  const std::string directory = withTrailingSeparator(o.outputDirectory);
  std::vector<std::string> extensions{".ods"};
  if (o.pdfCopy) extensions.push_back(".pdf");
  const auto written = run.now.value_or(std::chrono::system_clock::now());
  OutputClaim claim(directory, writer.logger.deviceSerial, extensions, written);
  const std::string staging = claim.stagingBase().string();
  writeRecord(writer, written);

  run.gauges.setStage(RunStage::Saving);
  writer.OC.SaveDocument(staging, ".ods");
  if (o.pdfCopy) {
    run.gauges.setStage(RunStage::PdfCopy);
    writer.chartDataSheet().Visible(false);
    {
      // The PDF names its language after the office's locale setting.
      uoo::ScopedOfficeLocale russian(*writer.OC.Connection(), std::string(kRecordLanguage));
      writer.OC.ExportToArchivalPDF(staging);
    }
  }
  document.close();

  claim.publish();
  ProtocolFiles files;
  if (o.pdfCopy) files.pdf = claim.finalPath(".pdf");
  files.protocol = claim.finalPath(".ods");
  run.gauges.setStage(RunStage::Written);
  return files;
}

}  // namespace

ProtocolFiles writeOpenOfficeProtocol(uoo::TOOCalc& OC, const RunInputs& run) {
  run.gauges.setStage(RunStage::Setup);
  // All of it before the document is touched, in section order: a section
  // that cannot be computed ends the run with its message before the office
  // has done any work.
  const ProtocolContent content =
      protocolContent(run.loggerExport, run.options, report::kOpenOfficeGraph);

  RunDocument document(OC);
  CalcSheetWriter writer(OC, run);
  setUpPages(writer, lastReachableRow(content, run));

  writeTitleBlock(writer);
  writeSettingsSection(writer);
  const bool excursionChart = writeExcursionSection(writer, content.excursions);
  if (content.histogram) writeHistogramSection(writer, *content.histogram, excursionChart);
  if (content.graph) writeGraphSection(writer, *content.graph);
  breakPages(writer);

  ProtocolFiles files = saveFiles(writer, document);
  if (run.options.openWhenDone && run.mayOpen) openWithDefaultProgram(files.protocol);
  return files;
}

}  // namespace korvald::protocol
