// The program's own messages to the user ("Значение оси не задано."): a
// message tells of something wrong and carries the error icon, a notice
// tells how something ended (a batch's count); the user acknowledges either,
// tests read them instead.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace korvald::ui {

void showMessage(QWidget* parent, const QString& text);
void showNotice(QWidget* parent, const QString& text);

// Where both go instead of a message box; an empty sink restores the boxes.
using MessageSink = std::function<void(QWidget*, const QString&)>;
// Returns the sink that was in place.
MessageSink setMessageSink(MessageSink sink);

}  // namespace korvald::ui
