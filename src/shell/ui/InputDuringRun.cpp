/*
 * Drops user input aimed at one window for as long as the object lives. An application-wide event
 * filter swallows presses, clicks, wheel, keys, shortcuts, context menus, touch and tablet input,
 * and close requests, when their target is the window's native handle or any widget inside that
 * window. Events for other top-level windows pass untouched. Destruction first drains the queued
 * events through the still-installed filter, then removes it.
 */
#include "shell/ui/InputDuringRun.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace korvald::ui {

namespace {

// Mouse moves, hover and enter/leave events are not listed here, so they still reach the window.
bool isUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
      return true;
    default:
      return false;
  }
}

}  // namespace

InputDuringRun::InputDuringRun(QWidget& window) : window_(window) {
  // Installed on the application object, so it sees events for every object before they are
  // delivered.
  QCoreApplication::instance()->installEventFilter(this);
}

InputDuringRun::~InputDuringRun() {
  // Input that came while the run kept the loop from it is still queued:
  // it is delivered here, into this filter, before the filter goes.
  QCoreApplication::sendPostedEvents();
  // Posted events are sent first, then everything pending, native input included, is processed
  // while the filter still drops it.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::instance()->removeEventFilter(this);
}

bool InputDuringRun::meantForWindow(QObject* watched) const {
  if (watched == window_.windowHandle()) return true;
  const auto* widget = qobject_cast<const QWidget*>(watched);
  return widget && widget->window() == &window_;
}

bool InputDuringRun::eventFilter(QObject* watched, QEvent* event) {
  const bool closeBox =
      event->type() == QEvent::Close &&
      (watched == window_.windowHandle() || (watched == &window_ && event->spontaneous()));
  if ((closeBox || isUserInput(event->type())) && meantForWindow(watched)) {
    // Ignoring as well as consuming the event marks a close request as refused.
    event->ignore();
    return true;
  }
  return false;
}

}  // namespace korvald::ui
