#include "protocol_excel/ExcelProtocol.h"

#include <chrono>

#include "excel/Application.h"
#include "protocol/DesktopOpen.h"
#include "protocol/GeneratorRegistry.h"
#include "protocol/OutputName.h"
#include "protocol/ProtocolRecord.h"
#include "protocol_excel/ExcelHost.h"
#include "protocol_excel/Sections.h"

namespace korvald::protocol {

namespace {

constexpr const char* kWorkbookExtension = ".xlsx";
constexpr const char* kPdfExtension = ".pdf";

// The application's error-checking switches that would mark the protocol's
// numbers and dates kept as text; Excel's type library knows them only by
// these DISPIDs.
constexpr int kTextCellErrorChecks[] = {2201, 2205, 2206};

// Each section's content is computed as the section comes up, in the order the
// protocol prints them: a section that cannot be computed fails the run after
// the sections above it were written, with the computation's own message.
void writeSections(excel_protocol::ExcelSheetWriter& writer) {
  using namespace excel_protocol;
  const LoggerExport& loaded = writer.logger;
  const ReportOptions& options = writer.options;
  ProtocolContent content;
  writeTitleBlock(writer);
  writeSetupBlock(writer);
  content.excursions = excursionContent(loaded, options);
  writeExcursionSection(writer, content.excursions);
  writer.run.gauges.setStage(RunStage::Histogram);
  if (options.showHistogram) content.histogram = histogramContent(loaded, options);
  writeHistogramSection(writer, content.histogram);
  if (options.showGraph) {
    content.graph = graphContent(loaded, options, report::kExcelGraph);
    writeGraphSection(writer, *content.graph);
  }
  finishProtocolSheet(writer);
}

// The record and what goes with it, in the workbook and so in its PDF copy.
void writeRecord(excel::Workbook& workbook, const RunInputs& run,
                 std::chrono::system_clock::time_point written) {
  const ProtocolRecord record = makeProtocolRecord(run, kExcelGenerator, written);
  excel::BuiltinDocumentProperties builtin = workbook.BuiltinDocumentProperties();
  builtin.Item("Title", recordTitle(record.serial));
  builtin.Item("Subject", recordSubject(run.loggerExport));
  builtin.Item("Keywords", recordKeywords(record.exportSha256));
  builtin.Item("Language", std::string(kRecordLanguage));
  excel::CustomDocumentProperties custom = workbook.CustomDocumentProperties();
  for (auto& [name, value] : recordProperties(record))
    custom.Add(name, false, excel::msoPropertyTypeString, std::move(value));
}

}  // namespace

ExcelHost defaultExcelHost() {
  ExcelHost host;
  host.open = openWithDefaultProgram;
  return host;
}

ProtocolFiles writeExcelProtocolOn(const RunInputs& run, const ExcelHost& host) {
  const ReportOptions& options = run.options;
  run.gauges.setStage(RunStage::Setup);

  // The protocol is shown once, from its final name, by this run; the
  // application itself opens nothing when it is released.
  excel::Application application(excel::DesktopOpener{}, host.sheetBaseName);
  application.SheetsInNewWorkbook(3);
  application.pdfConverter(host.pdfConverter);
  excel::Workbook& workbook = application.Workbooks().Add();

  application.Visible(false);
  application.ScreenUpdating(false);
  application.Calculation(excel::xlCalculationManual);
  for (const int dispid : kTextCellErrorChecks)
    application.ErrorCheckingOptions().put(dispid, false);

  excel_protocol::ExcelSheetWriter writer(application, run);
  writeSections(writer);

  // The workbook is first saved only once it is complete: a folder that went
  // away or became read-only meanwhile fails the run here, before any file
  // is made that could not be removed again.
  std::vector<std::string> extensions{kWorkbookExtension};
  if (options.pdfCopy) extensions.push_back(kPdfExtension);
  const auto written = run.now.value_or(std::chrono::system_clock::now());
  OutputClaim claim(withTrailingSeparator(options.outputDirectory), run.loggerExport.deviceSerial,
                    extensions, written);
  writeRecord(workbook, run, written);
  run.gauges.setStage(RunStage::Saving);
  workbook.SaveAs(claim.stagingBase().string(), excel::xlNoChange);
  if (options.pdfCopy) {
    run.gauges.setStage(RunStage::PdfCopy);
    writer.protocolSheet().ExportAsFixedFormat(excel::xlTypePDF, claim.stagingBase().string(),
                                               std::nullopt, true, false);
  }
  application.ScreenUpdating(true);
  // Both files are published only once both are complete: a run that fails
  // leaves no protocol under its final name.
  claim.publish();
  ProtocolFiles files;
  files.protocol = claim.finalPath(kWorkbookExtension);
  if (options.pdfCopy) files.pdf = claim.finalPath(kPdfExtension);
  run.gauges.setStage(RunStage::Written);

  const bool open = options.openWhenDone && run.mayOpen;
  if (!open) {
    application.DisplayAlerts(false);
    application.Visible(true);
    workbook.Close();
  }
  application.Visible(true);
  if (open && host.open) host.open(files.protocol);
  return files;
}

ProtocolFiles writeExcelProtocol(const RunInputs& run) {
  return writeExcelProtocolOn(run, defaultExcelHost());
}

}  // namespace korvald::protocol
