// A main window on a temporary program folder, with every dialog answered by
// the test and every message collected instead of shown.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "options/MainWindowModel.h"
#include "shell/ui/ErrorReport.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/UserMessages.h"
#include "support/TempFolder.h"
#include "uOpenOffice/TOOCalc.h"

namespace korvald::ui::testing {

inline const std::filesystem::path kExport =
    std::filesystem::path(KORVALD_TEST_DATA) / "ui-export.txt";

using korvald::testing::TempFolder;

// Types text as a user does, one key per character (keyClicks cannot type
// Cyrillic).
inline void typeText(QWidget* widget, const QString& text) {
  for (const QChar ch : text)
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

inline void replaceText(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  if (text.isEmpty())
    QTest::keyClick(edit, Qt::Key_Delete);
  else
    typeText(edit, text);
}

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    oldErrors_ = setErrorSink([this](QWidget*, const QString& text) { errors.push_back(text); });
    oldMessages_ =
        setMessageSink([this](QWidget*, const QString& text) { messages.push_back(text); });
  }
  ~UiTest() override {
    setErrorSink(std::move(oldErrors_));
    setMessageSink(std::move(oldMessages_));
  }

  TForm1::Services services() {
    TForm1::Services s;
    s.folders = {folder.path(), folder.path()};
    s.makeDocument = [] {
      // An office that cannot start: nothing in these tests may reach one.
      uoo::OfficeSettings settings;
      settings.binary = "/nonexistent/soffice";
      settings.pipeName = "korvald_ui_test_never_" + std::to_string(::getpid());
      settings.answerTimeout = std::chrono::milliseconds(500);
      return std::make_unique<uoo::TOOCalc>(settings);
    };
    s.askOfficeInBackground = false;
    s.connect = [this](uoo::TOOCalc& oc) {
      connectedWith = &oc;
      ++officeAsked;
      if (onOfficeAsked) onOfficeAsked();
      return officeAnswers;
    };
    s.dialogs.openExports = [this](QWidget*, const QString& initial) {
      openInitial = initial;
      return openAnswer;
    };
    s.dialogs.chooseDirectory = [this](QWidget*, const QString& start) {
      directoryStart = start;
      return directoryAnswer;
    };
    s.dialogs.templateSaveName = [this](QWidget*) { return templateAnswer; };
    s.dialogs.templateOpenName = [this](QWidget*) { return templateAnswer; };
    s.dialogs.chooseColor = [this](QWidget*, const QColor&) { return colorAnswer; };
    return s;
  }

  std::unique_ptr<TForm1> shownWindow() {
    auto window = std::make_unique<TForm1>(services());
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
  }

  // Clicks where a user would: a check box or radio button on its box, which
  // is all of it that takes clicks when its row is wider than its caption.
  static void click(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget))
      QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
    else
      QTest::mouseClick(widget, Qt::LeftButton);
  }

  TempFolder folder;
  std::vector<QString> errors;
  std::vector<QString> messages;
  bool officeAnswers = true;
  // Called whenever the office is asked, as at the very end of a run.
  std::function<void()> onOfficeAsked;
  int officeAsked = 0;
  uoo::TOOCalc* connectedWith = nullptr;
  QStringList openAnswer;
  QString openInitial;
  std::optional<QString> directoryAnswer;
  QString directoryStart;
  std::optional<std::filesystem::path> templateAnswer;
  std::optional<QColor> colorAnswer;

 private:
  ErrorSink oldErrors_;
  MessageSink oldMessages_;
};

}  // namespace korvald::ui::testing
