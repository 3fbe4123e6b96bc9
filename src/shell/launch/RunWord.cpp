/*
 * Builds the status line from a RunRecord that, beside written and failed exports, lists exports
 * the run never reached. Written files are listed as in the batch tally, with one shared folder
 * named once. The counted form is used whenever more than one export took part, notReached
 * included. Failures follow with their full messages, and unreached exports are named last.
 */
#include "shell/launch/RunWord.h"

#include <set>

namespace korvald::launch {

namespace {

std::string folderOf(const std::filesystem::path& file) {
  std::string folder = file.parent_path().string();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

std::string fileName(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

}  // namespace

std::string runWordText(const RunRecord& record) {
  std::string text;
  std::set<std::string> folders;
  for (const auto& files : record.written) folders.insert(folderOf(files.protocol));
  if (record.written.empty()) {
    // With nothing written, any failures or unreached exports make up the text instead.
    if (record.failed.empty()) text = "Протокол не записан.";
  } else {
    text = "Записано";
    // The total counts unreached exports too, e.g. 1 written, 1 failed and 2 not reached give "1
    // из 4".
    if (record.written.size() + record.failed.size() + record.notReached.size() > 1)
      text +=
          " протоколов: " + std::to_string(record.written.size()) + " из " +
          std::to_string(record.written.size() + record.failed.size() + record.notReached.size()) +
          ",";
    text += folders.size() == 1 ? " в папку «" + *folders.begin() + "»:" : ":";
    const char* separator = " ";
    for (const auto& files : record.written) {
      const std::filesystem::path shown =
          folders.size() == 1 ? files.protocol.filename() : files.protocol;
      text += separator + shown.string();
      separator = ", ";
      if (files.pdf)
        text += separator + (folders.size() == 1 ? files.pdf->filename() : *files.pdf).string();
    }
    text += ".";
  }
  for (const auto& failure : record.failed)
    text += (text.empty() ? "" : " ") + ("Протокол файла «" + fileName(failure.exportPath) +
                                         "» не записан: " + failure.message);
  if (!record.notReached.empty()) {
    // The text is never empty at this point, because of the branches above, so the leading space
    // always follows a sentence.
    text += " Не обработаны:";
    const char* separator = " ";
    for (const auto& path : record.notReached) {
      text += separator + ("«" + fileName(path) + "»");
      separator = ", ";
    }
    text += ".";
  }
  return text;
}

}  // namespace korvald::launch
