#include "protocol_excel/ExcelProtocol.h"

#include <chrono>
#include <filesystem>

#include "excel/Application.h"
#include "protocol/ClosingStep.h"
#include "protocol/Conclusion.h"
#include "protocol/DesktopOpen.h"
#include "protocol/GeneratorRegistry.h"
#include "protocol/ProtocolRecord.h"
#include "protocol_excel/ConclusionSections.h"
#include "protocol_excel/ExcelHost.h"
#include "protocol_excel/Sections.h"

namespace korvald::protocol {

namespace {

constexpr const char* kWorkbookExtension = ".xlsx";

// The application's error-checking switches that would mark the protocol's
// numbers and dates kept as text; Excel's type library knows them only by
// these DISPIDs.
constexpr int kTextCellErrorChecks[] = {2201, 2205, 2206};

// Each section's content is computed as the section comes up, in the order the
// protocol prints them: a section that cannot be computed fails the run after
// the sections above it were written, with the computation's own message.
// The conclusion, printed on page 1, is computed with the excursions, which
// name a line of their log that cannot be read where the conclusion could not.
void writeSections(excel_protocol::ExcelSheetWriter& writer, const std::string& sourceLine) {
  using namespace excel_protocol;
  const LoggerExport& loaded = writer.logger;
  const ReportOptions& options = writer.options;
  ProtocolContent content;
  writeTitleBlock(writer);
  content.excursions = excursionContent(loaded, options);
  content.conclusion = conclusionContent(loaded, options, report::kExcelGraph);
  writeSetupBlock(writer, content.conclusion);
  writeExcursionSection(writer, content.excursions);
  writer.run.gauges.setStage(RunStage::Histogram);
  if (options.showHistogram) content.histogram = histogramContent(loaded, options);
  writeHistogramSection(writer, content.histogram);
  if (options.showGraph) {
    content.graph = graphContent(loaded, options, report::kExcelGraph);
    writeGraphSection(writer, *content.graph);
  }
  writeSignOffBlock(writer, sourceLine);
  finishProtocolSheet(writer);
}

// The record and what goes with it, in the workbook and so in its PDF copy.
void writeRecord(excel::Workbook& workbook, const RunInputs& run, const ProtocolRecord& record) {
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

  // The moment of writing is taken before the pages are: the source line
  // prints it as the record carries it.
  const auto written = run.now.value_or(std::chrono::system_clock::now());
  excel_protocol::ExcelSheetWriter writer(application, run);
  writeSections(writer, runSourceLine(run, kExcelGenerator, written));

  ClosingSteps closing;
  closing.generator = kExcelGenerator;
  closing.protocolExtension = kWorkbookExtension;
  closing.writeRecord = [&](const ProtocolRecord& record) { writeRecord(workbook, run, record); };
  closing.save = [&](const std::filesystem::path& stagingBase) {
    workbook.SaveAs(stagingBase.string(), excel::xlNoChange);
  };
  closing.savePdf = [&](const std::filesystem::path& stagingBase) {
    writer.protocolSheet().ExportAsFixedFormat(excel::xlTypePDF, stagingBase.string(), std::nullopt,
                                               true, false);
  };
  closing.afterWriting = [&] { application.ScreenUpdating(true); };
  closing.written = written;
  const ProtocolFiles files = closeProtocolRun(run, closing);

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
