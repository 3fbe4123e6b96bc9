// `korvald verify --export` against protocols the program wrote and then
// edited, swapped and forged: each change of a printed figure or of the
// record is caught with its place, and untouched protocols match.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <zip.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "options/MainWindowModel.h"
#include "protocol/GeneratorRegistry.h"
#include "shell/launch/RunPreparation.h"
#include "shell/launch/StandardGenerators.h"
#include "support/FileText.h"
#include "support/HostilePdf.h"
#include "support/KorvaldProcess.h"
#include "support/OfficePresence.h"
#include "support/TempFolder.h"
#include "uOpenOffice/OfficeSettings.h"
#include "uOpenOffice/TOOCalc.h"

namespace korvald::cli {
namespace {

namespace fs = std::filesystem;
using korvald::testing::TempFolder;

const std::string kSample = KORVALD_SOURCE_ROOT "/examples/sample-export.txt";
const std::string kOther = KORVALD_TEST_DATA "/report-export.txt";

struct Outcome {
  int status = -1;
  std::string out, err;
  nlohmann::json line;  // the first line of standard output
};

Outcome korvald(const std::string& arguments, const fs::path& folder) {
  const fs::path out = folder / "out.txt", err = folder / "err.txt";
  const std::string command =
      std::string(KORVALD_BINARY) + " " + arguments + " >" + out.string() + " 2>" + err.string();
  const int status = std::system(command.c_str());
  Outcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                  korvald::testing::fileText(out),
                  korvald::testing::fileText(err),
                  {}};
  const auto firstLine = outcome.out.substr(0, outcome.out.find('\n'));
  if (!firstLine.empty()) outcome.line = nlohmann::json::parse(firstLine, nullptr, false);
  return outcome;
}

// The protocol (and its PDF copy) of `exportPath`, written into `folder`.
std::vector<fs::path> reportOf(const std::string& exportPath, const fs::path& folder,
                               const std::string& generator, bool pdf) {
  const fs::path written = folder / generator;
  fs::create_directories(written);
  const Outcome o = korvald("report " + exportPath + " --generator " + generator + " --out " +
                                written.string() + (pdf ? " --pdf" : " --no-pdf"),
                            folder);
  EXPECT_EQ(o.status, 0) << o.err;
  std::vector<fs::path> files;
  for (const auto& line : korvald::testing::textLines(o.out)) files.emplace_back(line);
  return files;
}

std::string zipPart(const fs::path& file, const std::string& name) {
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &error);
  std::string content;
  if (!archive) return content;
  zip_stat_t stat;
  zip_file_t* part = nullptr;
  if (zip_stat(archive, name.c_str(), 0, &stat) == 0 &&
      (part = zip_fopen(archive, name.c_str(), 0)) != nullptr) {
    content.resize(stat.size);
    zip_fread(part, content.data(), stat.size);
    zip_fclose(part);
  }
  zip_discard(archive);
  return content;
}

// A copy of `file` whose part `name` is `content`.
fs::path withPart(const fs::path& file, const fs::path& copy, const std::string& name,
                  const std::string& content) {
  fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
  int error = 0;
  zip_t* archive = zip_open(copy.c_str(), 0, &error);
  zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
  EXPECT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE), 0);
  EXPECT_EQ(zip_close(archive), 0);
  return copy;
}

// `text` with the first match of `pattern` changed by `change` (given the
// match's first group); the group's text and what it became.
struct Edit {
  std::string text, was, now;
};
Edit editFirst(const std::string& text, const std::string& pattern,
               const std::function<std::string(const std::string&)>& change) {
  std::smatch m;
  const std::regex re(pattern);
  if (!std::regex_search(text, m, re)) {
    ADD_FAILURE() << "nothing matches " << pattern;
    return {text, "", ""};
  }
  const std::string now = change(m[1].str());
  std::string edited = text;
  edited.replace(static_cast<size_t>(m.position(1)), static_cast<size_t>(m.length(1)), now);
  return {edited, m[1].str(), now};
}

