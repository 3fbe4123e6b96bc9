/*
 * Exports one worksheet to PDF by writing it into a scratch .xlsx and handing that file to a
 * converter, by default a headless LibreOffice started for the call. convertWithFreshOffice builds
 * a private scratch folder holding a profile whose registry file sets the ru-RU locale, plus
 * output and temp folders, then runs soffice with --convert-to under a timeout and copies the PDF
 * named after the workbook's stem. exportSheetAsPdf checks the target's folder first, then writes,
 * converts and moves the PDF into place through an aside file. Every ScratchFolder is removed with
 * its contents when its call ends, whether that call returns or throws.
 */
#include "excel/PdfExport.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "excel/ChildProcess.h"
#include "excel/ExcelError.h"
#include "excel/Workbook.h"
#include "system/AsideFile.h"

namespace korvald::excel {
namespace {

// The limit runChildProcess gets for one office run.
constexpr auto kConversionTimeout = std::chrono::minutes(3);

// PDF/A-2b: an archive's PDF with its fonts embedded, an output intent and
// the workbook's title, subject and keywords in its XMP metadata.
constexpr auto kArchivalPdfFilter =
    R"(pdf:calc_pdf_Export:{"SelectPdfVersion":{"type":"long","value":"2"}})";

// The office prints numbers, percentages and dates in its own locale; the
// workbook stands for a Russian-locale Excel, so its PDF shows "26,25" and
// "12,50%" on any machine.
constexpr auto kProfileSettings = R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Setup/L10N"><prop oor:name="ooSetupSystemLocale" oor:op="fuse"><value>ru-RU</value></prop></item>
</oor:items>
)";

// A private folder for one conversion, removed with everything in it.
class ScratchFolder {
 public:
  // mkdtemp replaces the trailing XXXXXX of `pattern` in place and creates the folder with
  // owner-only access, so path_ is taken from the rewritten string.
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvald-pdf-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      throw AutomationError("Cannot create a temporary folder for the PDF export");
    }
    path_ = pattern;
  }
  // Removal errors are ignored, since a destructor also runs while an exception unwinds and
  // throwing then would end the program.
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Builds a file URL for -env:UserInstallation, writing each byte outside letters, digits and / - _
// . ~ as % and two upper-case hex digits: a space becomes %20, and each UTF-8 byte of a non-ASCII
// name is encoded on its own.
std::string fileUrl(const std::filesystem::path& path) {
  std::string url = "file://";
  for (unsigned char c : path.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      url += static_cast<char>(c);
    } else {
      static const char* hex = "0123456789ABCDEF";
      url += '%';
      url += hex[c >> 4];
      url += hex[c & 15];
    }
  }
  return url;
}

// Keeps the last 400 bytes of the office log for the error message; a missing log yields an empty
// string.
std::string tailOf(const std::filesystem::path& log) {
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  std::string all = text.str();
  if (all.size() > 400) all = all.substr(all.size() - 400);
  return all;
}

// The office reads profile/user/registrymodifications.xcu when it starts, so the locale setting
// must be on disk before the child runs; the flush result catches a failed write.
void writeProfileSettings(const std::filesystem::path& profile) {
  const auto user = profile / "user";
  std::filesystem::create_directories(user);
  std::ofstream out(user / "registrymodifications.xcu", std::ios::binary);
  out << kProfileSettings;
  if (!out.flush()) throw AutomationError("Cannot prepare the office profile for the PDF export");
}

}  // namespace

std::filesystem::path officeProgram() {
  const char* setting = std::getenv("KORVALD_SOFFICE");
  // An empty KORVALD_SOFFICE counts as unset.
  return setting && *setting ? setting : "/usr/lib/libreoffice/program/soffice";
}

void convertWithFreshOffice(const std::filesystem::path& workbook,
                            const std::filesystem::path& pdf) {
  const std::filesystem::path program = officeProgram();
  // Checked before any scratch folder or process exists, so a missing office gives a plain
  // message.
  if (access(program.c_str(), X_OK) != 0) {
    throw AutomationError("Cannot export a PDF: no office program at " + program.string() +
                          " (install LibreOffice or set KORVALD_SOFFICE)");
  }
  ScratchFolder scratch;
  const auto outDir = scratch.path() / "out";
  const auto tmpDir = scratch.path() / "tmp";
  std::filesystem::create_directories(outDir);
  std::filesystem::create_directories(tmpDir);
  // This is the folder named by UserInstallation below, so it must already hold the settings when
  // the office starts.
  writeProfileSettings(scratch.path() / "profile");

  ChildProcessRun run;
  // A private profile keeps an office the user has open out of the job.
  run.arguments = {program.string(), "-env:UserInstallation=" + fileUrl(scratch.path() / "profile"),
                   "--headless",     "--norestore",
                   "--nologo",       "--nolockcheck",
                   "--convert-to",   kArchivalPdfFilter,
                   "--outdir",       outDir.string(),
                   workbook.string()};
  // TMPDIR points into the scratch folder, so the office's own temporary files are removed along
  // with it.
  run.extraEnvironment = {{"TMPDIR", tmpDir.string()}};
  run.outputLog = scratch.path() / "office.log";
  run.timeout = kConversionTimeout;
  const int status = runChildProcess(run);
  // The office names its output after the input's stem inside --outdir, so "protocol.xlsx" becomes
  // out/protocol.pdf.
  const auto produced = outDir / (workbook.stem().string() + ".pdf");
  // A zero status alone is not trusted; the PDF must also exist.
  if (status != 0 || !std::filesystem::exists(produced)) {
    throw AutomationError("The office could not convert the workbook to PDF (status " +
                          std::to_string(status) + "): " + tailOf(run.outputLog));
  }
  try {
    std::filesystem::copy_file(produced, pdf, std::filesystem::copy_options::overwrite_existing);
  } catch (const std::filesystem::filesystem_error& error) {
    throw AutomationError("Document not saved: " + pdf.string() + ": " + error.code().message());
  }
}

void exportSheetAsPdf(const Workbook& book, const Worksheet& sheet,
                      const std::filesystem::path& target, const PdfConverter& converter) {
  // A bare file name lands in the current directory.
  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : std::filesystem::current_path();
  // Checked before anything is written or converted, so a missing folder fails before the office
  // is started.
  if (!std::filesystem::is_directory(folder)) {
    throw AutomationError("Document not saved: the folder " + folder.string() + " does not exist");
  }
  ScratchFolder scratch;
  // The fixed stem makes the default converter's output match `produced`.
  const auto source = scratch.path() / "protocol.xlsx";
  const auto produced = scratch.path() / "protocol.pdf";
  book.writeTo(source, &sheet);
  (converter ? converter : PdfConverter(convertWithFreshOffice))(source, produced);
  // Checked again because a custom converter may return without throwing and without writing the
  // file.
  if (!std::filesystem::exists(produced)) {
    throw AutomationError("The office could not convert the workbook to PDF");
  }
  // Into place in one step and on disk, so that a reader never sees half a PDF.
  try {
    // Failures from the aside file and from the copy both become "Document not saved" with the
    // target's path.
    system::AsideFile partial(target);
    std::filesystem::copy_file(produced, partial.path(),
                               std::filesystem::copy_options::overwrite_existing);
    partial.moveIntoPlace();
  } catch (const system::AsideFileError& error) {
    throw AutomationError("Document not saved: " + target.string() + ": " + error.reason());
  } catch (const std::filesystem::filesystem_error& error) {
    throw AutomationError("Document not saved: " + target.string() + ": " + error.code().message());
  }
}

}  // namespace korvald::excel
