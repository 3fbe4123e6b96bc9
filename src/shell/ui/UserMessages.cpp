/*
 * Both kinds of message go to one replaceable sink when one is set, otherwise to a modal Qt
 * message box titled Korvald, critical or informational.
 */
#include "shell/ui/UserMessages.h"

#include <QMessageBox>

namespace korvald::ui {

namespace {
// A function-local static, so the sink exists at its first use from any file.
MessageSink& currentSink() {
  static MessageSink sink;
  return sink;
}
}  // namespace

void showMessage(QWidget* parent, const QString& text) {
  if (currentSink())
    currentSink()(parent, text);
  else
    QMessageBox::critical(parent, QStringLiteral("Korvald"), text);
}

void showNotice(QWidget* parent, const QString& text) {
  if (currentSink())
    currentSink()(parent, text);
  else
    QMessageBox::information(parent, QStringLiteral("Korvald"), text);
}

MessageSink setMessageSink(MessageSink sink) {
  MessageSink old = std::move(currentSink());
  currentSink() = std::move(sink);
  return old;
}

}  // namespace korvald::ui
