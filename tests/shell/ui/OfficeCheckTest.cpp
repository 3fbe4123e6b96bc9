// The window's office check against the real office: every start that
// restores slot 0 ends with "Open Office" enabled, the previous window's
// office having ended just before, and the grey button says why it is grey
// while the office starts.
#include <cstdlib>
#include <string>

#include "UiFixture.h"

namespace korvald::ui::testing {
namespace {

using enum options::MainControl;

bool OnCi() {
  const char* ci = std::getenv("CI");
  return ci && std::string(ci) == "true";
}

class OfficeCheck : public UiTest {};

// An office that answers at once: the answer reaches the window even when the
// window handles it before the worker thread has finished, in every start.
TEST_F(OfficeCheck, AnAnswerThatComesAtOnceIsNeverLost) {
  {
    const auto window = shownWindow();
    window->model().PuskFile(kExport);
    click(window->widget(exit));
  }
  for (int start = 0; start < 100; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    TForm1::Services background = services();
    background.askOfficeInBackground = true;
    auto window = std::make_unique<TForm1>(std::move(background));
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->widget(openOffice)->isEnabled(); }, 5000));
    EXPECT_TRUE(window->widget(openOffice)->toolTip().isEmpty());
    // Loading again while enabled asks again and keeps it enabled.
    window->model().PuskFile(kExport);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->widget(openOffice)->isEnabled(); }, 5000));
  }
}

// No office: the check concludes, and the grey button says so.
TEST_F(OfficeCheck, AnOfficeThatNeverAnswersLeavesTheButtonGreyWithItsReason) {
  officeAnswers = false;
  TForm1::Services background = services();
  background.askOfficeInBackground = true;
  auto window = std::make_unique<TForm1>(std::move(background));
  window->show();
  window->model().PuskFile(kExport);
  QWidget* button = window->widget(openOffice);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return button->toolTip() ==
               QString::fromUtf8("Офис не отвечает: отчёт Open Office недоступен.");
      },
      5000))
      << button->toolTip().toStdString();
  EXPECT_FALSE(button->isEnabled());
}

TEST_F(OfficeCheck, EveryRestartRestoringSlotZeroEnablesOpenOffice) {
  const uoo::OfficeSettings settings = uoo::OfficeSettings::FromEnvironment();
  if (::access(settings.binary.c_str(), X_OK) != 0) {
    if (OnCi()) FAIL() << "no office installed at " << settings.binary;
    GTEST_SKIP() << "no office installed at " << settings.binary;
  }
  {
    const auto window = shownWindow();
    window->model().PuskFile(kExport);
    click(window->widget(exit));
  }
  const char* count = std::getenv("KORVALD_UI_RESTARTS");
  const int restarts = count && std::atoi(count) > 0 ? std::atoi(count) : 20;
  const int answerMs = static_cast<int>(settings.answerTimeout.count()) + 30000;
  for (int restart = 0; restart < restarts; ++restart) {
    SCOPED_TRACE("restart " + std::to_string(restart));
    TForm1::Services real = services();
    real.makeDocument = [] { return std::make_unique<uoo::TOOCalc>(); };
    real.connect = {};
    real.askOfficeInBackground = true;
    auto window = std::make_unique<TForm1>(std::move(real));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QWidget* button = window->widget(openOffice);
    bool saidStarting = false;
    const bool enabled = QTest::qWaitFor(
        [&] {
          saidStarting =
              saidStarting || button->toolTip() == QString::fromUtf8("Офис запускается…");
          return button->isEnabled();
        },
        answerMs);
    ASSERT_TRUE(enabled) << "tool tip: " << button->toolTip().toStdString();
    EXPECT_TRUE(saidStarting);
    EXPECT_TRUE(button->toolTip().isEmpty());
    ASSERT_NE(window->OC(), nullptr);
    EXPECT_TRUE(window->OC()->Connect());
    EXPECT_TRUE(errors.empty());
    // Closing the window ends its office; the next start follows at once.
    window.reset();
  }
}

}  // namespace
}  // namespace korvald::ui::testing
