/*
 * Fills the main window's model with one run's options and then gathers them into
 * protocol::RunInputs. Each setter writes controls of the shared window_ model, and runInputs
 * reads the loaded export, report and chart options back from that same model. It then adds the
 * options template text and its SHA-256 digest. Setters therefore take effect only when they are
 * called before runInputs.
 */
#include "shell/launch/RunPreparation.h"

#include <optional>

#include "export/Sha256.h"
#include "options/ProgramFolders.h"
#include "options/SettingsTemplate.h"
#include "shell/launch/OptionsDigest.h"
#include "text/Cp1251.h"

namespace korvald::launch {

using options::MainControl;

TemplateText readTemplate(const std::filesystem::path& path, const TemplateReader& read) {
  // An empty TemplateReader falls back to reading the file as CP1251 lines; a given reader
  // replaces that reading entirely.
  return TemplateText{path, read ? read(path) : text::readCp1251Lines(path)};
}

bool RunPreparation::applyTemplate(const TemplateText& settings) {
  // NamedExport::Skip keeps the template from loading the export it names; the export is loaded
  // separately, through loadExport.
  return options::applyTemplateLines(window_, settings.lines, options::NamedExport::Skip);
}

void RunPreparation::setOutputFolder(const std::filesystem::path& folder) {
  window_.setText(MainControl::outputDirectory, options::withTrailingSeparator(folder));
}

void RunPreparation::setPdfCopy(bool pdfCopy) { window_.setChecked(MainControl::pdfCopy, pdfCopy); }

void RunPreparation::setOpenWhenDone(bool openWhenDone) {
  window_.setChecked(MainControl::openWhenDone, openWhenDone);
}

void RunPreparation::setTimeWindow(const protocol::WindowTexts& window) {
  const MainControl order[] = {MainControl::windowStartDate,   MainControl::windowStartHour,
                               MainControl::windowStartMinute, MainControl::windowEndDate,
                               MainControl::windowEndHour,     MainControl::windowEndMinute};
  // Text i of window goes to control order[i], so the loop relies on window holding no more than
  // the six entries of order.
  for (size_t i = 0; i < window.size(); ++i) window_.setText(order[i], window[i]);
}

void RunPreparation::loadExport(const std::filesystem::path& file) { window_.PuskFile(file); }

std::string RunPreparation::outputFolder() const {
  return window_.control(MainControl::outputDirectory).text;
}

protocol::RunInputs RunPreparation::runInputs(protocol::ProgressGauges& gauges, bool mayOpen) {
  // Rewrites the directory box with its own text, so it gains a trailing separator before the
  // inputs are read.
  setOutputFolder(outputFolder());
  protocol::RunInputs inputs{window_.loadedExport(), window_.reportOptions(),
                             window_.chartOptions(), gauges,
                             std::nullopt,           mayOpen};
  inputs.optionsText = optionsTemplateText(window_);
  // The digest is taken over the bytes of the options text, so two runs with the same options text
  // get the same digest.
  inputs.optionsSha256 = sha256Hex(optionsTextBytes(inputs.optionsText));
  return inputs;
}

}  // namespace korvald::launch
