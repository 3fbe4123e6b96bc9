// A run holds the window: whatever the user does to it meanwhile (clicks
// where the report buttons were, keys, its close box) is dropped, not kept
// for later, so nothing of it acts once the run has ended.
#pragma once

#include <QObject>

class QWidget;

namespace korvald::ui {

class InputDuringRun : public QObject {
 public:
  // Starts dropping the input meant for `window` and its children; other
  // windows (the messages a run shows) keep theirs.
  explicit InputDuringRun(QWidget& window);
  // Drops what arrived for the window meanwhile and is still waiting, then
  // lets input through again.
  ~InputDuringRun() override;
  InputDuringRun(const InputDuringRun&) = delete;
  InputDuringRun& operator=(const InputDuringRun&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool meantForWindow(QObject* watched) const;

  QWidget& window_;
};

}  // namespace korvald::ui
