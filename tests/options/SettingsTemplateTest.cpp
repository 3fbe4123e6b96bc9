/*
 * Tests that a window's report and chart options are written to a Windows-1251 settings template
 * and read back, and that numbered template slots save, load and start up from files. Helpers set
 * a known window state that matches a fixture file, compare report and chart fields one by one,
 * and read or write raw template bytes. The template tests call saveTemplate, templateLines and
 * loadTemplate directly. The slot tests go through TemplateSlots, where Gen writes a slot file and
 * Gen2 loads one, and an optional chooser can supply the file name. Several tests change single
 * entries of the fixture's line vector to see where a bad value stops loading.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "OptionsFixtures.h"
#include "options/SettingsTemplate.h"
#include "options/TemplateSlots.h"
#include "support/TempFolder.h"
#include "text/Cp1251.h"

namespace korvald::options {
namespace {

namespace fs = std::filesystem;
using enum MainControl;
using korvald::testing::TempFolder;
using testing::kExport;

// Reads the whole file in binary mode, so a comparison sees the exact encoded bytes and not
// decoded text.
std::string bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Joins times copies of piece; a zero or negative count gives an empty string.
std::string repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// Encodes the lines as Windows-1251, the same encoding the fixture is decoded from in the tests
// below.
void writeTemplate(const fs::path& path, const std::vector<std::string>& lines) {
  text::writeCp1251Lines(path, lines);
}

// The window state that tests/data/options-template.ini was written from.
void setUpFixtureState(MainWindowModel& w) {
  // Numbers are typed as text with decimal commas, as a user would enter them; the source file is
  // left unset and each test sets it when it needs it.
  w.setText(outputDirectory, "/data/out/");
  w.setChecked(openWhenDone, false);
  w.setChecked(pdfCopy, true);
  w.setText(titleLine1, "Склад №3");
  w.setChecked(excursionsLower, false);
  w.setText(minExcursionMinutes, "5");
  w.setChecked(showLabel, false);
  w.setText(minBinMinutes, "10");
  w.select(chartPie);
  w.select(valuesShare);
  w.select(rangePartial);
  w.setText(rangeFrom, "-5");
  w.setText(rangeTo, "30,5");
  w.setText(sampleStep, "3");
  w.setChecked(compress, true);
  w.setText(coefA, "1,01");
  w.setText(coefB, "-0,2");
  w.setChecked(showMkt, true);
  // chartOptions returns a reference, so these assignments change the window's own chart settings
  // and not a copy.
  ChartOptions& c = w.chartOptions();
  c.lineColor = 255;
  c.marker = 3;
  c.gridLines = "true";
  c.axisMin = -10;
  c.axisMax = 25.5;
  c.tempMajorUnit = 5;
  c.timeUnitKind = 1;
  c.timeMajorUnit = 0.25;
  c.timeUnitIndex = "5";
}

// Checking each field on its own makes every mismatch name its field in the failure output.
void expectSameOptions(const ReportOptions& a, const ReportOptions& b) {
  EXPECT_EQ(a.sourceFile, b.sourceFile);
  EXPECT_EQ(a.outputDirectory, b.outputDirectory);
  EXPECT_EQ(a.openWhenDone, b.openWhenDone);
  EXPECT_EQ(a.pdfCopy, b.pdfCopy);
  EXPECT_EQ(a.titleLine1, b.titleLine1);
  EXPECT_EQ(a.titleLine2, b.titleLine2);
  EXPECT_EQ(a.showSetup, b.showSetup);
  EXPECT_EQ(a.showLabel, b.showLabel);
  EXPECT_EQ(a.showStatus, b.showStatus);
  EXPECT_EQ(a.showProtocolSettings, b.showProtocolSettings);
  EXPECT_EQ(a.showExcursions, b.showExcursions);
  EXPECT_EQ(a.excursionsUpper, b.excursionsUpper);
  EXPECT_EQ(a.excursionsLower, b.excursionsLower);
  EXPECT_EQ(a.minExcursionMinutes, b.minExcursionMinutes);
  EXPECT_EQ(a.showHistogram, b.showHistogram);
  EXPECT_EQ(a.minBinMinutes, b.minBinMinutes);
  EXPECT_EQ(a.histogramChart, b.histogramChart);
  EXPECT_EQ(a.histogramValues, b.histogramValues);
  EXPECT_EQ(a.histogramRange, b.histogramRange);
  EXPECT_EQ(a.rangeFrom, b.rangeFrom);
  EXPECT_EQ(a.rangeTo, b.rangeTo);
  EXPECT_EQ(a.showGraph, b.showGraph);
  EXPECT_EQ(a.sampleStep, b.sampleStep);
  EXPECT_EQ(a.compress, b.compress);
  EXPECT_EQ(a.coefA, b.coefA);
  EXPECT_EQ(a.coefB, b.coefB);
  EXPECT_EQ(a.showMkt, b.showMkt);
  EXPECT_EQ(a.activationEnergy, b.activationEnergy);
}

void expectSameChart(const ChartOptions& a, const ChartOptions& b) {
  EXPECT_EQ(a.lineColor, b.lineColor);
  EXPECT_EQ(a.marker, b.marker);
  EXPECT_EQ(a.gridLines, b.gridLines);
  // Reals are stored with 15 significant digits.
  auto expectSameReal = [](double x, double y) { EXPECT_NEAR(x, y, std::abs(y) * 1e-14); };
  expectSameReal(a.axisMin, b.axisMin);
  expectSameReal(a.axisMax, b.axisMax);
  EXPECT_EQ(a.tempMajorUnit, b.tempMajorUnit);
  EXPECT_EQ(a.timeUnitKind, b.timeUnitKind);
  expectSameReal(a.timeMajorUnit, b.timeMajorUnit);
  EXPECT_EQ(a.timeUnitIndex, b.timeUnitIndex);
}

// Any change to entry order, key wording, number format or encoding makes the byte comparison
// fail; the size check also fixes the template at 44 lines.
TEST(SettingsTemplate, SavesTheFortyFourLinesByteForByte) {
  TempFolder folder;
  MainWindowModel window;
  setUpFixtureState(window);
  // The fixture file names this source path, so it has to be set before saving for the bytes to
  // match.
  window.setText(sourceFile, "/data/in/logger.txt");
  saveTemplate(window, folder / "saved.ini");
  EXPECT_EQ(bytesOf(folder / "saved.ini"),
            bytesOf(fs::path(KORVALD_TEST_DATA) / "options-template.ini"));
  EXPECT_EQ(templateLines(window).size(), 44u);
}

// A fresh window with nothing set shows its defaults at fixed indices: an empty source entry, and
// chart values written as whole numbers with no decimal part.
TEST(SettingsTemplate, DefaultsWriteAutomaticChartValuesAsWholeNumbers) {
  MainWindowModel window;
  const auto lines = templateLines(window);
  EXPECT_EQ(lines[4], "Последний загруженный=");
  EXPECT_EQ(lines[35], "Цвет=909090");
  EXPECT_EQ(lines[37], "Сетка=Откл");
  EXPECT_EQ(lines[38], "Максимальное значение оси=999999");
  EXPECT_EQ(lines[42], "Цена деления (Время)=999999");
  EXPECT_EQ(lines[43], "Цена деления (Время)2=");
}

// NamedExport::Skip keeps the named export from being opened, yet the path it names is still
// expected to show as the source path.
TEST(SettingsTemplate, LoadingTheFixtureGivesBackEveryOption) {
  MainWindowModel expected;
  setUpFixtureState(expected);
  expected.setText(sourceFile, "/data/in/logger.txt");
  MainWindowModel loaded;
  EXPECT_TRUE(loadTemplate(loaded, fs::path(KORVALD_TEST_DATA) / "options-template.ini",
                           NamedExport::Skip));
  expectSameOptions(loaded.reportOptions(), expected.reportOptions());
  expectSameChart(loaded.chartOptions(), expected.chartOptions());
  EXPECT_EQ(loaded.sourcePath(), "/data/in/logger.txt");
}

// name becomes the suffix of the test name through the generator at the end of the instantiation;
// change edits a window after the export has been loaded.
struct RoundTripCase {
  const char* name;
  std::function<void(MainWindowModel&)> change;
};

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Every option, changed alone from a loaded export, survives a save into a
// slot and a load from it; saving again gives the same bytes.
TEST_P(RoundTrip, SaveThenLoadGivesTheOptionBack) {
  TempFolder folder;
  MainWindowModel saved;
  // PuskFile loads the shared export first, so each case changes its options on top of the state
  // that loading gives.
  saved.PuskFile(kExport);
  GetParam().change(saved);
  TemplateSlots savedSlots(saved, folder.path());
  // A second window whose TemplateSlots points at the same folder reads back the slot "3" file
  // written here.
  savedSlots.Gen("3");

  MainWindowModel loaded;
  TemplateSlots loadedSlots(loaded, folder.path());
  EXPECT_TRUE(loadedSlots.Gen2("3"));
  expectSameOptions(loaded.reportOptions(), saved.reportOptions());
  expectSameChart(loaded.chartOptions(), saved.chartOptions());
  // Equal sample lines show that loading the slot also brought back the export the template names.
  EXPECT_EQ(loaded.loadedExport().sampleLines, saved.loadedExport().sampleLines);
  EXPECT_EQ(templateLines(loaded), templateLines(saved));
}

// Each case touches one group of options; "none" checks the untouched loaded state, and "fixture"
// reuses the whole fixture state.
INSTANTIATE_TEST_SUITE_P(
    EveryOption, RoundTrip,
    ::testing::Values(
        RoundTripCase{"none", [](MainWindowModel&) {}}, RoundTripCase{"fixture", setUpFixtureState},
        RoundTripCase{"directory", [](auto& w) { w.setText(outputDirectory, "/tmp/Протоколы/"); }},
        RoundTripCase{"titles",
                      [](auto& w) {
                        // Quotes, an equals sign inside the value and spaces around the text are
                        // all expected to come back unchanged.
                        w.setText(titleLine1, "ООО \"Холод\" = склад");
                        w.setText(titleLine2, "  пробелы  ");
                      }},
        RoundTripCase{"noExcursions", [](auto& w) { w.setChecked(showExcursions, false); }},
        RoundTripCase{"upperOnly", [](auto& w) { w.setChecked(excursionsLower, false); }},
        RoundTripCase{"noSetup", [](auto& w) { w.setChecked(showSetup, false); }},
        RoundTripCase{"statusOnly",
                      [](auto& w) {
                        w.setChecked(showLabel, false);
                        w.setChecked(showProtocolSettings, false);
                      }},
        RoundTripCase{"noHistogram", [](auto& w) { w.setChecked(showHistogram, false); }},
        RoundTripCase{"noChartKind",
                      [](auto& w) {
                        // With both chart kinds cleared the window holds no kind at all, a state
                        // that must also survive a save and a load.
                        w.clear(chartBar);
                        w.clear(chartPie);
                      }},
        RoundTripCase{"partialRange",
                      [](auto& w) {
                        w.select(rangePartial);
                        w.setText(rangeFrom, "2");
                        w.setText(rangeTo, "8,5");
                      }},
        RoundTripCase{"fullRangeEdited", [](auto& w) { w.setText(rangeTo, "40"); }},
        RoundTripCase{"graph",
                      [](auto& w) {
                        w.setChecked(showGraph, false);
                        w.setText(sampleStep, "12");
                        w.setChecked(compress, true);
                      }},
        RoundTripCase{"coefficients",
                      [](auto& w) {
                        // A decimal point instead of a comma, and an empty b, are expected back
                        // exactly as typed.
                        w.setText(coefA, "0.98");
                        w.setText(coefB, "");
                        w.setChecked(showMkt, true);
                        w.setText(activationEnergy, "80");
                      }},
        RoundTripCase{"chart",
                      [](auto& w) {
                        ChartOptions& c = w.chartOptions();
                        // Values with no short decimal form, such as 1/24 and 1e-7, test the
                        // 15-digit real format against the relative tolerance in expectSameChart.
                        c.lineColor = 0x123456;
                        c.marker = 0;
                        c.axisMin = -0.125;
                        c.axisMax = 1e-7;
                        c.tempMajorUnit = -3;
                        c.timeUnitKind = 2;
                        c.timeMajorUnit = 1.0 / 24;
                        c.timeUnitIndex = "0";
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

// Loading is expected to return false but keep whatever the entries before the bad one had already
// set.
TEST(SettingsTemplate, ANumberThatDoesNotConvertEndsTheLoadingSilently) {
  TempFolder folder;
  auto lines = text::splitLines(
      text::decodeCp1251(bytesOf(fs::path(KORVALD_TEST_DATA) / "options-template.ini")));
  // Index 35 is the colour entry; the defaults test reads the same index as Цвет.
  lines[35] = "Цвет=красный";
  writeTemplate(folder / "bad.ini", lines);

  MainWindowModel window;
  EXPECT_FALSE(loadTemplate(window, folder / "bad.ini", NamedExport::Skip));
  EXPECT_EQ(window.control(activationEnergy).text, "83,14472");  // line 35 applied
  EXPECT_TRUE(window.control(showMkt).checked);
  // 909090 is the colour a fresh window writes in the defaults test, so an unchanged value shows
  // that no later entry was applied.
  EXPECT_EQ(window.chartOptions().lineColor, 909090);  // nothing from line 36 on
  EXPECT_EQ(window.chartOptions().marker, 9);
}

// A real beyond the range of a double is no number either: it would become
// an infinite axis end or time division.
TEST(SettingsTemplate, ARealBeyondTheRangeOfADoubleEndsTheLoading) {
  TempFolder folder;
  const auto fixture = text::splitLines(
      text::decodeCp1251(bytesOf(fs::path(KORVALD_TEST_DATA) / "options-template.ini")));
  // Each case edits a fresh copy of the fixture: index 38 is the axis maximum and index 42 the
  // time division, as in the defaults test. 1e309 and 1e400 both overflow a double.
  for (const auto& [index, line] : {std::pair{38, "Максимальное значение оси=1e309"},
                                    std::pair{42, "Цена деления (Время)=1e400"}}) {
    SCOPED_TRACE(line);
    auto lines = fixture;
    lines[index] = line;
    writeTemplate(folder / "huge.ini", lines);
    MainWindowModel window;
    EXPECT_FALSE(loadTemplate(window, folder / "huge.ini", NamedExport::Skip));
    // Both fields are checked in each case to show that neither the edited entry nor the other one
    // left an infinity behind.
    EXPECT_TRUE(std::isfinite(window.chartOptions().axisMax));
    EXPECT_TRUE(std::isfinite(window.chartOptions().timeMajorUnit));
  }
}

// The export named in the first entry loads first and later entries override it: coefA comes from
// the template, while coefB, rangeFrom and the start date keep the values the export gave.
TEST(SettingsTemplate, TheNamedExportLoadsFirstAndTheLaterLinesWin) {
  TempFolder folder;
  writeTemplate(folder / "t.ini", {"Последний загруженный=" + kExport.string(), "Коиф a2,5",
                                   "Частично=Вкл", "Диапазон температур от=30"});
  MainWindowModel window;
  EXPECT_TRUE(loadTemplate(window, folder / "t.ini", NamedExport::Load));
  // No template entry sets the start date, so its value shows that the export was loaded.
  EXPECT_EQ(window.control(windowStartDate).text, "01.12.2026");
  EXPECT_EQ(window.control(coefA).text, "2,5");
  EXPECT_EQ(window.control(coefB).text, "-0,2");
  EXPECT_EQ(window.control(rangeFrom).text, "-20");
  EXPECT_EQ(window.control(rangeTo).text, "30");
  // The partial-range entry is expected to enable the rangeTo field as well as set its text.
  EXPECT_TRUE(window.control(rangeTo).enabled);
}

// A path that does not exist and an empty path are both tried. Loading still returns true, keeps
// the path as text and applies the later entry, while microsoftOffice stays disabled.
TEST(SettingsTemplate, AMissingOrEmptyExportStillAppliesTheOptions) {
  TempFolder folder;
  for (const std::string& path : {(folder / "gone.txt").string(), std::string()}) {
    writeTemplate(folder / "t.ini", {"Последний загруженный=" + path, "Сжатие=Вкл"});
    MainWindowModel window;
    EXPECT_TRUE(loadTemplate(window, folder / "t.ini", NamedExport::Load));
    EXPECT_TRUE(window.control(compress).checked);
    EXPECT_EQ(window.control(sourceFile).text, path);
    EXPECT_FALSE(window.control(microsoftOffice).enabled);
  }
}

// Worked sizes: the path is 1 + 69 + 4 = 74 characters, and the key "Последний загруженный=" takes
// 22, so only 58 path characters fit within 80. The title key is also 22 characters, so 57 Ж and Ю
// fill 80 and Я is cut off.
TEST(SettingsTemplate, LinesCountOnlyToTheir80thCharacter) {
  TempFolder folder;
  const std::string longPath = "/" + std::string(69, 'x') + ".txt";  // 74 characters
  writeTemplate(folder / "t.ini", {"Последний загруженный=" + longPath,
                                   "Заголовок протокола-1=" + repeat("Ж", 57) + "ЮЯ"});
  MainWindowModel window;
  EXPECT_TRUE(loadTemplate(window, folder / "t.ini", NamedExport::Load));
  EXPECT_EQ(window.control(sourceFile).text, longPath.substr(0, 58));
  EXPECT_EQ(window.control(titleLine1).text, repeat("Ж", 57) + "Ю");
}

// The optional chart kind is empty when both kinds are off, and the values choice is applied on
// its own.
TEST(SettingsTemplate, ChartKindsBothOffLeaveNeitherSelected) {
  TempFolder folder;
  writeTemplate(folder / "t.ini", {"Гистограмма=Откл", "Круговая=Откл", "Доля, %=Вкл"});
  MainWindowModel window;
  EXPECT_TRUE(loadTemplate(window, folder / "t.ini", NamedExport::Skip));
  EXPECT_EQ(window.reportOptions().histogramChart, std::nullopt);
  EXPECT_EQ(window.reportOptions().histogramValues, HistogramValues::Share);
}

// The setup entry says Вкл, yet it is expected to end unchecked with the label hidden: each flag
// entry changes other controls at the moment it is read.
TEST(SettingsTemplate, FlagLinesRunTheRulesInFileOrder) {
  TempFolder folder;
  writeTemplate(folder / "t.ini", {"Установочные параметры=Вкл", "Ярлык=Откл", "Статус=Откл",
                                   "Параметры протокола=Откл"});
  MainWindowModel window;
  EXPECT_TRUE(loadTemplate(window, folder / "t.ini", NamedExport::Skip));
  EXPECT_FALSE(window.control(showSetup).checked);
  EXPECT_FALSE(window.control(showLabel).visible);
}

// A missing template returns false even with NamedExport::Load and leaves the source file empty.
TEST(SettingsTemplate, AMissingFileDoesNothing) {
  TempFolder folder;
  MainWindowModel window;
  EXPECT_FALSE(loadTemplate(window, folder / "none.ini", NamedExport::Load));
  EXPECT_EQ(window.control(sourceFile).text, "");
}

// Both file dialogs get the same optional name; a reset name behaves like a cancelled dialog.
class Chooser : public TemplateFileChooser {
 public:
  std::optional<fs::path> name;
  std::optional<fs::path> askSaveName() override { return name; }
  std::optional<fs::path> askOpenName() override { return name; }
};

// Gen creates the nested folder, writes Korvald_<slot>.ini and highlights that slot's load and
// save buttons.
TEST(TemplateSlots, SavingMarksTheSlotsButtonsRed) {
  TempFolder folder;
  MainWindowModel window;
  TemplateSlots slots(window, folder / "nested");
  slots.Gen("3");
  EXPECT_TRUE(fs::exists(folder / "nested" / "Korvald_3.ini"));
  EXPECT_TRUE(window.control(loadTemplate3).highlighted);
  EXPECT_TRUE(window.control(saveTemplate3).highlighted);
  EXPECT_FALSE(window.control(loadTemplate2).highlighted);
  slots.Gen("0");
  EXPECT_TRUE(fs::exists(folder / "nested" / "Korvald_0.ini"));
}

// When a chooser is given, slot 6 takes its name from it and .ini is always appended, so
// "report.ini" is saved as "report.ini.ini".
TEST(TemplateSlots, AChosenNameAlwaysGetsIni) {
  TempFolder folder;
  MainWindowModel window;
  Chooser chooser;
  TemplateSlots slots(window, folder.path(), &chooser);
  chooser.name = folder / "report";
  slots.Gen("6");
  chooser.name = folder / "report.ini";
  slots.Gen("6");
  EXPECT_TRUE(fs::exists(folder / "report.ini"));
  EXPECT_TRUE(fs::exists(folder / "report.ini.ini"));

  window.setText(sampleStep, "7");
  // Gen2 opens the chosen name unchanged, so it reads report.ini, which was saved with the default
  // sample step, and 7 goes back to 1.
  EXPECT_TRUE(slots.Gen2("6"));  // opens report.ini as chosen
  EXPECT_EQ(window.control(sampleStep).text, "1");

  chooser.name.reset();  // cancelled dialogs
  slots.Gen("6");
  EXPECT_FALSE(slots.Gen2("6"));
  // Cancelled dialogs write nothing and load nothing: the folder still holds only the two earlier
  // files.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

// A title character outside Windows-1251 makes saving throw EncodingError before anything reaches
// the disk. Slot 0 keeps its bytes, slot 2 is never created and its button is not highlighted.
TEST(TemplateSlots, AFailedSaveKeepsThePreviousTemplateAndMarksNothing) {
  TempFolder folder;
  MainWindowModel window;
  TemplateSlots slots(window, folder.path());
  window.setText(titleLine1, "старый");
  slots.Gen("0");
  const std::string before = bytesOf(slots.slotPath(0));

  window.setText(titleLine1, "新");  // no place in Windows-1251
  EXPECT_THROW(slots.Gen("0"), text::EncodingError);
  EXPECT_THROW(slots.Gen("2"), text::EncodingError);
  EXPECT_EQ(bytesOf(slots.slotPath(0)), before);
  EXPECT_FALSE(fs::exists(slots.slotPath(2)));
  EXPECT_FALSE(window.control(saveTemplate2).highlighted);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

// A small file system of its own, filled up after slot 0 was saved there.
TEST(TemplateSlots, AFullDiskKeepsThePreviousTemplateAndSaysWhy) {
  TempFolder folder;
  // mount needs privileges, so the test skips wherever the call fails.
  if (::mount("tmpfs", folder.path().c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "cannot mount a small file system here (" << std::strerror(errno)
                 << "); the file size limit case of the line writer stands in";
  // Declared after folder, so it is destroyed first and the mount is detached before TempFolder
  // removes the directory.
  struct Unmount {
    const fs::path& at;
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{folder.path()};
  MainWindowModel window;
  TemplateSlots slots(window, folder.path());
  window.setText(titleLine1, "старый");
  slots.Gen("0");
  const std::string before = bytesOf(slots.slotPath(0));
  {
    // Writes 4096-byte blocks until a write or flush fails, filling the 64k file system; the
    // stream closes at the brace.
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) &&
           filler.flush()) {
    }
  }

  window.setText(titleLine1, "новый");
  try {
    slots.Gen("0");
    FAIL() << "a save onto a full disk reported success";
  } catch (const text::FileInputError& error) {
    // The error text is expected to name both the slot path and the message for ENOSPC.
    EXPECT_NE(std::string(error.what()).find(slots.slotPath(0).string()), std::string::npos)
        << error.what();
    EXPECT_NE(std::string(error.what()).find(std::strerror(ENOSPC)), std::string::npos)
        << error.what();
  }
  EXPECT_EQ(bytesOf(slots.slotPath(0)), before);
  // The two entries are the slot file and filler, so no partly written file may remain.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2)
      << "a side file was left";
}

TEST(TemplateSlots, AReadOnlySlotIsNotReplaced) {
  TempFolder folder;
  MainWindowModel window;
  TemplateSlots slots(window, folder.path());
  window.setText(titleLine1, "старый");
  slots.Gen("3");
  const std::string before = bytesOf(slots.slotPath(3));
  // With only read permissions set, the save is expected to throw and leave both the bytes and
  // these permissions as they were.
  fs::permissions(slots.slotPath(3), fs::perms::owner_read | fs::perms::group_read);
  window.setText(titleLine1, "новый");
  EXPECT_THROW(slots.Gen("3"), text::FileInputError);
  EXPECT_EQ(bytesOf(slots.slotPath(3)), before);
  EXPECT_EQ(fs::status(slots.slotPath(3)).permissions(),
            fs::perms::owner_read | fs::perms::group_read);
}

TEST(TemplateSlots, AFolderThatCannotHoldFilesReportsTheError) {
  TempFolder folder;
  // A regular file occupies the path the slots use as their folder, so creating the folder fails.
  std::ofstream(folder / "occupied") << "a file where the folder should be";
  MainWindowModel window;
  TemplateSlots slots(window, folder / "occupied");
  EXPECT_THROW(slots.Gen("1"), text::FileInputError);
  EXPECT_FALSE(window.control(saveTemplate1).highlighted);
}

TEST(TemplateSlots, PathsLongerThan80CharactersAreUsedWhole) {
  TempFolder folder;
  // Two 60-character folder names push the slot path past 80 characters, the length at which
  // template entries are cut. The path must still work whole, both for saving and for a second
  // window's load.
  const fs::path deep = folder / (std::string(60, 'd') + "/" + std::string(60, 'e'));
  MainWindowModel window;
  window.setText(sampleStep, "4");
  TemplateSlots slots(window, deep);
  slots.Gen("5");
  ASSERT_GT(slots.slotPath(5).string().size(), 80u);
  EXPECT_TRUE(fs::exists(slots.slotPath(5)));
  MainWindowModel other;
  TemplateSlots otherSlots(other, deep);
  EXPECT_TRUE(otherSlots.Gen2("5"));
  EXPECT_EQ(other.control(sampleStep).text, "4");
}

// The first start saves slot 0 and slot 4 and then ends with the block. The second start is
// expected to apply slot 0: pdfCopy and marker 4 replace the preset 1, the output directory gets a
// trailing slash, the source stays empty, and slot 4's load button is highlighted.
TEST(TemplateSlots, ExitBeforeAnyLoadIsAppliedAtTheNextStart) {
  TempFolder folder;
  {
    MainWindowModel window;
    TemplateSlots slots(window, folder.path());
    startUp(window, slots, folder / "out");
    window.setChecked(pdfCopy, true);
    window.chartOptions().marker = 4;
    slots.Gen("0");  // "Выход"
    slots.Gen("4");
  }
  MainWindowModel window;
  window.chartOptions().marker = 1;
  TemplateSlots slots(window, folder.path());
  startUp(window, slots, folder / "out");
  EXPECT_TRUE(window.control(pdfCopy).checked);
  EXPECT_EQ(window.chartOptions().marker, 4);
  EXPECT_EQ(window.control(outputDirectory).text, (folder / "out").string() + "/");
  EXPECT_EQ(window.control(sourceFile).text, "");
  EXPECT_TRUE(window.control(loadTemplate4).highlighted);
  EXPECT_FALSE(window.control(loadTemplate1).highlighted);
}

// With no slot 0 file, startUp is expected to bring the chart options back to their defaults
// (axisMin goes from 3 to 999999) and still set the output directory with a trailing slash.
TEST(TemplateSlots, StartUpWithoutSlotZeroKeepsTheDefaults) {
  TempFolder folder;
  MainWindowModel window;
  window.chartOptions().axisMin = 3;
  TemplateSlots slots(window, folder.path());
  startUp(window, slots, folder.path());
  EXPECT_EQ(window.chartOptions().axisMin, 999999);
  EXPECT_EQ(window.control(outputDirectory).text, folder.path().string() + "/");
}

}  // namespace
}  // namespace korvald::options