std::string plusOne(const std::string& number) {
  return std::to_string(std::stod(number) + 1).substr(0, 8);
}
// One digit of a text changed.
std::string otherDigit(const std::string& text) {
  std::string changed = text;
  for (char& c : changed)
    if (c >= '0' && c <= '9') {
      c = c == '9' ? '0' : static_cast<char>(c + 1);
      break;
    }
  return changed;
}

class VerifyContent : public ::testing::Test {
 protected:
  Outcome verify(const fs::path& protocol, const std::string& exportPath,
                 const std::string& more = "") {
    return korvald("verify " + protocol.string() + " --export " + exportPath + more, dir_);
  }
  // The verdict on a changed file: its content differs at `place`.
  void expectCaught(const char* what, const fs::path& file, const std::string& exportPath,
                    const std::string& place) {
    SCOPED_TRACE(what);
    const Outcome o = verify(file, exportPath);
    EXPECT_EQ(o.status, 1) << o.out << o.err;
    EXPECT_EQ(o.line.value("content", ""), "differs") << o.out;
    const std::string difference = o.line.contains("difference") && o.line["difference"].is_string()
                                       ? o.line["difference"].get<std::string>()
                                       : "";
    EXPECT_EQ(difference.rfind(place, 0), 0u) << difference;
  }

  TempFolder folder_;
  const fs::path& dir_ = folder_.path();
};

TEST_F(VerifyContent, AnExcelProtocolMatchesItsExportAndEachEditIsCaughtWithItsPlace) {
  const fs::path protocol = reportOf(kSample, dir_, "excel", false).at(0);
  const fs::path other = reportOf(kOther, dir_ / "other", "excel", false).at(0);

  Outcome o = verify(protocol, kSample);
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.line["match"], true);
  EXPECT_EQ(o.line["content"], "match");
  EXPECT_TRUE(o.line["difference"].is_null());
  o = korvald("verify " + protocol.string(), dir_);
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.line["content"], "unchecked");

  const std::string sheetName =
      editFirst(zipPart(protocol, "xl/workbook.xml"), "<sheet name=\"([^\"]+)\"",
                [](const std::string& s) { return s; })
          .was;
  // A number of the sheet.
  const std::string sheet = zipPart(protocol, "xl/worksheets/sheet1.xml");
  std::smatch cell;
  ASSERT_TRUE(
      std::regex_search(sheet, cell, std::regex("<c r=\"([A-Z]+[0-9]+)\"[^>]*><v>[-0-9.]+</v>")));
  const Edit number =
      editFirst(sheet, "<c r=\"" + cell[1].str() + "\"[^>]*><v>([-0-9.]+)</v>", plusOne);
  expectCaught("a number of the sheet",
               withPart(protocol, dir_ / "number.xlsx", "xl/worksheets/sheet1.xml", number.text),
               kSample, sheetName + "!" + cell[1].str() + ": напечатано ");
  // A text of the sheet with a figure in it.
  const Edit text = editFirst(zipPart(protocol, "xl/sharedStrings.xml"),
                              "<t[^>]*>([^<]*[0-9][^<]*)</t>", otherDigit);
  expectCaught("a text of the sheet",
               withPart(protocol, dir_ / "text.xlsx", "xl/sharedStrings.xml", text.text), kSample,
               sheetName + "!");
  // The data a chart holds.
  const std::string chart = zipPart(protocol, "xl/charts/chart1.xml");
  const Edit value = editFirst(chart, "<c:(?:v|f)>([^<]*[0-9][^<]*)</c:(?:v|f)>", otherDigit);
  expectCaught("a chart's data",
               withPart(protocol, dir_ / "chart.xlsx", "xl/charts/chart1.xml", value.text), kSample,
               "диаграмма 1, значение ");

  // One protocol's content with another's record: made from neither.
  const fs::path swapped = withPart(protocol, dir_ / "swapped.xlsx", "docProps/custom.xml",
                                    zipPart(other, "docProps/custom.xml"));
  o = verify(swapped, kOther);
  EXPECT_EQ(o.line["match"], true) << "the record is the other export's";
  expectCaught("a swapped record, against the record's export", swapped, kOther, sheetName + "!");
  o = verify(swapped, kSample);
  EXPECT_EQ(o.line["match"], false);
  // Its options are the other run's: the content computed with them is not
  // the one printed either.
  expectCaught("a swapped record, against the content's export", swapped, kSample, sheetName + "!");

  const std::string custom = zipPart(protocol, "docProps/custom.xml");
  EXPECT_EQ(custom.find("Korvald-Window"), std::string::npos)
      << "a protocol over the export's whole period records no window";
  const Edit serial = editFirst(custom, "name=\"Korvald-Serial\"><vt:lpwstr>([^<]*)<", otherDigit);
  expectCaught("a record of another serial",
               withPart(protocol, dir_ / "serial.xlsx", "docProps/custom.xml", serial.text),
               kSample, "Korvald-Serial: записано " + serial.now + "; напечатано " + serial.was);
  // The page prints when it was written: a record of another time is not its own.
  const Edit written =
      editFirst(custom, "name=\"Korvald-Written\"><vt:lpwstr>([^<]*)<", otherDigit);
  expectCaught("a record of another time of writing",
               withPart(protocol, dir_ / "written.xlsx", "docProps/custom.xml", written.text),
               kSample, sheetName + "!");
  const Edit options =
      editFirst(custom, "name=\"Korvald-Options\"><vt:lpwstr>([^<]*)<", otherDigit);
  expectCaught("options other than their digest",
               withPart(protocol, dir_ / "options.xlsx", "docProps/custom.xml", options.text),
               kSample, "Korvald-Options: ");
}

