/*
 * Sends every error report through one replaceable sink, a critical message box by default.
 * runReported turns anything an action throws into such a report and answers false. setErrorSink
 * swaps the sink and hands back the old one.
 */
#include "shell/ui/ErrorReport.h"

#include <QMessageBox>

namespace korvald::ui {

namespace {
ErrorSink& currentSink() {
  // A function-local static, so the sink exists on first use, whatever order statics start in.
  static ErrorSink sink = [](QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, QStringLiteral("Korvald"), text);
  };
  return sink;
}
}  // namespace

void reportError(QWidget* parent, const QString& text) { currentSink()(parent, text); }

void reportError(QWidget* parent, const std::exception& error) {
  reportError(parent, QString::fromUtf8(error.what()));
}

bool runReported(QWidget* parent, const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    reportError(parent, error);
  } catch (...) {
    reportError(parent, QStringLiteral("Unknown error"));
  }
  return false;
}

ErrorSink setErrorSink(ErrorSink sink) {
  ErrorSink old = std::move(currentSink());
  currentSink() = std::move(sink);
  return old;
}

}  // namespace korvald::ui
