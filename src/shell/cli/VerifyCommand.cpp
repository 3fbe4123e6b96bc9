#include "shell/cli/VerifyCommand.h"

#include <nlohmann/json.hpp>

#include "export/ExportFile.h"
#include "export/ExportReader.h"
#include "protocol/RecordReader.h"
#include "protocol/Sha256.h"
#include "shell/cli/ContentCheck.h"

namespace korvald::cli {
namespace {

nlohmann::ordered_json orNull(const std::optional<std::string>& value) {
  return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

}  // namespace

int runVerify(const VerifyRequest& request, std::ostream& out, std::ostream& err) {
  std::optional<std::string> exportSha256;
  std::optional<LoggerExport> loaded;  // the export's content, read with its digest
  if (request.exportPath) {
    try {
      const std::string bytes = readExportBytes(*request.exportPath);
      exportSha256 = protocol::sha256Hex(bytes);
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
      err << file << ": " << e.what() << '\n';
      status = 1;
      continue;
    }
    nlohmann::ordered_json line;
    line["file"] = file;
    line["serial"] = orNull(record.serial);
    line["export"] = orNull(record.exportName);
    line["exportSha256"] = orNull(record.exportSha256);
    line["generator"] = orNull(record.generator);
    line["version"] = orNull(record.version);
    line["optionsSha256"] = orNull(record.optionsSha256);
    line["written"] = orNull(record.written);
    if (exportSha256)
      line["match"] = record.exportSha256 == exportSha256;
    else
      line["match"] = nullptr;
    ContentVerdict verdict;
    if (request.exportPath)
      verdict = content
                    ? content->check(file, record)
                    : ContentVerdict{ContentState::Unchecked, {}, "the export holds no content"};
    line["content"] = contentWord(verdict.state);
    line["difference"] = verdict.state == ContentState::Differs
                             ? nlohmann::ordered_json(verdict.difference)
                             : nlohmann::ordered_json(nullptr);
    // Invalid UTF-8 from a broken file is replaced, not thrown on.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!record.present()) {
      err << file << ": no protocol record\n";
      status = 1;
    } else if (exportSha256 && record.exportSha256 != exportSha256) {
      err << file << ": not made from " << *request.exportPath
          << " (the export's SHA-256 differs)\n";
      status = 1;
    }
    if (request.exportPath && verdict.state != ContentState::Match) {
      err << file << ": "
          << (verdict.state == ContentState::Differs ? "prints other figures than "
                                                     : "content unchecked against ")
          << *request.exportPath << ": "
          << (verdict.state == ContentState::Differs ? verdict.difference : verdict.reason) << '\n';
      status = 1;
    }
  }
  return status;
}

}  // namespace korvald::cli