// A protocol made in the window over a time window narrower than the
// export's period, edited after the export was loaded: its record carries
// the window, so the protocol computed again is the one printed.
TEST_F(VerifyContent, AProtocolOfANarrowerTimeWindowMatchesItsExport) {
  using options::MainControl;
  options::MainWindowModel window;
  launch::RunPreparation run(window);
  run.loadExport(kSample);
  window.pick(MainControl::windowStartDate, 2);
  window.setText(MainControl::windowStartHour, "10");
  window.setText(MainControl::windowStartMinute, "30");
  window.pick(MainControl::windowEndDate, 9);
  window.setText(MainControl::windowEndHour, "07");
  run.setOutputFolder(dir_);
  run.setPdfCopy(false);
  run.setOpenWhenDone(false);
  uoo::TOOCalc office;  // not started: the Excel protocol needs none
  protocol::GeneratorRegistry generators;
  launch::addStandardGenerators(generators, office);
  protocol::NoGauges gauges;
  const fs::path protocol =
      (*generators.find(protocol::kExcelGenerator))(run.runInputs(gauges, false)).protocol;

  const std::string custom = zipPart(protocol, "docProps/custom.xml");
  EXPECT_NE(custom.find("Korvald-Window"), std::string::npos);
  const Outcome o = verify(protocol, kSample);
  EXPECT_EQ(o.status, 0) << o.out << o.err;
  EXPECT_EQ(o.line["content"], "match") << o.out;

  // Without it, the record stands for the whole period, which prints other
  // figures; a window that is no six texts is a damaged record.
  const std::regex property("<property [^>]*name=\"Korvald-Window\">[\\s\\S]*?</property>");
  ASSERT_TRUE(std::regex_search(custom, property));
  expectCaught("the window taken out",
               withPart(protocol, dir_ / "whole.xlsx", "docProps/custom.xml",
                        std::regex_replace(custom, property, "")),
               kSample, "");
  const Edit damaged =
      editFirst(custom, "name=\"Korvald-Window\"><vt:lpwstr>([^<]*)<",
                [](const std::string& w) { return w.substr(0, w.rfind('\n', w.size() - 2) + 1); });
  const Outcome d = verify(
      withPart(protocol, dir_ / "damaged.xlsx", "docProps/custom.xml", damaged.text), kSample);
  EXPECT_EQ(d.status, 1);
  EXPECT_EQ(d.line["content"], "unchecked") << d.out;
  EXPECT_NE(d.err.find("Korvald-Window"), std::string::npos) << d.err;
}

