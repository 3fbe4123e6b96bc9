/*
 * Drives runReport and runCommandLine with a fake generator in place of a real office, checking
 * printed paths, per-file messages, exit statuses (0 when all are written, 1 when some fail, 2
 * when the request cannot run) and the shipment summary file. The ReportCommand fixture gives each
 * test a fresh temporary output folder, a FakeGenerator whose registry answers to excel and
 * openoffice, and an office probe that reads officeAnswers. FakeGenerator records what each run
 * was given, so a test can check options, digests and permissions after runReport returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "export/ExportFile.h"
#include "export/ExportReader.h"
#include "export/Sha256.h"
#include "protocol/OutputName.h"
#include "shell/cli/CommandLine.h"
#include "shell/cli/ReportCommand.h"
#include "shell/launch/OptionsDigest.h"
#include "support/FileText.h"
#include "support/ProcessesAtOnce.h"
#include "support/TempFolder.h"
#include "text/Cp1251.h"

namespace korvald::cli {
namespace {

namespace fs = std::filesystem;
using korvald::testing::TempFolder;

std::string read(const fs::path& path) { return korvald::testing::fileText(path); }
std::vector<std::string> lines(const std::string& text) {
  return korvald::testing::textLines(text);
}

const fs::path kExport = fs::path(KORVALD_TEST_DATA) / "options-export.txt";
const fs::path kOtherExport = fs::path(KORVALD_TEST_DATA) / "options-export-bare.txt";
const fs::path kTemplate = fs::path(KORVALD_TEST_DATA) / "options-template.ini";

// A generator that writes a small protocol (and PDF copy) under the claimed
// names and keeps the inputs it saw; it fails for one chosen export.
struct FakeGenerator {
  // Both names lead to the same writer, so an openoffice request differs only in the office check.
  FakeGenerator() {
    registry.add("excel", [this](const protocol::RunInputs& run) { return write(run); });
    registry.add("openoffice", [this](const protocol::RunInputs& run) { return write(run); });
  }

  // Records the inputs before anything that can fail, so a failed or stopped run still shows in
  // seen.
  protocol::ProtocolFiles write(const protocol::RunInputs& run) {
    seen.push_back(run.options);
    mayOpen.push_back(run.mayOpen);
    optionsDigests.push_back(run.optionsSha256);
    optionsTexts.push_back(run.optionsText);
    exports.push_back({run.loggerExport.sha256, run.loggerExport.deviceSerial});
    // Sets a stage before the failure point, so progress output has a stage to show.
    run.gauges.setStage(protocol::RunStage::Histogram);
    if (run.loggerExport.sourcePath == failFor) throw std::runtime_error("'x' is not a number");
    std::vector<std::string> extensions{".xlsx"};
    if (run.options.pdfCopy) extensions.push_back(".pdf");
    // The claim picks the final names, the serial alone or with a timestamp when that is taken;
    // files are written to staging paths and get their final names only on publish.
    protocol::OutputClaim claim(run.options.outputDirectory, run.loggerExport.deviceSerial,
                                extensions, std::chrono::system_clock::now());
    for (const auto& extension : extensions)
      std::ofstream(claim.stagingPath(extension)) << run.loggerExport.sourcePath;
    claim.publish();
    protocol::ProtocolFiles files{claim.finalPath(".xlsx"), std::nullopt};
    if (run.options.pdfCopy) files.pdf = claim.finalPath(".pdf");
    return files;
  }

  protocol::GeneratorRegistry registry;
  // Source path of the export whose run throws; empty means none does.
  std::string failFor;
  std::vector<ReportOptions> seen;
  // Whether each run was allowed to open its files when done.
  std::vector<bool> mayOpen;
  std::vector<std::string> optionsDigests;
  std::vector<std::string> optionsTexts;
  std::vector<std::pair<std::string, std::string>> exports;  // digest and serial seen
};

// Builds a request with an output folder that may be absent, a template path and a generator name.
ReportRequest make(std::vector<std::string> exports, std::optional<std::string> outDir,
                   std::string templatePath = "", std::string generator = "excel") {
  ReportRequest r;
  r.exports = std::move(exports);
  r.outDir = std::move(outDir);
  r.templatePath = std::move(templatePath);
  r.generator = std::move(generator);
  return r;
}

class ReportCommand : public ::testing::Test {
 protected:
  // Clears both streams so each call's output is checked alone; the probe reads officeAnswers at
  // call time, so a test can change it between runs.
  int run(const ReportRequest& request) {
    out.str("");
    err.str("");
    return runReport(request, {generator.registry, [this] { return officeAnswers; }, out, err});
  }

  // A request that writes into the fixture's temporary folder, with defaults for everything else.
  ReportRequest request(std::vector<std::string> exports) const {
    ReportRequest r;
    r.exports = std::move(exports);
    r.outDir = folder.path().string();
    return r;
  }

  TempFolder folder;
  FakeGenerator generator;
  bool officeAnswers = true;
  std::ostringstream out, err;
};

// The missing file fails to load, the other export fails in its run, and the second copy of
// kExport gets a timestamped name because the first took the plain one. Any failure makes the
// status 1.
TEST_F(ReportCommand, EveryExportIsProcessedAndAFailureIsReportedPerFile) {
  generator.failFor = kOtherExport.string();
  const std::string missing = (folder / "missing.txt").string();
  const int status =
      run(request({kExport.string(), missing, kOtherExport.string(), kExport.string()}));
  EXPECT_EQ(status, 1);
  EXPECT_EQ(lines(out.str()),
            (std::vector<std::string>{(folder / "5C000000A1B2C321.xlsx").string(),
                                      (folder / "5C000000A1B2C321-").string() +
                                          protocol::timeStamp(std::chrono::system_clock::now()) +
                                          ".xlsx"}))
      << "a slow machine may cross a second here";
  // One line per failed file in request order, then the count line.
  const auto messages = lines(err.str());
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].rfind(missing + ": ", 0), 0u) << messages[0];
  EXPECT_EQ(messages[1], kOtherExport.string() + ": 'x' is not a number");
  EXPECT_EQ(messages[2], "2 protocols written, 2 failed");
}

// Both fail while loading, with the messages the window shows, and the third export is still
// written.
TEST_F(ReportCommand, AFileThatIsNoExportAndOneWithoutSamplesFailWithTheWindowsMessages) {
  const fs::path noSamples = fs::path(KORVALD_TEST_DATA) / "options-export-nosamples.txt";
  const fs::path notes = folder / "notes.txt";
  std::ofstream(notes) << "shopping list\r\n";
  const int status = run(request({notes.string(), noSamples.string(), kExport.string()}));
  EXPECT_EQ(status, 1);
  EXPECT_EQ(lines(out.str()),
            std::vector<std::string>{(folder / "5C000000A1B2C321.xlsx").string()});
  EXPECT_EQ(lines(err.str()),
            (std::vector<std::string>{notes.string() + ": " + NotAnExportError(notes).what(),
                                      noSamples.string() + ": " + noSamplesMessage(noSamples),
                                      "1 protocols written, 2 failed"}));
}

// The run gets the digest of the bytes it parses, however the file changes
// after they were read, and the options' text its digest is taken over.
TEST_F(ReportCommand, TheExportIsReadOnceForItsContentAndItsDigest) {
  const fs::path file = folder / "export.txt";
  fs::copy_file(kExport, file);
  const std::string bytes = read(file);
  // Replaces the file with another export the moment it is read, so any second read would see
  // another serial and digest.
  setExportReadHook([&](const fs::path& path) {
    fs::copy_file(kOtherExport, path, fs::copy_options::overwrite_existing);
  });
  const int status = run(request({file.string()}));
  // Removes the hook so later tests read files normally.
  setExportReadHook({});
  ASSERT_EQ(status, 0) << err.str();
  ASSERT_EQ(generator.exports.size(), 1u);
  EXPECT_EQ(generator.exports[0].first, sha256Hex(bytes));
  EXPECT_EQ(generator.exports[0].second, "5C000000A1B2C321");
  EXPECT_NE(read(file), bytes) << "the hook changed the file";
  // The options digest is over optionsTextBytes of the text the run received, and that text has LF
  // line ends only.
  EXPECT_EQ(sha256Hex(launch::optionsTextBytes(generator.optionsTexts[0])),
            generator.optionsDigests[0]);
  EXPECT_NE(generator.optionsTexts[0].find("Коиф a"), std::string::npos);
  EXPECT_EQ(generator.optionsTexts[0].find('\r'), std::string::npos);
}

// The PDF path follows its protocol on stdout, and the count line goes to stderr even when
// everything is written.
TEST_F(ReportCommand, AllWrittenIsStatusZeroWithTheProtocolThenItsPdf) {
  ReportRequest r = request({kExport.string()});
  r.pdf = true;
  EXPECT_EQ(run(r), 0);
  EXPECT_EQ(lines(out.str()),
            (std::vector<std::string>{(folder / "5C000000A1B2C321.xlsx").string(),
                                      (folder / "5C000000A1B2C321.pdf").string()}));
  EXPECT_EQ(err.str(), "1 protocols written, 0 failed\n");
}

// Precedence runs template, then what loading the export sets, then the request's own flags.
TEST_F(ReportCommand, OptionsAreTheTemplatesThenTheExportsThenTheCommandsOwn) {
  ReportRequest r = request({kExport.string()});
  r.templatePath = kTemplate.string();
  r.pdf = false;
  ASSERT_EQ(run(r), 0) << err.str();
  ASSERT_EQ(generator.seen.size(), 1u);
  const ReportOptions& o = generator.seen[0];
  EXPECT_EQ(o.titleLine1, "Склад №3");                // the template's
  EXPECT_EQ(o.sampleStep, "3");                       // the template's
  EXPECT_EQ(o.histogramRange, HistogramRange::Full);  // the load's
  EXPECT_EQ(o.coefA, "1,01");                         // the export's
  EXPECT_EQ(o.sourceFile, kExport.string());
  EXPECT_FALSE(o.pdfCopy);                                     // --no-pdf over the template
  EXPECT_EQ(o.outputDirectory, folder.path().string() + "/");  // --out over the template
  // No --open was given, so the run may not open anything.
  EXPECT_FALSE(generator.mayOpen[0]);

  // The record's digest is of these options: the same again, another with
  // the PDF copy asked for.
  ASSERT_EQ(generator.optionsDigests[0].size(), 64u);
  ASSERT_EQ(run(r), 0) << err.str();
  r.pdf = true;
  ASSERT_EQ(run(r), 0) << err.str();
  ASSERT_EQ(generator.optionsDigests.size(), 3u);
  EXPECT_EQ(generator.optionsDigests[1], generator.optionsDigests[0]);
  EXPECT_NE(generator.optionsDigests[2], generator.optionsDigests[0]);
}

// A template is read once for the whole request: the reader removes the file
// after reading it, so a second read would find nothing.
TEST_F(ReportCommand, TheTemplateIsReadOnceWhateverTheNumberOfExports) {
  const fs::path templ = folder / "t.ini";
  fs::copy_file(kTemplate, templ);
  int reads = 0;
  ReportEnvironment environment{generator.registry, [] { return true; }, out, err};
  // Counts the reads and deletes the file after each, so only a single read can give every export
  // the template's title.
  environment.readTemplate = [&reads](const fs::path& path) {
    ++reads;
    std::vector<std::string> lines = text::readCp1251Lines(path);
    fs::remove(path);
    return lines;
  };
  ReportRequest r = request({kExport.string(), kExport.string(), kExport.string()});
  r.templatePath = templ.string();
  ASSERT_EQ(runReport(r, environment), 0) << err.str();
  EXPECT_EQ(reads, 1);
  ASSERT_EQ(generator.seen.size(), 3u);
  for (const ReportOptions& o : generator.seen) EXPECT_EQ(o.titleLine1, "Склад №3");
}

TEST_F(ReportCommand, NothingIsOpenedUnlessAsked) {
  ReportRequest r = request({kExport.string()});
  ASSERT_EQ(run(r), 0);
  EXPECT_TRUE(generator.seen[0].openWhenDone);  // the window's default ...
  EXPECT_FALSE(generator.mayOpen[0]);           // ... but a script opens nothing
  r.open = true;
  ASSERT_EQ(run(r), 0);
  EXPECT_TRUE(generator.mayOpen[1]);
}

// Points the template's output folder at a fresh temporary folder by replacing its first
// =/data/out/ value.
TEST_F(ReportCommand, WithoutOutTheTemplatesFolderElseTheCurrentOne) {
  TempFolder templateOut;
  std::string text = read(kTemplate);
  const std::string from = "=/data/out/";
  text.replace(text.find(from), from.size(), "=" + templateOut.path().string() + "/");
  const fs::path templ = folder / "t.ini";
  std::ofstream(templ, std::ios::binary) << text;

  // Without --out the output goes to the template's folder.
  ReportRequest r = make({kExport.string()}, std::nullopt, templ.string());
  ASSERT_EQ(run(r), 0) << err.str();
  // The template asks for the PDF copy too.
  EXPECT_EQ(lines(out.str()),
            (std::vector<std::string>{(templateOut / "5C000000A1B2C321.xlsx").string(),
                                      (templateOut / "5C000000A1B2C321.pdf").string()}));

  // With neither --out nor a template the current directory is used; it is restored before any
  // expectation can fail.
  const fs::path before = fs::current_path();
  fs::current_path(folder.path());
  const int status = run(make({kExport.string()}, std::nullopt));
  fs::current_path(before);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(lines(out.str()),
            std::vector<std::string>{(folder / "5C000000A1B2C321.xlsx").string()});
}

// Each case must end with status 2 before any run, print nothing on stdout and leave the output
// folder empty.
TEST_F(ReportCommand, RequestsThatCannotRunTouchNoFile) {
  struct Case {
    const char* what;
    ReportRequest request;
    bool officeAnswers = true;
  };
  const std::vector<Case> cases = {
      {"missing --out", make({kExport.string()}, (folder / "no").string()), true},
      {"the template's folder is missing",
       make({kExport.string()}, std::nullopt, kTemplate.string()), true},
      {"no office for openoffice",
       make({kExport.string()}, folder.path().string(), "", "openoffice"), false},
      {"unknown generator", make({kExport.string()}, folder.path().string(), "", "word"), true},
      {"no export", make({}, folder.path().string()), true},
      {"a template that cannot be read",
       make({kExport.string()}, folder.path().string(), (folder / "none.ini").string()), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The probe answers no only for the openoffice case.
    officeAnswers = c.officeAnswers;
    EXPECT_EQ(run(c.request), 2);
    EXPECT_TRUE(out.str().empty());
    EXPECT_FALSE(err.str().empty());
  }
  // No case reached the generator.
  EXPECT_TRUE(generator.seen.empty());
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

// The probe answers yes to its first two calls and no from the third on, so one protocol is
// written and the later export fails with the not-connected message.
TEST_F(ReportCommand, AnOfficeThatGoesAwayFailsTheFilesAfterIt) {
  int asked = 0;
  const auto status = runReport(
      make({kExport.string(), kExport.string()}, folder.path().string(), "", "openoffice"),
      {generator.registry, [&] { return ++asked < 3; }, out, err});
  EXPECT_EQ(status, 1);
  EXPECT_EQ(lines(out.str()).size(), 1u);
  EXPECT_NE(err.str().find(kExport.string() + ": Error! Not connected!"), std::string::npos);
}

// A stopped run and a run never started both count as failed.
TEST_F(ReportCommand, AStopRequestAbandonsTheExportUnderWayAndStartsNoOther) {
  // Asked to stop once the second export's run has begun.
  const int status = runReport(
      request({kExport.string(), kExport.string(), kExport.string()}),
      {generator.registry, {}, out, err, false, [this] { return generator.seen.size() >= 2; }});
  EXPECT_EQ(status, 1);
  EXPECT_EQ(generator.seen.size(), 2u);
  EXPECT_EQ(lines(out.str()),
            std::vector<std::string>{(folder / "5C000000A1B2C321.xlsx").string()});
  // Only the abandoned export gets a message; the one never started is counted without one.
  EXPECT_EQ(lines(err.str()), (std::vector<std::string>{
                                  kExport.string() + ": stopped before its protocol was complete",
                                  "1 protocols written, 2 failed"}));
  // Only the first protocol exists: the abandoned run left no file in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

// The fifth environment field is false and then true: with false only the count line reaches the
// error stream, with true progress lines such as "[1/1] <export>: stage 2/8" appear too.
TEST_F(ReportCommand, ProgressGoesToTheTerminalOnly) {
  ReportRequest r = request({kExport.string()});
  std::ostringstream quiet;
  runReport(r, {generator.registry, {}, out, quiet, false});
  EXPECT_EQ(quiet.str(), "1 protocols written, 0 failed\n");
  std::ostringstream terminal;
  runReport(r, {generator.registry, {}, out, terminal, true});
  EXPECT_NE(terminal.str().find("[1/1] " + kExport.string() + ": stage 2/8"), std::string::npos);
}

// Two report commands write the same device into one folder at once.
TEST_F(ReportCommand, ParallelProcessesNeverOverwriteEachOther) {
  constexpr int kProcesses = 4;
  constexpr int kEach = 6;
  // Each child writes its stdout to a paths-N file, since its streams cannot be read by the
  // parent.
  const std::vector<int> statuses = korvald::testing::runInProcessesAtOnce(kProcesses, [&](int p) {
    std::ostringstream childOut, childErr;
    const int status = runReport(request(std::vector<std::string>(kEach, kExport.string())),
                                 {generator.registry, {}, childOut, childErr});
    std::ofstream(folder / ("paths-" + std::to_string(p))) << childOut.str();
    return status;
  });
  EXPECT_EQ(statuses, std::vector<int>(kProcesses, 0));
  std::set<std::string> reported;
  for (int p = 0; p < kProcesses; ++p)
    for (const auto& path : lines(read(folder / ("paths-" + std::to_string(p)))))
      reported.insert(path);
  // The distinct paths add up to 24 only if no two claims got the same name.
  EXPECT_EQ(reported.size(), std::size_t{kProcesses * kEach});
  for (const auto& path : reported) EXPECT_TRUE(fs::exists(path)) << path;
}

// Argument lists that must be refused with status 2 and a message: no export, an unknown
// generator, --pdf with --no-pdf, a missing --out folder, an unknown command, inspect without a
// file.
TEST(CommandLine, UsageErrorsEndWithStatusTwo) {
  TempFolder folder;
  const std::string missingOut = (folder / "missing").string();
  const std::vector<std::vector<std::string>> cases = {
      {"korvald", "report"},
      {"korvald", "report", kExport.string(), "--generator", "word"},
      {"korvald", "report", kExport.string(), "--pdf", "--no-pdf"},
      {"korvald", "report", kExport.string(), "--out", missingOut},
      {"korvald", "frobnicate"},
      {"korvald", "inspect"},
  };
  for (auto arguments : cases) {
    SCOPED_TRACE(arguments.back());
    // argv points into the strings of arguments, which outlive the call.
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(runCommandLine(static_cast<int>(argv.size()), argv.data()), 2);
    ::testing::internal::GetCapturedStdout();
    EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty());
  }
  // The missing --out folder was not created.
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

}  // namespace
}  // namespace korvald::cli

namespace korvald::cli {
namespace {

// The fields of a CSV line (without its CR LF), quotes undone.
std::vector<std::string> csvFields(std::string line) {
  // Drops a trailing CR so the last field does not carry it.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // Starts with one empty field, so an empty line yields one empty field and a trailing comma
  // yields a last empty one.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // Inside quotes a doubled quote is a literal one: "a""b",c gives a"b and c.
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      // A lone quote opens or closes quoting and is not kept.
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// One summary row each for an export written, one that cannot be read, and one loaded that then
// failed in its run.
TEST_F(ReportCommand, TheSummaryHasARowPerExportFailedOnesIncluded) {
  const fs::path good = fs::path(KORVALD_TEST_DATA) / "report-export.txt";
  const fs::path small = fs::path(KORVALD_TEST_DATA) / "export-small.txt";
  generator.failFor = small.string();
  const std::string missing = (folder / "missing.txt").string();
  ReportRequest r = request({good.string(), missing, small.string()});
  r.summaryPath = (folder / "shipment.csv").string();
  EXPECT_EQ(run(r), 1);
  const auto printed = lines(out.str());
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_EQ(printed[1], (folder / "shipment.csv").string());  // after the protocols

  const auto rows = lines(read(folder / "shipment.csv"));
  ASSERT_EQ(rows.size(), 4u);
  const auto header = csvFields(rows[0]);
  ASSERT_EQ(header.size(), 25u);
  // Finds a column by its header name; a missing name fails the expectation and falls back to 0 so
  // the test goes on.
  auto column = [&](const std::string& key) {
    const auto at = std::find(header.begin(), header.end(), key);
    EXPECT_NE(at, header.end()) << key;
    return at == header.end() ? size_t{0} : static_cast<size_t>(at - header.begin());
  };
  const auto written = csvFields(rows[1]);
  const auto unreadable = csvFields(rows[2]);
  const auto failed = csvFields(rows[3]);
  for (const auto* row : {&written, &unreadable, &failed}) ASSERT_EQ(row->size(), 25u);

  EXPECT_EQ(written[column("export")], good.string());
  EXPECT_EQ(written[column("status")], "written");
  EXPECT_EQ(written[column("error")], "");
  EXPECT_EQ(written[column("serial")], "0A00000012345621");
  EXPECT_EQ(written[column("protocol")], printed[0]);
  EXPECT_EQ(written[column("export_sha256")].size(), 64u);
  EXPECT_FALSE(written[column("t_min")].empty());
  EXPECT_FALSE(written[column("verdict")].empty());

  // An export that could not be read has neither digest nor serial.
  EXPECT_EQ(unreadable[column("status")], "failed");
  EXPECT_FALSE(unreadable[column("error")].empty());
  EXPECT_EQ(unreadable[column("export_sha256")], "");
  EXPECT_EQ(unreadable[column("serial")], "");

  // Loaded, then failed in its run: its figures are there, its protocol not.
  EXPECT_EQ(failed[column("status")], "failed");
  EXPECT_EQ(failed[column("error")], "'x' is not a number");
  EXPECT_EQ(failed[column("samples")], "4");
  // t_min is printed with three decimals.
  EXPECT_EQ(failed[column("t_min")], "18.060");
  EXPECT_EQ(failed[column("minutes_above")], "60");
  EXPECT_EQ(failed[column("protocol")], "");
}

TEST_F(ReportCommand, AFailedRowKeepsEveryFigureItsExportGives) {
  // No samples, so no protocol; its bounds and excursions are still figures.
  const fs::path noSamples = fs::path(KORVALD_TEST_DATA) / "golden-no-samples.txt";
  ReportRequest r = request({noSamples.string()});
  r.summaryPath = (folder / "shipment.csv").string();
  EXPECT_EQ(run(r), 1);
  const auto rows = lines(read(folder / "shipment.csv"));
  ASSERT_EQ(rows.size(), 2u);
  const auto header = csvFields(rows[0]);
  const auto row = csvFields(rows[1]);
  ASSERT_EQ(row.size(), header.size());
  // Maps header names to this row's fields so columns are found by name.
  std::map<std::string, std::string> field;
  for (size_t k = 0; k < header.size(); ++k) field[header[k]] = row[k];
  EXPECT_EQ(field["status"], "failed");
  EXPECT_EQ(field["serial"], "7E000000FEDC7B21");
  EXPECT_EQ(field["upper_bound"], "20");
  EXPECT_EQ(field["lower_bound"], "0");
  EXPECT_EQ(field["minutes_above"], "0");
  EXPECT_EQ(field["excursions"], "0");
  EXPECT_EQ(field["activation_energy"], "83.14472");
  // Without samples there is no minimum temperature: the field is empty, not zero.
  EXPECT_EQ(field["t_min"], "");
}

// When the asked name exists, the summary goes under another name with the same extension.
TEST_F(ReportCommand, AnExistingSummaryIsNeverOverwritten) {
  const fs::path summary = folder / "shipment.xlsx";
  std::ofstream(summary) << "kept";
  ReportRequest r = request({kExport.string()});
  r.summaryPath = summary.string();
  EXPECT_EQ(run(r), 0) << err.str();
  EXPECT_EQ(read(summary), "kept");
  const auto printed = lines(out.str());
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_NE(printed[1], summary.string());
  EXPECT_TRUE(fs::exists(printed[1]));
  EXPECT_EQ(fs::path(printed[1]).extension(), ".xlsx");

  // Only a file of that very name: one that merely holds it leaves it free.
  std::ofstream(folder / "myship.txt") << "other";
  std::ofstream(folder / "ship.xlsx") << "other";
  r.summaryPath = (folder / "ship.csv").string();
  EXPECT_EQ(run(r), 0) << err.str();
  EXPECT_EQ(lines(out.str()).back(), (folder / "ship.csv").string());

  // Only .csv and .xlsx names are accepted; anything else is a usage error with status 2.
  r.summaryPath = (folder / "shipment.txt").string();
  EXPECT_EQ(run(r), 2);
  EXPECT_NE(err.str().find(".csv or .xlsx"), std::string::npos);
}

}  // namespace
}  // namespace korvald::cli
