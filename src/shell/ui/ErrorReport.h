// The application's general error report: one place that shows an error's text.
#pragma once

#include <QString>
#include <exception>
#include <functional>

class QWidget;

namespace korvald::ui {

// Shows the text in a message box captioned "Korvald".
void reportError(QWidget* parent, const QString& text);
void reportError(QWidget* parent, const std::exception& error);

// Runs an action; whatever it throws reaches the error report, and the
// window stays usable. Returns false when the action failed.
bool runReported(QWidget* parent, const std::function<void()>& action);

// Tests see reports instead of modal boxes; returns the old sink.
using ErrorSink = std::function<void(QWidget*, const QString&)>;
ErrorSink setErrorSink(ErrorSink sink);

}  // namespace korvald::ui