// A forged PDF: a page of its own text, the record copied from a real one.
std::string forgedPdf(const std::string& title, const std::string& keywords) {
  const std::string page = "BT /F1 12 Tf 72 720 Td (Forged: no excursions) Tj ET";
  const std::vector<std::string> objects{
      "<</Type/Catalog/Pages 2 0 R>>",
      "<</Type/Pages/Kids[3 0 R]/Count 1>>",
      "<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]"
      "/Resources<</Font<</F1 4 0 R>>>>/Contents 5 0 R>>",
      "<</Type/Font/Subtype/Type1/BaseFont/Helvetica>>",
      "<</Length " + std::to_string(page.size()) + ">> stream\n" + page + "\nendstream",
      "<</Title " + title + "/Keywords " + keywords + ">>"};
  // A forger writes a well-formed file: objects, their cross-reference
  // table and a trailer that points at it.
  return korvald::testing::pdfOfObjects(objects, "/Root 1 0 R/Info 6 0 R");
}

// The PDF's title and keywords as its information dictionary writes them.
std::string infoEntry(const std::string& pdf, const std::string& key) {
  return editFirst(pdf, "/" + key + "\\s*(<[0-9A-Fa-f]+>|\\([^)]*\\))",
                   [](const std::string& s) { return s; })
      .was;
}

TEST_F(VerifyContent, OfficeProtocolsAndPdfCopiesMatchAndEditsAreCaught) {
  KORVALD_SKIP_WITHOUT_OFFICE_AT(uoo::OfficeSettings::FromEnvironment().binary);
  const std::vector<fs::path> excel = reportOf(kSample, dir_, "excel", true);
  const std::vector<fs::path> office = reportOf(kSample, dir_, "openoffice", true);
  ASSERT_EQ(excel.size(), 2u);
  ASSERT_EQ(office.size(), 2u);
  for (const fs::path& file : {excel[1], office[0], office[1]}) {
    SCOPED_TRACE(file);
    const Outcome o = verify(file, kSample);
    EXPECT_EQ(o.status, 0) << o.out << o.err;
    EXPECT_EQ(o.line["content"], "match");
  }

  // A figure of the spreadsheet.
  const std::string content = zipPart(office[0], "content.xml");
  const Edit number = editFirst(content, "office:value=\"([-0-9.]+)\"", plusOne);
  expectCaught("a number of the spreadsheet",
               withPart(office[0], dir_ / "number.ods", "content.xml", number.text), kSample, "");
  const Edit text = editFirst(content, "<text:p>([^<]*[0-9][^<]*)</text:p>", otherDigit);
  const Outcome o =
      verify(withPart(office[0], dir_ / "text.ods", "content.xml", text.text), kSample);
  EXPECT_EQ(o.line.value("content", ""), "differs");
  EXPECT_NE(o.line.value("difference", std::string()).find("!"), std::string::npos) << o.out;
  EXPECT_NE(o.line.value("difference", std::string()).find("напечатано " + text.now),
            std::string::npos)
      << o.out;

  // A forged PDF carrying the record of a real one.
  for (const fs::path& real : {excel[1], office[1]}) {
    SCOPED_TRACE(real);
    const std::string bytes = korvald::testing::fileText(real);
    const fs::path forged = dir_ / "forged.pdf";
    std::ofstream(forged, std::ios::binary)
        << forgedPdf(infoEntry(bytes, "Title"), infoEntry(bytes, "Keywords"));
    Outcome f = verify(forged, kSample);
    EXPECT_EQ(f.line["match"], true) << f.out << f.err;
    expectCaught("a forged PDF", forged, kSample, "стр. 1: напечатано «Forged: no excursions»");

    // A real copy with two letters of one line swapped.
    const fs::path qdf = dir_ / "qdf.pdf";
    ASSERT_EQ(
        std::system(
            ("qpdf --qdf --object-streams=disable " + real.string() + " " + qdf.string()).c_str()),
        0);
    // The first two neighbouring glyphs of a text array that differ, swapped.
    std::string qdfText = korvald::testing::fileText(qdf);
    const std::regex pair("<([0-9a-f]{2})>(-?[0-9.]+)<([0-9a-f]{2})>");
    Edit swapped{qdfText, "", ""};
    for (std::sregex_iterator m(qdfText.begin(), qdfText.end(), pair), end; m != end; ++m) {
      if ((*m)[1] == (*m)[3]) continue;
      swapped.was = m->str();
      swapped.now = "<" + (*m)[3].str() + ">" + (*m)[2].str() + "<" + (*m)[1].str() + ">";
      swapped.text.replace(static_cast<size_t>(m->position()), swapped.was.size(), swapped.now);
      break;
    }
    ASSERT_NE(swapped.was, "") << "no text array of two glyphs in " << real;
    const fs::path edited = dir_ / "edited.pdf";
    std::ofstream(edited, std::ios::binary) << swapped.text;
    expectCaught("a changed figure of a real PDF", edited, kSample, "стр. ");
  }
}

