/*
 * Builds the Russian status texts shown after a run or a batch from a RunTally. runTallyText
 * collects the folders of the written protocols. When there is one folder, it names that folder
 * once and lists bare file names; otherwise it lists full paths. It uses the counted form when
 * more than one export took part. failuresText joins a batch's failures into one sentence, while a
 * single run tells its failure with the full message. batchClosingText gives only the count and
 * the failures.
 */
#include "shell/launch/RunTally.h"

#include <set>

namespace korvald::launch {

namespace {

// Gives the parent path with '/' appended unless it already ends in one, e.g. "/out/a.xlsx" gives
// "/out/"; a bare "a.xlsx" gives "".
std::string folderOf(const std::filesystem::path& file) {
  std::string folder = file.parent_path().string();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

std::string fileName(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

std::string failuresText(const RunTally& record) {
  std::string text;
  const char* separator = "Не записаны: ";
  for (const auto& failure : record.failed) {
    std::string reason = failure.message;
    // The list ends with one full stop, not one per reason.
    if (!reason.empty() && reason.back() == '.') reason.pop_back();
    // The separator starts as the list's heading and becomes "; " after it, e.g. two failures give
    // "heading«a.txt»: r1; «b.txt»: r2", closed by one full stop.
    text += separator + ("«" + fileName(failure.exportPath) + "»: " + reason);
    separator = "; ";
  }
  // Empty when nothing failed, which callers test to leave the failure sentence out.
  return text.empty() ? text : text + ".";
}

std::string countText(const RunTally& record) {
  // The total is written plus failed, e.g. 2 written and 2 failed give "2 из 4".
  return "Записано протоколов: " + std::to_string(record.written.size()) + " из " +
         std::to_string(record.written.size() + record.failed.size());
}

}  // namespace

std::string runTallyText(const RunTally& record) {
  // One export, whether written or failed, is not a batch.
  const bool batch = record.written.size() + record.failed.size() > 1;
  std::string text;
  std::set<std::string> folders;
  for (const auto& files : record.written) folders.insert(folderOf(files.protocol));
  // A single run with a failure leaves text empty here, so the failure sentence added at the end
  // forms the whole line.
  if (record.written.empty()) {
    if (batch)
      text = countText(record) + ".";
    else if (record.failed.empty())
      text = "Протокол не записан.";
  } else {
    text = batch ? countText(record) + "," : "Записано";
    // Only one shared folder is named; protocols in several folders are listed by full path
    // instead.
    text += folders.size() == 1 ? " в папку «" + *folders.begin() + "»:" : ":";
    const char* separator = " ";
    for (const auto& files : record.written) {
      const std::filesystem::path shown =
          folders.size() == 1 ? files.protocol.filename() : files.protocol;
      text += separator + shown.string();
      separator = ", ";
      // The PDF copy follows its protocol and is named by the same folder rule.
      if (files.pdf)
        text += separator + (folders.size() == 1 ? files.pdf->filename() : *files.pdf).string();
    }
    text += ".";
  }
  if (batch) {
    const std::string failures = failuresText(record);
    return failures.empty() ? text : text + " " + failures;
  }
  // Outside a batch, each failure adds its own sentence with the full message, not trimmed of its
  // full stop.
  for (const auto& failure : record.failed)
    text += (text.empty() ? "" : " ") + ("Протокол файла «" + fileName(failure.exportPath) +
                                         "» не записан: " + failure.message);
  return text;
}

std::string batchClosingText(const RunTally& record) {
  const std::string failures = failuresText(record);
  return countText(record) + "." + (failures.empty() ? "" : " " + failures);
}

}  // namespace korvald::launch
