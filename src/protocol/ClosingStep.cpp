#include "protocol/ClosingStep.h"

#include <chrono>
#include <string>
#include <vector>

#include "protocol/OutputName.h"
#include "protocol/ProtocolRecord.h"

namespace korvald::protocol {

namespace {

constexpr const char* kPdfExtension = ".pdf";

}  // namespace

ProtocolFiles closeProtocolRun(const RunInputs& run, const ClosingSteps& steps) {
  const ReportOptions& options = run.options;
  std::vector<std::string> extensions{steps.protocolExtension};
  if (options.pdfCopy) extensions.push_back(kPdfExtension);
  // The document is first saved only once it is complete: a folder that went
  // away or became read-only meanwhile fails the run here, before any file
  // is made that could not be removed again.
  const auto written =
      steps.written ? *steps.written : run.now.value_or(std::chrono::system_clock::now());
  OutputClaim claim(withTrailingSeparator(options.outputDirectory), run.loggerExport.deviceSerial,
                    extensions, written);
  steps.writeRecord(makeProtocolRecord(run, steps.generator, written));

  run.gauges.setStage(RunStage::Saving);
  steps.save(claim.stagingBase());
  if (options.pdfCopy) {
    run.gauges.setStage(RunStage::PdfCopy);
    steps.savePdf(claim.stagingBase());
  }
  if (steps.afterWriting) steps.afterWriting();

  // Both files are published only once both are complete: a run that fails
  // leaves no protocol under its final name.
  claim.publish();
  ProtocolFiles files;
  files.protocol = claim.finalPath(steps.protocolExtension);
  if (options.pdfCopy) files.pdf = claim.finalPath(kPdfExtension);
  run.gauges.setStage(RunStage::Written);
  return files;
}

}  // namespace korvald::protocol
