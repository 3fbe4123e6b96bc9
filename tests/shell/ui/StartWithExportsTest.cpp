// The window started with export files, as a desktop's "open with" starts it:
// one export loads over slot 0's state, several go to batch work, and the
// quit keys, Ctrl+Q, leave as "Выход" does.
#include <QAbstractButton>
#include <algorithm>

#include "UiFixture.h"
#include "text/Cp1251.h"

namespace korvald::ui {
namespace {

using namespace testing;
using enum options::MainControl;

QString exportPath() { return QString::fromStdString(kExport.string()); }

class StartWithExports : public UiTest {
 protected:
  std::unique_ptr<TForm1> startedWith(const QStringList& exports) {
    TForm1::Services s = services();
    s.exportsAtStart = exports;
    auto window = std::make_unique<TForm1>(std::move(s));
    window->setRuns({{}, {}, [this](const QStringList& files) { batch = files; }});
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
  }

  static QString sourceText(const TForm1& window) {
    return qobject_cast<QLineEdit*>(window.widget(sourceFile))->text();
  }

  static bool checked(const TForm1& window, options::MainControl id) {
    return qobject_cast<QAbstractButton*>(window.widget(id))->isChecked();
  }

  std::vector<std::string> slotZero() const {
    return text::readCp1251Lines(folder.path() / "Korvald_0.ini");
  }

  QStringList batch;
};

TEST_F(StartWithExports, OneExportLoadsOverSlotZeroAndTheQuitKeysSaveIt) {
  {
    // The last session left the excursions off and no export loaded.
    const auto window = shownWindow();
    click(window->widget(showExcursions));
    click(window->widget(exit));
  }
  const auto window = startedWith({exportPath()});
  ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
  EXPECT_EQ(sourceText(*window), exportPath());
  EXPECT_EQ(window->windowTitle(), "Korvald - 2A000000B1C2D321 DS1921G-F5 (-40°С - +85°С)");
  EXPECT_TRUE(window->widget(microsoftOffice)->isEnabled());
  EXPECT_FALSE(checked(*window, showExcursions));  // slot 0's options stay
  EXPECT_TRUE(batch.isEmpty());

  QApplication::setActiveWindow(window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 2000));
  const auto lines = slotZero();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Последний загруженный=" + kExport.string()),
            lines.end());
}

TEST_F(StartWithExports, SeveralExportsGoToBatchWorkOnceTheWindowIsUp) {
  const QStringList exports{exportPath(), exportPath() + ".second"};
  const auto window = startedWith(exports);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !batch.isEmpty(); }, 2000));
  EXPECT_EQ(batch, exports);
  EXPECT_EQ(sourceText(*window), "");  // nothing was loaded here
}

TEST_F(StartWithExports, AnExportThatCannotBeReadIsReportedInAUsableWindow) {
  const auto window = startedWith({QString::fromStdString((folder / "gone.txt").string())});
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->widget(microsoftOffice)->isEnabled());
}

}  // namespace
}  // namespace korvald::ui
