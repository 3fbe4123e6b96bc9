// The program's own messages to the user ("Значение оси не задано."): each
// tells of something wrong, so the box carries the error icon; the user
// acknowledges it, tests read them instead.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace korvald::ui {

void showMessage(QWidget* parent, const QString& text);

using MessageSink = std::function<void(QWidget*, const QString&)>;
// Returns the sink that was in place.
MessageSink setMessageSink(MessageSink sink);

}  // namespace korvald::ui
