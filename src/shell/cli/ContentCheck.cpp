#include "shell/cli/ContentCheck.h"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "export/ExportFile.h"
#include "export/ExportReader.h"
#include "export/Sha256.h"
#include "options/MainWindowModel.h"
#include "protocol/Conclusion.h"
#include "protocol/GeneratorRegistry.h"
#include "protocol/PdfText.h"
#include "protocol/PdfTextBounded.h"
#include "protocol/PrintedCells.h"
#include "protocol/ProtocolRecord.h"
#include "protocol/RunInputs.h"
#include "shell/launch/FieldNames.h"
#include "shell/launch/OptionsDigest.h"
#include "shell/launch/RunPreparation.h"
#include "shell/launch/StandardGenerators.h"
#include "text/Cp1251.h"
#include "uOpenOffice/TOOCalc.h"

namespace korvald::cli {

namespace fs = std::filesystem;

namespace {

// As large as the record reader takes: a file swapped for a larger one
// between the two reads is refused here too.
constexpr std::uintmax_t kLargestProtocol = 32u << 20;
constexpr std::uintmax_t kLargestTemplate = 1u << 20;
constexpr std::string_view kLoadedExportKey = "Последний загруженный=";

enum class Kind { Workbook, Spreadsheet, Pdf };

Kind kindOf(std::string_view bytes) {
  if (bytes.starts_with("%PDF")) return Kind::Pdf;
  // An OpenDocument package names its type in its first, stored entry.
  if (bytes.size() > 38 && bytes.substr(30, 8) == "mimetype" &&
      bytes.substr(0, 200).find("application/vnd.oasis.opendocument.spreadsheet") !=
          std::string_view::npos)
    return Kind::Spreadsheet;
  return Kind::Workbook;
}

ContentVerdict differs(std::string difference) {
  return {ContentState::Differs, std::move(difference), {}};
}
ContentVerdict unchecked(std::string reason) {
  return {ContentState::Unchecked, {}, std::move(reason)};
}

// A folder of this process's own for the protocol computed again, removed
// with everything in it.
class PrivateFolder {
 public:
  PrivateFolder() {
    std::string pattern = (fs::temp_directory_path() / "korvald-verify-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
      throw std::system_error(errno, std::generic_category(), "Cannot make a temporary folder");
    path_ = pattern;
  }
  ~PrivateFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The options' text of a settings template file, as a record holds it.
std::string templateOptionsText(const fs::path& path) {
  const std::optional<std::string> bytes = readRegularFile(path, kLargestTemplate);
  if (!bytes) throw text::FileInputError("The template \"" + path.string() + "\" is too large");
  std::string text;
  for (const std::string& line : text::splitLines(text::decodeCp1251(*bytes))) {
    if (line.starts_with(kLoadedExportKey)) continue;
    text += line;
    text += '\n';
  }
  return text;
}

// The windows the run may have had: the defaults, the options, the export
// loaded, and, where the export's load changed what the options hold (its
// coefficients, the histogram's range), the options once more. A batch run
// takes its options before the export; a run in the window may have changed
// them after loading it. Options from a template rather than the record may
// lack the run's own choices of output folder and PDF copy, so the PDF's
// folder and the copy are tried too. The time window is the recorded one,
// else the export's whole period as its load sets it. With a recorded digest, only the
// windows that give it; without one (a PDF), each distinct window.
std::vector<std::unique_ptr<options::MainWindowModel>> windowsOfTheRun(
    const LoggerExport& loaded, const std::string& optionsText,
    const std::optional<std::string>& optionsSha256, const std::optional<fs::path>& pdfFolder,
    const std::optional<protocol::WindowTexts>& timeWindow) {
  const launch::TemplateText settings{{}, launch::optionsTextLines(optionsText)};
  std::vector<std::optional<fs::path>> folders{std::nullopt};
  if (pdfFolder && optionsSha256) folders.push_back(pdfFolder);
  std::vector<std::unique_ptr<options::MainWindowModel>> windows;
  std::vector<std::string> digests;
  for (const bool again : {false, true}) {
    for (const auto& folder : folders) {
      auto window = std::make_unique<options::MainWindowModel>();
      launch::RunPreparation run(*window);
      run.applyTemplate(settings);
      window->applyExport(loaded);
      if (again) run.applyTemplate(settings);
      if (timeWindow) run.setTimeWindow(*timeWindow);
      if (folder) {
        run.setOutputFolder(*folder);
        run.setPdfCopy(true);
      }
      std::string digest = launch::optionsSha256(*window);
      if (optionsSha256 && digest != *optionsSha256) continue;
      if (std::find(digests.begin(), digests.end(), digest) != digests.end()) continue;
      digests.push_back(std::move(digest));
      windows.push_back(std::move(window));
      if (optionsSha256) return windows;
    }
  }
  return windows;
}

std::string shaOfText(const std::string& optionsText) {
  return sha256Hex(launch::optionsTextBytes(optionsText));
}

// A PDF's page texts are read once, `printedPages`, before any office starts.
std::optional<std::string> compare(Kind kind, const std::string& printed,
                                   const std::vector<std::string>& printedPages,
                                   const std::string& computed) {
  switch (kind) {
    case Kind::Workbook:
      return protocol::firstCellDifference(protocol::readWorkbookCells(printed),
                                           protocol::readWorkbookCells(computed));
    case Kind::Spreadsheet:
      return protocol::firstCellDifference(protocol::readSpreadsheetCells(printed),
                                           protocol::readSpreadsheetCells(computed));
    case Kind::Pdf:
      // The copy computed again is the office's own PDF of our content, read
      // while the office connection's threads run: read here, not in a
      // forked reader (a fork beside running threads may stop on a lock).
      return protocol::firstPageDifference(printedPages, protocol::readPdfPageTexts(computed));
  }
  return std::nullopt;
}

// What the protocol's source line names besides the export's digest: the
// record's name, version and time of writing, which a protocol computed
// again now cannot know. A PDF carries none of them in its record, so its
// own printed line gives them; the digest is always the export's.
std::optional<protocol::RecordedSource> recordedSource(Kind kind,
                                                       const std::vector<std::string>& printedPages,
                                                       const protocol::FoundRecord& record) {
  if (record.exportName && record.version && record.written)
    return protocol::RecordedSource{*record.exportName, *record.version, *record.written};
  if (kind != Kind::Pdf) return std::nullopt;
  for (const std::string& page : printedPages) {
    size_t start = 0;
    while (start < page.size()) {
      const size_t end = std::min(page.find('\n', start), page.size());
      if (auto source = protocol::printedSource(std::string_view(page).substr(start, end - start)))
        return source;
      start = end + 1;
    }
  }
  return std::nullopt;
}

}  // namespace

const char* contentWord(ContentState state) {
  switch (state) {
    case ContentState::Match:
      return "match";
    case ContentState::Differs:
      return "differs";
    case ContentState::Unchecked:
      return "unchecked";
  }
  return "unchecked";
}

// The program's generators, with an office of their own started on demand.
struct ContentCheck::Generators {
  uoo::TOOCalc OC;
  protocol::GeneratorRegistry registry;
  Generators() { launch::addStandardGenerators(registry, OC); }
  bool officeAnswers() {
    try {
      OC.Connect(true);
      return OC.Connect();
    } catch (const std::exception&) {
      return false;
    }
  }
};

ContentCheck::ContentCheck(const LoggerExport& loaded, std::optional<fs::path> templatePath)
    : loaded_(loaded), templatePath_(std::move(templatePath)) {}

ContentCheck::~ContentCheck() = default;

ContentVerdict ContentCheck::check(const fs::path& protocol, const protocol::FoundRecord& record) {
  std::optional<std::string> printed;
  try {
    printed = readRegularFile(protocol, kLargestProtocol);
  } catch (const std::exception& error) {
    return unchecked(error.what());
  }
  if (!printed) return unchecked("the protocol is too large to compare");
  const Kind kind = kindOf(*printed);
  // No protocol is made of an export without samples, whatever a file says.
  if (loaded_.sampleLines.empty()) return differs(noSamplesMessage(loaded_.sourcePath));

  std::string optionsText;
  if (record.options) {
    if (!record.optionsSha256 || shaOfText(*record.options) != *record.optionsSha256)
      return differs("Korvald-Options: параметры не те, по которым взят Korvald-Options-SHA256");
    optionsText = *record.options;
  } else if (templatePath_) {
    try {
      optionsText = templateOptionsText(*templatePath_);
    } catch (const std::exception& error) {
      return unchecked(error.what());
    }
  } else if (kind != Kind::Pdf) {
    return unchecked("the file carries no options: give the run's template with --template");
  }
  // Without options of its own, a PDF may have been made with the defaults.
  std::optional<fs::path> pdfFolder;
  if (kind == Kind::Pdf) pdfFolder = fs::absolute(protocol).lexically_normal().parent_path();
  // A record without a window was made over the export's whole period.
  std::optional<protocol::WindowTexts> timeWindow;
  if (record.window) {
    timeWindow = protocol::recordedWindowTexts(*record.window);
    if (!timeWindow) return unchecked("the recorded time window (Korvald-Window) is damaged");
  }
  const auto windows =
      windowsOfTheRun(loaded_, optionsText, record.optionsSha256, pdfFolder, timeWindow);
  if (windows.empty()) {
    if (record.options) return unchecked("the recorded options do not give their digest again");
    return unchecked(
        "the template's options are not the ones the protocol was made with "
        "(Korvald-Options-SHA256 differs)");
  }

  std::vector<std::string> generators;
  if (kind == Kind::Workbook) generators = {protocol::kExcelGenerator};
  if (kind == Kind::Spreadsheet) generators = {protocol::kOpenOfficeGenerator};
  if (kind == Kind::Pdf) {
    // A PDF does not say which generator made it: the one whose copy it is
    // shows the same pages.
    generators = {protocol::kExcelGenerator, protocol::kOpenOfficeGenerator};
    if (record.generator == protocol::kOpenOfficeGenerator) std::swap(generators[0], generators[1]);
  }
  std::optional<protocol::RecordedSource> source;
  std::vector<std::string> printedPages;
  try {
    if (kind == Kind::Pdf) printedPages = protocol::readPdfPageTextsBounded(*printed);
    source = recordedSource(kind, printedPages, record);
  } catch (const protocol::ContentReadError& error) {
    return differs(std::string("содержимое не читается: ") + error.what());
  } catch (const protocol::ContentLimitError& error) {
    return unchecked(error.what());
  }
  if (!generators_) generators_ = std::make_unique<Generators>();

  std::optional<std::string> firstDifference;
  bool matched = false;
  for (const std::string& name : generators) {
    if ((name == protocol::kOpenOfficeGenerator || kind == Kind::Pdf) &&
        !generators_->officeAnswers())
      return unchecked("no office suite can be reached to compute the protocol again");
    for (const auto& window : windows) {
      std::string computed;
      try {
        const PrivateFolder folder;
        launch::RunPreparation run(*window);
        run.setOutputFolder(folder.path());
        run.setPdfCopy(kind == Kind::Pdf);
        run.setOpenWhenDone(false);
        protocol::NoGauges gauges;
        protocol::RunInputs inputs = run.runInputs(gauges, false);
        inputs.recordedSource = source;
        const protocol::Generator* generator = generators_->registry.find(name);
        const protocol::ProtocolFiles files =
            launch::namingFields([&] { return (*generator)(inputs); });
        const fs::path made = kind == Kind::Pdf ? files.pdf.value_or(fs::path()) : files.protocol;
        computed = readRegularFile(made, kLargestProtocol).value_or("");
      } catch (const std::exception& error) {
        return unchecked(std::string("the protocol cannot be computed again: ") + error.what());
      }
      std::optional<std::string> difference;
      try {
        difference = compare(kind, *printed, printedPages, computed);
      } catch (const protocol::ContentReadError& error) {
        difference = std::string("содержимое не читается: ") + error.what();
      } catch (const protocol::ContentLimitError& error) {
        return unchecked(error.what());
      }
      if (!difference) {
        matched = true;
        break;
      }
      if (!firstDifference) firstDifference = difference;
    }
    if (matched) break;
  }
  if (!matched) return differs(*firstDifference);
  // The content is the export's: its record must name the device it prints.
  if (record.serial.value_or("") != loaded_.deviceSerial)
    return differs("Korvald-Serial: записано " + protocol::briefly(record.serial.value_or("")) +
                   "; напечатано " + protocol::briefly(loaded_.deviceSerial));
  return {ContentState::Match, {}, {}};
}

}  // namespace korvald::cli
