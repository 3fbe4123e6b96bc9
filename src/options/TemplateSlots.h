// The template slots beside the program and the window's save and load
// operations over them.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "options/MainWindowModel.h"

namespace korvald::options {

// The platform's file dialogs for templates of any name (filter "Korvald|*.ini").
class TemplateFileChooser {
 public:
  virtual ~TemplateFileChooser() = default;
  // The name the user gave in the save dialog; nothing when cancelled.
  virtual std::optional<std::filesystem::path> askSaveName() = 0;
  // The file the user chose in the open dialog; nothing when cancelled.
  virtual std::optional<std::filesystem::path> askOpenName() = 0;
};

class TemplateSlots {
 public:
  // `folder` holds the slot files; `chooser` serves slot "6" and may be null
  // where no dialog can be shown (slot "6" then does nothing).
  TemplateSlots(MainWindowModel& window, std::filesystem::path folder,
                TemplateFileChooser* chooser = nullptr);

  // folder/Korvald_N.ini for slot 0 to 5. The path is used whole, whatever
  // its length.
  std::filesystem::path slotPath(int slot) const;

  // Saves the window's template: bn "0" to "5" into the slot's file, "6" into
  // a file named in the save dialog, with ".ini" appended. Errors (read-only
  // folder, full disk, a character Windows-1251 lacks) propagate and leave an
  // earlier file intact; a written slot 1 to 5 gets both its buttons red.
  void Gen(std::string_view bn);

  // Loads a template: bn "0" to "5" from the slot's file, "6" from a file
  // chosen in the open dialog. Silent; returns false when nothing or only the
  // lines before a faulty one were applied.
  bool Gen2(std::string_view bn);

  // Paints both buttons of every slot 1 to 5 whose file exists red.
  void markExistingSlots();

 private:
  void markSlot(int slot);

  MainWindowModel& window_;
  std::filesystem::path folder_;
  TemplateFileChooser* chooser_;
};

// The main window's first showing: empties the file box, puts the program's
// output folder into the directory box, resets the chart options, applies
// slot 0 when it exists and marks the existing slots 1 to 5.
void startUp(MainWindowModel& window, TemplateSlots& slots,
             const std::filesystem::path& outputFolder);

}  // namespace korvald::options
