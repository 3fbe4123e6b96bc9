#include "protocol_oo/OpenOfficeProtocol.h"

#include <chrono>
#include <filesystem>

#include "protocol/ClosingStep.h"
#include "protocol/Conclusion.h"
#include "protocol/DesktopOpen.h"
#include "protocol/GeneratorRegistry.h"
#include "protocol/ProtocolRecord.h"
#include "protocol_oo/ConclusionSections.h"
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
void writeRecord(CalcSheetWriter& writer, const ProtocolRecord& record) {
  writer.OC.SetDocumentInfo(recordTitle(record.serial), recordSubject(writer.run.loggerExport),
                            recordKeywordList(record.exportSha256), std::string(kRecordLanguage),
                            recordProperties(record));
}

// The spreadsheet with both sheets shown, then the PDF (the printed protocol
// only: the chart data's sheet is hidden for it); the document is closed
// before the files take their final names.
ProtocolFiles saveFiles(CalcSheetWriter& writer, RunDocument& document,
                        std::chrono::system_clock::time_point written) {
  ClosingSteps closing;
  closing.written = written;
  closing.generator = kOpenOfficeGenerator;
  closing.protocolExtension = ".ods";
  closing.writeRecord = [&](const ProtocolRecord& record) { writeRecord(writer, record); };
  closing.save = [&](const std::filesystem::path& stagingBase) {
    writer.OC.SaveDocument(stagingBase.string(), ".ods");
  };
  closing.savePdf = [&](const std::filesystem::path& stagingBase) {
    writer.chartDataSheet().Visible(false);
    // The PDF names its language after the office's locale setting.
    uoo::ScopedOfficeLocale russian(*writer.OC.Connection(), std::string(kRecordLanguage));
    writer.OC.ExportToArchivalPDF(stagingBase.string());
  };
  closing.afterWriting = [&] { document.close(); };
  return closeProtocolRun(writer.run, closing);
}

}  // namespace

ProtocolFiles writeOpenOfficeProtocol(uoo::TOOCalc& OC, const RunInputs& run) {
  return writeOpenOfficeProtocol(OC, run, CellSending::Gathered);
}

ProtocolFiles writeOpenOfficeProtocol(uoo::TOOCalc& OC, const RunInputs& run, CellSending sending) {
  run.gauges.setStage(RunStage::Setup);
  // All of it before the document is touched, in section order: a section
  // that cannot be computed ends the run with its message before the office
  // has done any work.
  const ProtocolContent content =
      protocolContent(run.loggerExport, run.options, report::kOpenOfficeGraph);

  RunDocument document(OC);
  CalcSheetWriter writer(OC, run, sending);
  setUpPages(writer, lastReachableRow(content, run));

  writeTitleBlock(writer);
  writeSettingsSection(writer, content.conclusion);
  const bool excursionChart = writeExcursionSection(writer, content.excursions);
  if (content.histogram) writeHistogramSection(writer, *content.histogram, excursionChart);
  if (content.graph) writeGraphSection(writer, *content.graph);
  // The moment of writing is taken before the last page is: the source line
  // prints it as the record carries it.
  const auto written = run.now.value_or(std::chrono::system_clock::now());
  writeSignOffBlock(writer, runSourceLine(run, kOpenOfficeGenerator, written));
  breakPages(writer);

  ProtocolFiles files = saveFiles(writer, document, written);
  if (run.options.openWhenDone && run.mayOpen) openWithDefaultProgram(files.protocol);
  return files;
}

}  // namespace korvald::protocol
