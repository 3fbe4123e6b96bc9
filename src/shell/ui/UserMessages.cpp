#include "shell/ui/UserMessages.h"

#include <QMessageBox>

namespace korvald::ui {

namespace {
MessageSink& currentSink() {
  static MessageSink sink = [](QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, QStringLiteral("Korvald"), text);
  };
  return sink;
}
}  // namespace

void showMessage(QWidget* parent, const QString& text) { currentSink()(parent, text); }

MessageSink setMessageSink(MessageSink sink) {
  MessageSink old = std::move(currentSink());
  currentSink() = std::move(sink);
  return old;
}

}  // namespace korvald::ui
