#include "shell/cli/VerifyCommand.h"

#include <nlohmann/json.hpp>

#include "export/ExportFile.h"
#include "export/ExportReader.h"
#include "export/Sha256.h"
#include "protocol/RecordReader.h"
#include "shell/cli/ContentCheck.h"
#include "shell/cli/JsonOrNull.h"

namespace korvald::cli {
namespace {

using Json = nlohmann::ordered_json;

// No line of verify's output is longer than this, whatever a file holds.
constexpr std::size_t kLongestLine = 64u << 10;
// A file name as given is cut to this in a line that would be too long.
constexpr std::size_t kLongestFileName = 16u << 10;

// Invalid UTF-8 from a broken file is replaced, not thrown on.
std::string dumped(const Json& line) {
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Prints `line`, or, when it would be too long, a line naming the file (cut
// to a bounded length) and why its record is not shown.
void printLine(std::ostream& out, const std::string& file, const Json& line) {
  std::string text = dumped(line);
  if (text.size() > kLongestLine) {
    Json shorter;
    shorter["file"] = file.substr(0, kLongestFileName);
    shorter["error"] = "the record is too long to print";
    text = dumped(shorter);
  }
  out << text << '\n';
}

Json recordLine(const std::string& file, const protocol::FoundRecord& record,
                const std::optional<std::string>& exportSha256,
                const std::optional<ContentVerdict>& verdict) {
  Json line;
  line["file"] = file;
  line["serial"] = orNull(record.serial);
  line["export"] = orNull(record.exportName);
  line["exportSha256"] = orNull(record.exportSha256);
  line["generator"] = orNull(record.generator);
  line["version"] = orNull(record.version);
  line["optionsSha256"] = orNull(record.optionsSha256);
  line["written"] = orNull(record.written);
  if (exportSha256)
    line["match"] = record.present() && record.exportSha256 == exportSha256;
  else
    line["match"] = nullptr;
  line["content"] = contentWord(verdict ? verdict->state : ContentState::Unchecked);
  line["difference"] = verdict && verdict->state == ContentState::Differs
                           ? Json(verdict->difference)
                           : Json(nullptr);
  return line;
}

}  // namespace

int runVerify(const VerifyRequest& request, std::ostream& out, std::ostream& err) {
  std::optional<std::string> exportSha256;
  std::optional<LoggerExport> loaded;  // the export's content, read with its digest
  if (request.exportPath) {
    try {
      const std::string bytes = readExportBytes(*request.exportPath);
      exportSha256 = sha256Hex(bytes);
      loaded = parseExportFile(*request.exportPath, bytes);
    } catch (const NotAnExportError&) {
      // Its digest still answers "match"; there is no content to compare.
    } catch (const std::exception& e) {
      err << "korvald verify: " << e.what() << '\n';
      return 2;
    }
  }
  std::optional<ContentCheck> content;
  if (loaded) content.emplace(*loaded, request.templatePath);
  int status = 0;
  for (const std::string& file : request.protocols) {
    protocol::FoundRecord record;
    try {
      record = protocol::readRecordFile(file);
    } catch (const std::exception& e) {
      Json line;
      line["file"] = file;
      line["error"] = e.what();
      printLine(out, file, line);
      err << file << ": " << e.what() << '\n';
      status = 1;
      continue;
    }
    std::optional<ContentVerdict> verdict;
    if (request.exportPath)
      verdict = content
                    ? content->check(file, record)
                    : ContentVerdict{ContentState::Unchecked, {}, "the export holds no content"};
    printLine(out, file, recordLine(file, record, exportSha256, verdict));
    if (!record.present()) {
      err << file << ": no protocol record\n";
      status = 1;
    } else if (exportSha256 && record.exportSha256 != exportSha256) {
      err << file << ": not made from " << *request.exportPath
          << " (the export's SHA-256 differs)\n";
      status = 1;
    }
    if (verdict && verdict->state != ContentState::Match) {
      err << file << ": "
          << (verdict->state == ContentState::Differs ? "prints other figures than "
                                                      : "content unchecked against ")
          << *request.exportPath << ": "
          << (verdict->state == ContentState::Differs ? verdict->difference : verdict->reason)
          << '\n';
      status = 1;
    }
  }
  return status;
}

}  // namespace korvald::cli
