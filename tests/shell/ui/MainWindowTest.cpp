/*
 * Tests of the main window, driven through its controls, each looked up by a MainControl id. The
 * UiTest fixture supplies shown windows, clicks, a temporary folder, scripted dialog answers,
 * office-answer switches and a list of reported errors. The small helpers here read a control's
 * text, visibility, check state or button text colour, whatever widget class it has. Most tests
 * load an export, through the browse dialog or the model's PuskFile, and then compare what the
 * controls show with what the model's reportOptions hold. Others save settings to template files
 * in the fixture folder and expect them back on a load or at the next start.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include "UiFixture.h"
#include "shell/ui/AboutBox.h"
#include "text/Cp1251.h"

namespace korvald::ui {
namespace {

using namespace testing;
using options::MainControl;
using enum options::MainControl;

// Returns the control cast to W, or null when it is of another class; with the default W it is the
// same as window.widget(id).
template <typename W = QWidget>
W* part(const TForm1& window, MainControl id) {
  return qobject_cast<W*>(window.widget(id));
}

// The classes are tried in order: line edit, combo box current text, any button's label, then
// label. A control of none of these gives an empty string, so a wrong id fails a comparison
// instead of crashing.
QString textOf(const TForm1& window, MainControl id) {
  if (auto* edit = part<QLineEdit>(window, id)) return edit->text();
  if (auto* combo = part<QComboBox>(window, id)) return combo->currentText();
  if (auto* button = part<QAbstractButton>(window, id)) return button->text();
  if (auto* label = part<QLabel>(window, id)) return label->text();
  return {};
}

// isVisibleTo asks whether the control would show once the window shows, given the hidden flags of
// it and of its parents up to the window.
bool shown(const TForm1& window, MainControl id) { return window.widget(id)->isVisibleTo(&window); }

bool checked(const TForm1& window, MainControl id) {
  // The id must name a button: for any other widget part returns null and this dereference crashes
  // the test.
  return part<QAbstractButton>(window, id)->isChecked();
}

// Only the ButtonText colour of the control's palette is compared with pure red; the template
// tests use it to see which slot buttons are marked.
bool paintedRed(const TForm1& window, MainControl id) {
  return part<QAbstractButton>(window, id)->palette().color(QPalette::ButtonText) ==
         QColor(Qt::red);
}

using MainWindow = UiTest;

TEST_F(MainWindow, OpensWithTheDefaultsOfAFreshStart) {
  const auto window = shownWindow();
  EXPECT_EQ(window->windowTitle(), "Korvald");
  EXPECT_NE(window->OC(), nullptr);  // made on the first showing
  EXPECT_EQ(officeAsked, 0);         // no office is started for an empty window
  // The output directory defaults to the fixture folder with a trailing slash.
  EXPECT_EQ(textOf(*window, outputDirectory), QString::fromStdString(folder.path().string() + "/"));
  EXPECT_EQ(textOf(*window, sourceFile), "");
  EXPECT_EQ(textOf(*window, showMkt), "Ср. кинетическая T  ΔH=");
  EXPECT_EQ(textOf(*window, showGraph), "График температуры");
  // Numbers show with a comma before the fraction, as in "1,02" further down.
  EXPECT_EQ(textOf(*window, activationEnergy), "83,14472");
  EXPECT_EQ(textOf(*window, minExcursionMinutes), "1");
  EXPECT_TRUE(checked(*window, openWhenDone));
  EXPECT_FALSE(checked(*window, pdfCopy));
  // The default chart kind, value kind and full range are all preselected.
  EXPECT_TRUE(checked(*window, chartBar) && checked(*window, valuesTime) &&
              checked(*window, rangeFull));
  EXPECT_FALSE(window->widget(openOffice)->isEnabled());
  EXPECT_FALSE(window->widget(microsoftOffice)->isEnabled());
  // rangeFrom is editable only while rangePartial is selected, as the range tests below confirm.
  EXPECT_FALSE(window->widget(rangeFrom)->isEnabled());
  EXPECT_FALSE(shown(*window, stageGauge));
  EXPECT_FALSE(shown(*window, stepGauge));
  EXPECT_EQ(part<QComboBox>(*window, windowStartDate)->count(), 0);
  EXPECT_TRUE(errors.empty());

  const QPoint centre = window->screen()->availableGeometry().center();
  // The frame's centre may be off the screen's available centre by at most 4 pixels, counting x
  // and y distance together.
  EXPECT_LE((window->frameGeometry().center() - centre).manhattanLength(), 4);
}

TEST_F(MainWindow, SetupPartsCollapseTheGroupAndComeBackChecked) {
  const auto window = shownWindow();
  click(window->widget(showLabel));
  click(window->widget(showStatus));
  // With two of the three parts cleared, the group switch is still on; only the last part clearing
  // it turns the group off.
  EXPECT_TRUE(checked(*window, showSetup));
  click(window->widget(showProtocolSettings));
  EXPECT_FALSE(checked(*window, showSetup));
  for (MainControl p : {showLabel, showStatus, showProtocolSettings})
    EXPECT_FALSE(shown(*window, p));

  // Turning the group on again shows every part and checks each one, not just the last one
  // cleared.
  click(window->widget(showSetup));
  for (MainControl p : {showLabel, showStatus, showProtocolSettings}) {
    EXPECT_TRUE(shown(*window, p));
    EXPECT_TRUE(checked(*window, p));
  }
}

TEST_F(MainWindow, SectionSwitchesHideTheirDetailsAndKeepValues) {
  const auto window = shownWindow();
  click(window->widget(showExcursions));
  // Hiding excursions clears both the upper and the lower box, and showing them again checks both.
  EXPECT_FALSE(checked(*window, excursionsUpper) || checked(*window, excursionsLower));
  for (MainControl id :
       {excursionsUpper, excursionsLower, minExcursionLabel, minExcursionMinutes, minExcursionUnit})
    EXPECT_FALSE(shown(*window, id)) << options::controlName(id);
  click(window->widget(showExcursions));
  EXPECT_TRUE(checked(*window, excursionsUpper) && checked(*window, excursionsLower));
  EXPECT_TRUE(shown(*window, minExcursionMinutes));

  // The chart kind picked before the histogram is hidden is still picked after it comes back.
  click(window->widget(chartPie));
  click(window->widget(showHistogram));
  for (MainControl id : {minBinLabel, minBinMinutes, chartKindGroup, valuesGroup, rangeGroup})
    EXPECT_FALSE(shown(*window, id)) << options::controlName(id);
  click(window->widget(showHistogram));
  EXPECT_TRUE(checked(*window, chartPie));

  click(window->widget(showMkt));
  click(window->widget(showGraph));
  for (MainControl id : {sampleStep, windowGroup, compress, coefA, showMkt, activationEnergyUnit})
    EXPECT_FALSE(shown(*window, id)) << options::controlName(id);
  // The hidden showMkt control keeps its value in the model; hiding the graph changes visibility
  // only.
  EXPECT_TRUE(window->model().reportOptions().showMkt);
  EXPECT_TRUE(shown(*window, fullRange));  // the buttons of the graph group stay
}

TEST_F(MainWindow, OpeningAFileFillsTheWindowAndAsksTheOffice) {
  const auto window = shownWindow();
  openAnswer = {QString::fromStdString(kExport.string())};
  click(window->widget(sourceBrowse));
  ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
  // openInitial records where the dialog was asked to start; with the file box empty it is "".
  EXPECT_EQ(openInitial, "");  // the file box's text
  EXPECT_EQ(window->windowTitle(), "Korvald - 2A000000B1C2D321 DS1921G-F5 (-40°С - +85°С)");
  EXPECT_EQ(textOf(*window, sourceFile), openAnswer.front());
  EXPECT_EQ(textOf(*window, coefA), "1,02");
  EXPECT_EQ(textOf(*window, coefB), "-0,3");
  EXPECT_EQ(textOf(*window, excursionsUpper), "Верхняя 8 °C");
  EXPECT_EQ(textOf(*window, rangeFrom), "-40");
  EXPECT_EQ(textOf(*window, rangeTo), "85");
  auto* labels = part<QListWidget>(*window, labelList);
  // The heading after the label closes it but is read as its last line.
  ASSERT_EQ(labels->count(), 3);
  EXPECT_EQ(labels->item(1)->text(), "Камера 2");
  auto* startDate = part<QComboBox>(*window, windowStartDate);
  EXPECT_EQ(startDate->count(), 3);
  EXPECT_EQ(textOf(*window, windowStartDate), "01.12.2026");
  EXPECT_EQ(textOf(*window, windowStartHour), "07");
  EXPECT_EQ(textOf(*window, windowStartMinute), "50");
  EXPECT_EQ(textOf(*window, windowEndDate), "03.12.2026");
  EXPECT_EQ(textOf(*window, windowEndHour), "11");
  // The end minute list holds 60 entries, one for each minute of the hour.
  EXPECT_EQ(part<QComboBox>(*window, windowEndMinute)->count(), 60);
  EXPECT_TRUE(window->widget(microsoftOffice)->isEnabled());
  EXPECT_TRUE(window->widget(openOffice)->isEnabled());
  // Each load asks the office once, and connectedWith must be the window's own OC().
  EXPECT_EQ(officeAsked, 1);
  EXPECT_EQ(connectedWith, window->OC());

  // The next dialog starts at the loaded file.
  openAnswer.clear();
  click(window->widget(sourceBrowse));
  EXPECT_EQ(openInitial, QString::fromStdString(kExport.string()));
  // An empty openAnswer is a cancelled dialog, and the title keeps the loaded file's text.
  EXPECT_EQ(window->windowTitle(), "Korvald - 2A000000B1C2D321 DS1921G-F5 (-40°С - +85°С)");
}

TEST_F(MainWindow, OpenOfficeStaysDisabledWhenTheOfficeDoesNotAnswer) {
  officeAnswers = false;
  const auto window = shownWindow();
  openAnswer = {QString::fromStdString(kExport.string())};
  click(window->widget(sourceBrowse));
  // The microsoftOffice button depends only on the load; only openOffice waits for the office's
  // answer.
  EXPECT_TRUE(window->widget(microsoftOffice)->isEnabled());
  EXPECT_FALSE(window->widget(openOffice)->isEnabled());
}

TEST_F(MainWindow, WithNoOfficeInstalledOpenOfficeStaysDisabledSilently) {
  auto s = services();
  s.connect = nullptr;  // the real Connect of OC, whose office cannot start
  TForm1 window(std::move(s));
  window.show();
  // The model loads directly, bypassing the dialog and the fixture's scripted answers.
  window.model().PuskFile(kExport);
  EXPECT_FALSE(window.OC()->Connect());
  EXPECT_FALSE(window.widget(openOffice)->isEnabled());
  EXPECT_TRUE(window.widget(microsoftOffice)->isEnabled());
  // A failing Connect greys openOffice without reporting any error.
  EXPECT_TRUE(errors.empty());
}

TEST_F(MainWindow, AnUnreadableFileIsReportedAndTheWindowStaysUsable) {
  const auto window = shownWindow();
  const QString missing = QString::fromStdString((folder.path() / "missing.txt").string());
  openAnswer = {missing};
  click(window->widget(sourceBrowse));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors.front().contains(missing)) << errors.front().toStdString();
  EXPECT_EQ(textOf(*window, sourceFile), missing);
  // A failed load leaves the report buttons disabled while the file box keeps the typed path.
  EXPECT_FALSE(window->widget(microsoftOffice)->isEnabled());

  openAnswer = {QString::fromStdString(kExport.string())};
  click(window->widget(sourceBrowse));
  // The good load adds no second error and enables the report buttons, so one failure does not
  // block the window.
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_TRUE(window->widget(microsoftOffice)->isEnabled());
}

TEST_F(MainWindow, SeveralFilesGoToBatchWork) {
  const auto window = shownWindow();
  QStringList batch;
  // setRuns takes the openOffice run, the microsoftOffice run and the batch run, in that order;
  // two chosen files go to the third.
  window->setRuns({{}, {}, [&](const QStringList& files) { batch = files; }});
  openAnswer = {"a.txt", "b.txt"};
  click(window->widget(sourceBrowse));
  EXPECT_EQ(batch, openAnswer);
  EXPECT_EQ(textOf(*window, sourceFile), "");  // nothing was loaded here
}

TEST_F(MainWindow, DatesResetTheirTimesAndFullRangeRestoresTheFile) {
  const auto window = shownWindow();
  window->model().PuskFile(kExport);
  auto* startDate = part<QComboBox>(*window, windowStartDate);
  startDate->setFocus();
  // The start list is ordered by date, so one step down from 01.12.2026 reaches the next date.
  QTest::keyClick(startDate, Qt::Key_Down);  // picks 02.12.2026
  EXPECT_EQ(textOf(*window, windowStartDate), "02.12.2026");
  // Picking a start date resets its time to 00:00, and picking an end date sets 23:59 below, so a
  // date alone covers whole days.
  EXPECT_EQ(textOf(*window, windowStartHour), "00");
  EXPECT_EQ(textOf(*window, windowStartMinute), "00");

  auto* endDate = part<QComboBox>(*window, windowEndDate)->lineEdit();
  replaceText(endDate, "02.12.2026");
  EXPECT_EQ(textOf(*window, windowEndHour), "23");
  EXPECT_EQ(textOf(*window, windowEndMinute), "59");

  // A typed hour is the window's hour as typed, wherever the cursor is.
  auto* endHour = part<QComboBox>(*window, windowEndHour)->lineEdit();
  replaceText(endHour, "7");
  EXPECT_EQ(window->model().reportOptions().windowEndHour, "7");
  endHour->setCursorPosition(0);
  typeText(endHour, "12");
  // "12" typed before "7" is stored as "127": the model keeps the text as it stands, not a limited
  // hour.
  EXPECT_EQ(window->model().reportOptions().windowEndHour, "127");
  EXPECT_EQ(endHour->text(), "127");

  click(window->widget(fullRange));
  const ReportOptions o = window->model().reportOptions();
  // fullRange restores the file's first and last times, 01.12.2026 07:50 to 03.12.2026 11:40, in
  // the model and in the controls.
  EXPECT_EQ(o.windowStartDate + " " + o.windowStartHour + ":" + o.windowStartMinute,
            "01.12.2026 07:50");
  EXPECT_EQ(o.windowEndDate + " " + o.windowEndHour + ":" + o.windowEndMinute, "03.12.2026 11:40");
  EXPECT_EQ(textOf(*window, windowStartHour), "07");
  EXPECT_EQ(textOf(*window, windowEndDate), "03.12.2026");
}

TEST_F(MainWindow, PartialRangeStartsFromTheDeviceRangeAgain) {
  const auto window = shownWindow();
  window->model().PuskFile(kExport);
  click(window->widget(rangePartial));
  EXPECT_TRUE(window->widget(rangeFrom)->isEnabled());
  EXPECT_TRUE(window->widget(rangeUnit)->isEnabled());
  replaceText(part<QLineEdit>(*window, rangeFrom), "-5");
  replaceText(part<QLineEdit>(*window, rangeTo), "30");
  EXPECT_EQ(window->model().reportOptions().rangeFrom, "-5");
  click(window->widget(rangeFull));
  EXPECT_FALSE(window->widget(rangeFrom)->isEnabled());
  click(window->widget(rangePartial));
  // Switching away and back refills the device range, -40 to 85, dropping the typed -5 to 30.
  EXPECT_EQ(textOf(*window, rangeFrom), "-40");
  EXPECT_EQ(textOf(*window, rangeTo), "85");
}

TEST_F(MainWindow, ClickingTheSelectedRangeButtonAgainKeepsTheTypedRange) {
  const auto window = shownWindow();
  window->model().PuskFile(kExport);
  click(window->widget(rangePartial));
  replaceText(part<QLineEdit>(*window, rangeFrom), "-5");
  replaceText(part<QLineEdit>(*window, rangeTo), "30");
  // A click on the button that is selected already selects nothing new.
  click(window->widget(rangePartial));
  EXPECT_EQ(textOf(*window, rangeFrom), "-5");
  EXPECT_EQ(window->model().reportOptions().rangeTo, "30");
  EXPECT_TRUE(window->widget(rangeFrom)->isEnabled());
  click(window->widget(rangeFull));
  // Only a real switch to rangeFull resets the fields to the device range.
  EXPECT_EQ(textOf(*window, rangeFrom), "-40");
}

TEST_F(MainWindow, TitlesTakeTwentyFiveTypedCharactersAndXEmptiesThem) {
  const auto window = shownWindow();
  auto* first = part<QLineEdit>(*window, titleLine1);
  first->setFocus();
  // Thirty characters are typed, and the model gets only the first 25.
  typeText(first, QString(30, QChar(0x0416)));  // Ж
  EXPECT_EQ(window->model().reportOptions().titleLine1, QString(25, QChar(0x0416)).toStdString());
  replaceText(part<QLineEdit>(*window, titleLine2), "Камера 2");
  EXPECT_EQ(window->model().reportOptions().titleLine2, "Камера 2");

  // A longer title from elsewhere is shown whole.
  window->model().setText(titleLine1, std::string(40, 'x'));
  EXPECT_EQ(first->text(), QString(40, QLatin1Char('x')));

  // clearTitles empties both title lines at once.
  click(window->widget(clearTitles));
  EXPECT_EQ(textOf(*window, titleLine1), "");
  EXPECT_EQ(textOf(*window, titleLine2), "");
}

TEST_F(MainWindow, DirectoryButtonStartsInTheProgramFolder) {
  const auto window = shownWindow();
  replaceText(part<QLineEdit>(*window, outputDirectory), "/elsewhere/");
  click(window->widget(outputBrowse));  // cancelled
  // The browse dialog starts in the fixture folder whatever the field holds, and a cancel leaves
  // the typed text alone.
  EXPECT_EQ(directoryStart, QString::fromStdString(folder.path().string() + "/"));
  EXPECT_EQ(textOf(*window, outputDirectory), "/elsewhere/");
  directoryAnswer = "/srv/protocols";
  click(window->widget(outputBrowse));
  // The chosen folder is stored as the dialog returns it, here with no trailing slash.
  EXPECT_EQ(window->model().reportOptions().outputDirectory, "/srv/protocols");
}

TEST_F(MainWindow, TemplateButtonsSaveLoadAndMarkTheirSlot) {
  const auto window = shownWindow();
  window->model().PuskFile(kExport);
  click(window->widget(pdfCopy));
  click(window->widget(chartPie));
  replaceText(part<QLineEdit>(*window, titleLine1), "Склад");
  EXPECT_FALSE(paintedRed(*window, options::loadTemplateButton(3)));
  // Saving to slot 3 writes Korvald_3.ini in the fixture folder and marks both buttons of slot 3
  // red; other slots stay unmarked.
  click(window->widget(options::saveTemplateButton(3)));
  ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "Korvald_3.ini"));
  EXPECT_TRUE(paintedRed(*window, options::loadTemplateButton(3)));
  EXPECT_TRUE(paintedRed(*window, options::saveTemplateButton(3)));
  EXPECT_FALSE(paintedRed(*window, options::saveTemplateButton(2)));

  click(window->widget(pdfCopy));
  click(window->widget(chartBar));
  click(window->widget(clearTitles));
  replaceText(part<QLineEdit>(*window, coefA), "9");
  // The changes made after the save are all undone by loading slot 3.
  click(window->widget(options::loadTemplateButton(3)));
  EXPECT_TRUE(checked(*window, pdfCopy));
  EXPECT_TRUE(checked(*window, chartPie));
  EXPECT_FALSE(checked(*window, chartBar));
  EXPECT_EQ(textOf(*window, titleLine1), "Склад");
  EXPECT_EQ(textOf(*window, coefA), "1,02");  // the named export was read again

  // "..." asks for a name and always adds ".ini".
  templateAnswer = folder.path() / "report";
  click(window->widget(saveTemplateFile));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "report.ini"));
  click(window->widget(pdfCopy));
  templateAnswer = folder.path() / "report.ini";
  click(window->widget(loadTemplateFile));
  EXPECT_TRUE(checked(*window, pdfCopy));
  templateAnswer.reset();
  click(window->widget(saveTemplateFile));  // cancelled: nothing written
  // After a cancelled save the folder holds just Korvald_3.ini and report.ini, two entries.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()),
            2);
}

TEST_F(MainWindow, ATemplateMayLeaveBothChartKindsCleared) {
  const auto window = shownWindow();
  const auto path = folder.path() / "neither.ini";
  // The template is written in CP1251, with both chart kinds off and the share values on.
  text::writeCp1251Lines(path, {"Гистограмма=Откл", "Круговая=Откл", "Доля, %=Вкл"});
  templateAnswer = path;
  click(window->widget(loadTemplateFile));
  EXPECT_FALSE(checked(*window, chartBar));
  EXPECT_FALSE(checked(*window, chartPie));
  EXPECT_TRUE(checked(*window, valuesShare));
  EXPECT_FALSE(checked(*window, valuesTime));
  // With neither kind checked, the model holds no histogram chart at all rather than a default
  // one.
  EXPECT_FALSE(window->model().reportOptions().histogramChart.has_value());
  click(window->widget(chartPie));
  // A click on one kind afterwards checks that kind alone.
  EXPECT_TRUE(checked(*window, chartPie));
  EXPECT_FALSE(checked(*window, chartBar));
}

TEST_F(MainWindow, AFailedSaveIsReported) {
  const auto window = shownWindow();
  templateAnswer = folder.path() / "no-such-folder" / "report";
  click(window->widget(saveTemplateFile));
  ASSERT_EQ(errors.size(), 1u);
  // One error is reported, and its text names the missing folder.
  EXPECT_TRUE(errors.front().contains("no-such-folder")) << errors.front().toStdString();
}

TEST_F(MainWindow, ExitSavesSlotZeroWhichTheNextStartApplies) {
  {
    const auto window = shownWindow();
    click(window->widget(showExcursions));
    click(window->widget(options::saveTemplateButton(2)));
    // Exit hides the window and writes slot 0 even though no file was loaded.
    click(window->widget(exit));  // no file loaded yet
    EXPECT_FALSE(window->isVisible());
  }
  ASSERT_TRUE(std::filesystem::exists(folder.path() / "Korvald_0.ini"));
  {
    const auto window = shownWindow();
    // The next start applies slot 0; slot 2 is still marked because its file exists.
    EXPECT_FALSE(checked(*window, showExcursions));
    EXPECT_TRUE(paintedRed(*window, options::loadTemplateButton(2)));
    EXPECT_FALSE(paintedRed(*window, options::loadTemplateButton(1)));
    window->model().PuskFile(kExport);
    click(window->widget(exit));
  }
  {
    // Slot 0 reloads its export; the office is asked only once the window
    // has been painted, so the first showing does not wait for it.
    officeAsked = 0;
    auto window = std::make_unique<TForm1>(services());
    window->show();
    EXPECT_EQ(officeAsked, 0);
    EXPECT_EQ(textOf(*window, coefA), "1,02");
    EXPECT_FALSE(window->widget(openOffice)->isEnabled());
    // The check may take up to 2000 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return officeAsked == 1; }, 2000));
    EXPECT_TRUE(window->widget(openOffice)->isEnabled());
    EXPECT_EQ(connectedWith, window->OC());
    EXPECT_TRUE(errors.empty());
  }
}

TEST_F(MainWindow, ExitStaysOpenWhenSlotZeroCannotBeWritten) {
  auto s = services();
  // The templates folder is made a regular file, so slot 0 cannot be written into it.
  s.folders.templates = folder.path() / "a-file";
  text::writeCp1251Lines(s.folders.templates, {});
  TForm1 window(std::move(s));
  window.show();
  click(window.widget(exit));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors.front().contains("a-file")) << errors.front().toStdString();
  // A failed slot-0 write reports one error naming the path, and the window stays open instead of
  // quitting.
  EXPECT_TRUE(window.isVisible());
}

TEST_F(MainWindow, TheCloseBoxQuitsWithoutSaving) {
  const auto window = shownWindow();
  window->close();
  // Only the exit button writes slot 0; close() leaves no file.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "Korvald_0.ini"));
}

TEST_F(MainWindow, EachAboutClickOpensAnotherModelessBox) {
  const auto window = shownWindow();
  click(window->widget(about));
  click(window->widget(about));
  // Each click adds a TForm2 child of the window, so two clicks give two visible, non-modal boxes.
  const auto boxes = window->findChildren<TForm2*>();
  ASSERT_EQ(boxes.size(), 2);
  for (TForm2* box : boxes) {
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isModal());
  }
  // The second box does not hide the first exactly.
  EXPECT_NE(boxes[0]->pos(), boxes[1]->pos());
  // The boxes are modeless, so the main window's controls stay usable.
  EXPECT_TRUE(window->widget(sourceBrowse)->isEnabled());
}

TEST_F(MainWindow, FitsASmallScreenBesideAPanel) {
  const auto window = shownWindow();
  // 768 rows less a panel and a title bar of about 40 pixels each.
  EXPECT_LE(window->height(), 688);
  // The width must fit a 1366-pixel-wide screen.
  EXPECT_LE(window->width(), 1366);
}

TEST_F(MainWindow, ReportButtonsRunWhatTheLaunchGivesThem) {
  const auto window = shownWindow();
  int excelRuns = 0;
  window->setRuns({{}, [&] { ++excelRuns; }, {}});
  window->model().PuskFile(kExport);
  click(window->widget(microsoftOffice));
  EXPECT_EQ(excelRuns, 1);
  // An exception thrown by a run is caught, and its message becomes a single reported error, word
  // for word.
  window->setRuns({[] { throw std::runtime_error("Error! Not connected!"); }, {}, {}});
  click(window->widget(openOffice));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors.front(), "Error! Not connected!");
}

TEST_F(MainWindow, GaugesFollowTheModel) {
  const auto window = shownWindow();
  // The model alone drives the gauge: its visibility, maximum and value follow the calls made
  // here.
  window->model().setVisible(stageGauge, true);
  window->model().setProgress(stageGauge, 2, 6);
  auto* gauge = part<QProgressBar>(*window, stageGauge);
  EXPECT_TRUE(gauge->isVisible());
  EXPECT_EQ(gauge->maximum(), 6);
  EXPECT_EQ(gauge->value(), 2);
}

}  // namespace
}  // namespace korvald::ui
