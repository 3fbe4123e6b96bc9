#include "protocol_excel/ExcelProtocol.h"

#include <chrono>

#include "excel/Application.h"
#include "protocol/DesktopOpen.h"
#include "protocol/OutputName.h"
#include "protocol_excel/ExcelHost.h"
#include "protocol_excel/Sections.h"

namespace korvald::protocol {

namespace {

constexpr const char* kWorkbookExtension = ".xlsx";
constexpr const char* kPdfExtension = ".pdf";

void writeSections(excel_protocol::Frame& frame) {
  using namespace excel_protocol;
  writeTitleBlock(frame);
  writeSetupBlock(frame);
  writeExcursionSection(frame);
  frame.run.gauges.setStage(3);
  writeHistogramSection(frame);
  if (frame.options.showGraph) writeGraphSection(frame);
  finishProtocolSheet(frame);
}

}  // namespace

ExcelHost defaultExcelHost() {
  ExcelHost host;
  host.open = openWithDefaultProgram;
  return host;
}

ProtocolFiles writeExcelProtocolOn(const RunInputs& run, const ExcelHost& host) {
  const ReportOptions& options = run.options;
  run.gauges.setStage(1);

  // The protocol is shown once, from its final name, by this run; the
  // application itself opens nothing when it is released.
  excel::Application application(excel::DesktopOpener{}, host.sheetBaseName);
  application.SheetsInNewWorkbook(3);
  application.pdfConverter(host.pdfConverter);
  excel::Workbook& workbook = application.Workbooks().Add();

  application.Visible(false);
  application.ScreenUpdating(false);
  application.Calculation(excel::xlCalculationManual);
  for (const int dispid : {2201, 2205, 2206}) application.ErrorCheckingOptions().put(dispid, false);

  excel_protocol::Frame frame(application, run);
  writeSections(frame);

  // The names are claimed and the workbook first saved only once it is
  // complete: a folder that went away or became read-only meanwhile fails the
  // run here, before any placeholder is made that could not be removed again.
  std::vector<std::string> extensions{kWorkbookExtension};
  if (options.pdfCopy) extensions.push_back(kPdfExtension);
  OutputClaim claim(withTrailingSeparator(options.outputDirectory), run.loggerExport.deviceSerial,
                    extensions, run.now.value_or(std::chrono::system_clock::now()));
  workbook.SaveAs(claim.stagingBase().string(), excel::xlNoChange);
  ProtocolFiles files;
  files.protocol = claim.finalPath(kWorkbookExtension);
  if (options.pdfCopy) {
    frame.protocolSheet().ExportAsFixedFormat(excel::xlTypePDF, claim.stagingBase().string(),
                                              std::nullopt, true, false);
    files.pdf = claim.finalPath(kPdfExtension);
  }
  application.ScreenUpdating(true);
  // Both files are published only once both are complete: a run that fails
  // leaves no protocol under its final name.
  claim.publish(kWorkbookExtension);
  if (options.pdfCopy) claim.publish(kPdfExtension);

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
