// GoogleTest with a QApplication for widget tests (offscreen in CI).
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "support/TempFolder.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  // Qt warns on every start without a private runtime folder.
  std::unique_ptr<korvald::testing::TempFolder> runtime;
  if (qgetenv("XDG_RUNTIME_DIR").isEmpty()) {
    runtime = std::make_unique<korvald::testing::TempFolder>();
    qputenv("XDG_RUNTIME_DIR", runtime->path().c_str());
  }
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
