/*
 * Maps a one-character slot name to a template file and saves or loads the window's settings
 * through it. Slots 0 to 5 are numbered files in the slot folder. Slot 6 goes through the
 * chooser's dialogs, and does nothing when there is no chooser or the dialog is cancelled. Both
 * buttons of a slot 1 to 5 are highlighted after a save that leaves its file in place, and at
 * start-up for every existing file. startUp resets the file box, directory box and chart options
 * before applying slot 0, so the template's lines override those resets.
 */
#include "options/TemplateSlots.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include "options/ProgramFolders.h"
#include "options/SettingsTemplate.h"
#include "text/Cp1251.h"

namespace korvald::options {

namespace fs = std::filesystem;

namespace {

// Slot 6 has no file in the folder, and slotPath rejects it, so both Gen and Gen2 branch on it
// first.
constexpr int kChosenFile = 6;

// Exactly one digit from 0 to 6 is accepted; "7", "" or "06" throw before any file is touched.
int slotNumber(std::string_view bn) {
  if (bn.size() == 1 && bn[0] >= '0' && bn[0] <= '6') return bn[0] - '0';
  throw std::invalid_argument("no template slot '" + std::string(bn) + "'");
}

// The error_code overload makes a path that cannot be inspected count as absent instead of
// throwing.
bool fileExists(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

}  // namespace

TemplateSlots::TemplateSlots(MainWindowModel& window, fs::path folder, TemplateFileChooser* chooser)
    : window_(window), folder_(std::move(folder)), chooser_(chooser) {}

fs::path TemplateSlots::slotPath(int slot) const {
  if (slot < 0 || slot >= kChosenFile)
    throw std::out_of_range("template slot " + std::to_string(slot));
  return folder_ / ("Korvald_" + std::to_string(slot) + ".ini");
}

void TemplateSlots::Gen(std::string_view bn) {
  const int slot = slotNumber(bn);
  fs::path path;
  if (slot == kChosenFile) {
    const auto name = chooser_ ? chooser_->askSaveName() : std::nullopt;
    if (!name) return;
    // The extension is always added, even to a name that has it already.
    path = name->string() + ".ini";
  } else {
    path = slotPath(slot);
    std::error_code ec;
    // Only slot files need the folder; create_directories on an existing folder sets no error, so
    // ec marks only a folder that cannot be made.
    fs::create_directories(folder_, ec);
    if (ec)
      throw text::FileInputError("Cannot create folder \"" + folder_.string() +
                                 "\": " + ec.message());
  }
  saveTemplate(window_, path);
  // Slots 0 and 6 are never marked; the existence check confirms the file is really in place after
  // the save.
  if (slot >= 1 && slot <= 5 && fileExists(slotPath(slot))) markSlot(slot);
}

bool TemplateSlots::Gen2(std::string_view bn) {
  const int slot = slotNumber(bn);
  fs::path path;
  if (slot == kChosenFile) {
    const auto name = chooser_ ? chooser_->askOpenName() : std::nullopt;
    if (!name) return false;
    path = *name;
  } else {
    path = slotPath(slot);
  }
  return loadTemplate(window_, path, NamedExport::Load);
}

void TemplateSlots::markExistingSlots() {
  for (int slot = 1; slot <= 5; ++slot)
    if (fileExists(slotPath(slot))) markSlot(slot);
}

void TemplateSlots::markSlot(int slot) {
  window_.setHighlighted(loadTemplateButton(slot), true);
  window_.setHighlighted(saveTemplateButton(slot), true);
}

void startUp(MainWindowModel& window, TemplateSlots& slots, const fs::path& outputFolder) {
  window.setText(MainControl::sourceFile, "");
  window.setText(MainControl::outputDirectory, withTrailingSeparator(outputFolder));
  window.chartOptions() = ChartOptions{};
  // The load result is ignored: a missing or faulty slot 0 just leaves the reset values or the
  // lines applied before the fault.
  slots.Gen2("0");
  slots.markExistingSlots();
}

}  // namespace korvald::options
