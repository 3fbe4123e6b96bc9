/*
 * Drives TForm3, the window's chart dialog, through UiTest helpers such as click, replaceText,
 * messages, errors and colorAnswer. It reads every result from the window model's ChartOptions.
 * The tests check three things. First, each Automatic/Manual radio pair enables or disables its
 * boxes. Second, axis bounds and the division are validated on OK. Third, an hours choice becomes
 * a fraction of a day, and the colour swatch records a picked colour. Choosing automatic bounds or
 * time units leaves 999999 in the stored value.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "UiFixture.h"
#include "options/ChartDialogModel.h"
#include "shell/ui/ChartDialog.h"

namespace korvald::ui {
namespace {

using namespace testing;
using options::ChartControl;
using enum options::ChartControl;

class ChartDialog : public UiTest {
 protected:
  // `window` is declared before `dialog`, so it is built first and `dialog` can bind to the dialog
  // the window owns. `dialog` is only valid while `window` lives.
  ChartDialog() : window(shownWindow()), dialog(window->chartDialog()) {}

  template <typename W = QWidget>
  W* part(ChartControl id) {
    // qobject_cast gives nullptr when the control is not a W. The radio-button test relies on that
    // to tell radio buttons from other buttons.
    return qobject_cast<W*>(dialog.widget(id));
  }
  bool checked(ChartControl id) { return part<QAbstractButton>(id)->isChecked(); }
  // Presses Down at most `entry` times and stops once the index reaches `entry`. From index 0 with
  // entry 5 that is five presses to index 5, which shows "6".
  void pickEntry(ChartControl list, int entry) {
    auto* combo = part<QComboBox>(list);
    combo->setFocus();
    for (int step = 0; step < entry && combo->currentIndex() < entry; ++step)
      QTest::keyClick(combo, Qt::Key_Down);
  }
  // reject() stands in for the dialog's close box.
  void closeBox() { dialog.reject(); }

  std::unique_ptr<TForm1> window;
  TForm3& dialog;
  ChartOptions& chart() { return window->model().chartOptions(); }
};

// "Автоматически" and "Вручную" are one choice of two, each labelled.
TEST_F(ChartDialog, AutomaticAndManualArePairsOfLabelledRadioButtons) {
  for (ChartControl id : {boundsAuto, boundsManual, divisionAuto, divisionManual})
    EXPECT_NE(part<QRadioButton>(id), nullptr) << static_cast<int>(id);
  EXPECT_EQ(part<QRadioButton>(divisionManual)->text(), "Вручную");
  EXPECT_EQ(part<QGroupBox>(boundsGroup)->title(), "Максимальное и минимальное значение оси");
  dialog.show();
  click(part(divisionManual));
  EXPECT_TRUE(checked(divisionManual));
  EXPECT_FALSE(checked(divisionAuto));
  EXPECT_TRUE(part(divisionBox)->isEnabled());
  click(part(divisionAuto));
  EXPECT_FALSE(checked(divisionManual));
  EXPECT_FALSE(part(divisionBox)->isEnabled());
  dialog.reject();
}

TEST_F(ChartDialog, OpensFromTheMainWindowModallyWithItsControls) {
  bool seen = false;
  // The click below opens the dialog modally. This zero-delay timer fires inside that modal loop,
  // checks the open dialog, and rejects it so the click can return.
  QTimer::singleShot(0, [&] {
    seen = dialog.isVisible() && dialog.isModal();
    EXPECT_EQ(dialog.windowTitle(), "Настройка графика");
    EXPECT_TRUE(checked(boundsAuto));
    EXPECT_FALSE(part(minBox)->isEnabled());
    EXPECT_EQ(part<QLineEdit>(divisionBox)->text(), "1");
    // With no marker chosen, button 9 is checked and labelled, while button 0 has no text.
    EXPECT_TRUE(dialog.markerButton(9)->isChecked());
    EXPECT_EQ(dialog.markerButton(9)->text(), "без маркера");
    EXPECT_TRUE(dialog.markerButton(0)->text().isEmpty());
    EXPECT_EQ(dialog.timeKindButton(1)->text(), "Часы");
    // The hours list has 23 entries and the days list has 31. The days list is disabled while
    // hours are chosen.
    EXPECT_EQ(part<QComboBox>(hoursList)->count(), 23);
    EXPECT_EQ(part<QComboBox>(daysList)->count(), 31);
    EXPECT_FALSE(part(daysList)->isEnabled());
    click(dialog.markerButton(2));
    dialog.reject();  // the close box
  });
  click(window->widget(options::MainControl::chartSettings));
  EXPECT_TRUE(seen);
  // The marker picked before the dialog was rejected is already stored, so choosing it needs no
  // OK.
  EXPECT_EQ(chart().marker, 2);  // counts without "OK"
}

TEST_F(ChartDialog, ManualBoundsStartFromTheLoadedDevice) {
  window->model().PuskFile(kExport);  // DS1921G: (-40°С - +85°С)
  dialog.present();
  click(part(boundsManual));
  EXPECT_FALSE(checked(boundsAuto));
  EXPECT_TRUE(part(minBox)->isEnabled() && part(maxLabel)->isEnabled());
  // The manual bounds are filled from the loaded device's range, -40 to 85.
  EXPECT_EQ(part<QLineEdit>(minBox)->text(), "-40");
  EXPECT_EQ(part<QLineEdit>(maxBox)->text(), "85");
  click(part(boundsAuto));
  EXPECT_FALSE(checked(boundsManual));
  EXPECT_FALSE(part(minBox)->isEnabled());
  click(part(ok));
  EXPECT_FALSE(dialog.isVisible());
  // OK with automatic bounds stores 999999 rather than the device range.
  EXPECT_EQ(chart().axisMin, 999999);
}

TEST_F(ChartDialog, EqualBoundsAreRefusedAndTheCloseBoxMakesThemAutomatic) {
  dialog.present();
  click(part(boundsManual));
  replaceText(part<QLineEdit>(minBox), "10");
  replaceText(part<QLineEdit>(maxBox), "10");
  click(part(ok));
  EXPECT_EQ(messages, std::vector<QString>{"Значение оси задано неверно."});
  EXPECT_TRUE(dialog.isVisible());
  // The refused minimum is already stored even though the dialog stays open.
  EXPECT_EQ(chart().axisMin, 10);
  closeBox();
  EXPECT_FALSE(dialog.isVisible());
  // The close box after a refusal puts both bounds back to 999999.
  EXPECT_EQ(chart().axisMin, 999999);
  EXPECT_EQ(chart().axisMax, 999999);
}

TEST_F(ChartDialog, AnEmptyBoundIsReportedAndTheDialogClosesOnValidValues) {
  dialog.present();
  click(part(boundsManual));
  replaceText(part<QLineEdit>(minBox), "0.5");
  replaceText(part<QLineEdit>(maxBox), "");
  click(part(ok));
  EXPECT_EQ(messages, std::vector<QString>{"Значение оси не задано."});
  // Only the maximum was empty, yet axisMin keeps 999999 rather than the typed 0.5.
  EXPECT_FALSE(dialog.isVisible());  // the unchanged bounds were automatic
  EXPECT_EQ(chart().axisMin, 999999);

  // Manual mode and the typed 0.5 are still there, so entering the maximum alone is enough for OK.
  dialog.present();  // fixed bounds show again as they were left
  EXPECT_TRUE(checked(boundsManual));
  replaceText(part<QLineEdit>(maxBox), "30");
  click(part(ok));
  EXPECT_EQ(chart().axisMin, 0.5);
  EXPECT_EQ(chart().axisMax, 30);
}

// Hours entry index 5 shows "6", and 6 hours out of 24 gives 0.25 of a day in timeMajorUnit. The
// index is stored as the string "5", and kind 1 marks hours.
TEST_F(ChartDialog, HoursGiveAFractionOfADayAndAutomaticGivesItBack) {
  dialog.present();
  click(dialog.timeKindButton(1));
  EXPECT_TRUE(part(hoursList)->isEnabled());
  EXPECT_FALSE(part(daysList)->isEnabled());
  pickEntry(hoursList, 5);
  EXPECT_EQ(part<QComboBox>(hoursList)->currentText(), "6");
  click(part(ok));
  EXPECT_EQ(chart().timeMajorUnit, 0.25);
  EXPECT_EQ(chart().timeUnitIndex, "5");
  EXPECT_EQ(chart().timeUnitKind, 1);

  dialog.present();
  EXPECT_TRUE(dialog.timeKindButton(1)->isChecked());
  EXPECT_EQ(part<QComboBox>(hoursList)->currentText(), "6");
  click(dialog.timeKindButton(0));
  click(part(ok));
  // Switching back to automatic with kind 0 stores 999999 again.
  EXPECT_EQ(chart().timeMajorUnit, 999999);
  EXPECT_EQ(chart().timeUnitKind, 0);
}

TEST_F(ChartDialog, ManualDivisionNeedsAWholeNumber) {
  dialog.present();
  click(part(divisionManual));
  EXPECT_TRUE(checked(divisionManual));
  EXPECT_TRUE(part(divisionBox)->isEnabled());
  replaceText(part<QLineEdit>(divisionBox), "abc");
  click(part(ok));
  // "abc" gives exactly one error that quotes the bad text, and the dialog stays open for a
  // correction.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors.front().contains("abc")) << errors.front().toStdString();
  EXPECT_TRUE(dialog.isVisible());

  replaceText(part<QLineEdit>(divisionBox), "5");
  click(part(ok));
  EXPECT_EQ(chart().tempMajorUnit, 5);
  dialog.present();
  click(part(divisionAuto));  // the manual division's radio button goes off with it
  click(part(ok));
  // An automatic division stores 0, unlike the bounds and time unit, which store 999999.
  EXPECT_EQ(chart().tempMajorUnit, 0);
  dialog.present();
  EXPECT_TRUE(checked(divisionAuto));
  closeBox();
}

TEST_F(ChartDialog, TheSwatchShowsAChosenColourAndCancellingKeepsIt) {
  dialog.present();
  // No colour is said in words, not shown as a white box.
  EXPECT_EQ(part<QPushButton>(swatch)->text(), "нет");
  EXPECT_FALSE(part(swatch)->styleSheet().contains("base"));
  EXPECT_EQ(part<QAbstractButton>(boundsManual)->text(), "Вручную");
  // colorAnswer is the colour the fake picker returns. Red goes in the low byte, so (10, 20, 30)
  // packs as 10 + 5120 + 1966080 = 1971210.
  colorAnswer = QColor(10, 20, 30);
  click(part(swatch));
  EXPECT_EQ(chart().lineColor, 10 | (20 << 8) | (30 << 16));
  EXPECT_TRUE(part(swatch)->styleSheet().contains(QColor(10, 20, 30).name()));
  EXPECT_TRUE(part<QPushButton>(swatch)->text().isEmpty());
  // With no answer the picker counts as cancelled, and the stored colour stays unchanged.
  colorAnswer.reset();
  click(part(swatch));
  EXPECT_EQ(chart().lineColor, 10 | (20 << 8) | (30 << 16));
  // "Без цвета" beside the swatch takes the colour back to "нет".
  click(dialog.noColorButton());
  EXPECT_EQ(chart().lineColor, ChartOptions::kNoColor);
  EXPECT_EQ(part<QPushButton>(swatch)->text(), "нет");

  // The grid check box is also kept when the dialog is left by its close box.
  click(part(grid));
  closeBox();
  EXPECT_EQ(chart().gridLines, "true");
}

}  // namespace
}  // namespace korvald::ui