// `korvald verify FILE --export EXPORT` started as a process of its own, its
// output into `folder`.
pid_t startVerify(const fs::path& file, const fs::path& folder) {
  return korvald::testing::startProgram(KORVALD_BINARY,
                                        {"verify", file.string(), "--export", kSample},
                                        folder / "out.txt", folder / "err.txt");
}

// The processes `pid` started and has not waited for yet.
std::vector<pid_t> childrenOf(pid_t pid) {
  std::vector<pid_t> children;
  std::ifstream list("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
  for (pid_t child; list >> child;) children.push_back(child);
  return children;
}

// Gone, or a zombie that only waits for whoever reaps it.
bool ended(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const size_t close = text.rfind(')');
  return text.empty() || (close != std::string::npos && text.substr(close + 2, 1) == "Z");
}

// A PDF that would make the text reader take some 300 MB: its reading is
// ended at the bound, the content is unchecked, and neither verify nor its
// reader comes near 100 MB.
TEST_F(VerifyContent, AHostilePdfIsUncheckedWithinTheMemoryBound) {
  const fs::path hostile = dir_ / "hostile.pdf";
  std::ofstream(hostile, std::ios::binary) << korvald::testing::pdfOfManyLetters();
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = startVerify(hostile, dir_);
  int status = 0;
  rusage usage{};
  ASSERT_EQ(wait4(pid, &status, 0, &usage), pid);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const std::string out = korvald::testing::fileText(dir_ / "out.txt");
  const auto line = nlohmann::json::parse(out.substr(0, out.find('\n')), nullptr, false);
  EXPECT_EQ(line.value("content", ""), "unchecked") << out;
  EXPECT_NE(korvald::testing::fileText(dir_ / "err.txt").find("of memory"), std::string::npos)
      << korvald::testing::fileText(dir_ / "err.txt");
#if !defined(__SANITIZE_ADDRESS__)
  // The largest of verify and the reader it waited for; the sanitizers'
  // allocator keeps far more of its own.
  EXPECT_LT(usage.ru_maxrss, 100 * 1024);
#endif
}

// A stop signal while the reader works ends verify at once, and the reader
// with it.
TEST_F(VerifyContent, AStopSignalEndsVerifyAndItsPdfReader) {
  const fs::path endless = dir_ / "endless.pdf";
  std::ofstream(endless, std::ios::binary) << korvald::testing::pdfOfEndlessWork();
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    const pid_t pid = startVerify(endless, dir_);
    std::vector<pid_t> readers;
    for (int i = 0; i < 600 && readers.empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      readers = childrenOf(pid);
    }
    ASSERT_EQ(readers.size(), 1u) << "no reader started";
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(kill(pid, signal), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    for (int i = 0; i < 100 && !ended(readers[0]); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(ended(readers[0])) << "the reader outlived verify";
  }
}

}  // namespace
}  // namespace korvald::cli
