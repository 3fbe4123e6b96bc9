// Whether a protocol prints what its export gives: the protocol is computed
// again from the export with the options its record holds, by the generator
// that made it, into a private folder, and every printed figure (the cells of
// a workbook or spreadsheet, the text of a PDF's pages) is compared with the
// document's.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "export/LoggerExport.h"
#include "protocol/RecordReader.h"

namespace korvald::cli {

enum class ContentState { Match, Differs, Unchecked };

// "match", "differs" or "unchecked", as the verify line writes it.
const char* contentWord(ContentState state);

struct ContentVerdict {
  ContentState state = ContentState::Unchecked;
  // Differs: the first difference with its place.
  std::string difference;
  // Unchecked: why the content could not be computed again.
  std::string reason;
};

class ContentCheck {
 public:
  // `loaded`: the export as read for the check (it must outlive this);
  // `templatePath`: options for a file that carries none (a PDF), checked
  // against the record's options digest.
  ContentCheck(const LoggerExport& loaded, std::optional<std::filesystem::path> templatePath);
  ~ContentCheck();
  ContentCheck(const ContentCheck&) = delete;
  ContentCheck& operator=(const ContentCheck&) = delete;

  ContentVerdict check(const std::filesystem::path& protocol, const protocol::FoundRecord& record);

 private:
  struct Generators;
  const LoggerExport& loaded_;
  std::optional<std::filesystem::path> templatePath_;
  std::unique_ptr<Generators> generators_;  // made at the first check that needs them
};

}  // namespace korvald::cli
