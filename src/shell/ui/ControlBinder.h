// Binds the widgets of a window to the controls of its model: the model's
// changes are painted into the widgets, and the user's actions on the widgets
// become the model's operations, which run the rules. The view adds nothing.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <functional>
#include <map>

#include "options/Control.h"
#include "shell/ui/ErrorReport.h"
#include "shell/ui/WidgetPaint.h"

namespace korvald::ui {

template <typename Model, typename Id>
class ControlBinder {
 public:
  using Painter = std::function<void(const options::ControlState&)>;

  // `errorParent` owns the message box of an action that fails.
  ControlBinder(Model& model, QWidget* errorParent)
      : model_(model),
        errorParent_(errorParent),
        subscription_(model.observe([this](Id id) { repaint(id); })) {}
  ControlBinder(const ControlBinder&) = delete;
  ControlBinder& operator=(const ControlBinder&) = delete;

  // Any widget with a painter of its own.
  void paintWith(Id id, Painter painter) {
    painters_[id] = std::move(painter);
    repaint(id);
  }

  void label(Id id, QLabel* label) {
    paintWith(id, [label](const options::ControlState& s) { paintLabel(label, s); });
  }
  void group(Id id, QGroupBox* group) {
    paintWith(id, [group](const options::ControlState& s) { paintGroup(group, s); });
  }
  void list(Id id, QListWidget* list) {
    paintWith(id, [list](const options::ControlState& s) { paintList(list, s); });
  }
  void gauge(Id id, QProgressBar* gauge) {
    paintWith(id, [gauge](const options::ControlState& s) { paintGauge(gauge, s); });
  }

  // A push button that runs `action`; whatever it throws reaches the error report.
  void button(Id id, QAbstractButton* button, std::function<void()> action) {
    paintWith(id, [button](const options::ControlState& s) { paintButton(button, s); });
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [this, action = std::move(action)] { runReported(errorParent_, action); });
  }

  // A check box or radio button: a click sets the model's state. A click on
  // a radio button that is selected already changes nothing, so its rule
  // does not run again (it would refill what the user typed since).
  void checkBox(Id id, QAbstractButton* box) {
    paintWith(id, [box](const options::ControlState& s) { paintButton(box, s); });
    QObject::connect(box, &QAbstractButton::clicked, box, [this, id](bool checked) {
      if (model_.control(id).checked != checked)
        runReported(errorParent_, [&] { model_.setChecked(id, checked); });
      repaint(id);  // a radio button that the model keeps as it was
    });
  }

  // An edit box: every typed change goes to the model.
  void lineEdit(Id id, QLineEdit* edit) {
    paintWith(id, [edit](const options::ControlState& s) { paintLineEdit(edit, s); });
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this, id](const QString& text) {
      runReported(errorParent_, [&] { model_.setText(id, modelText(text)); });
    });
  }

  // A list the user picks from; an editable one also takes typed text.
  void comboBox(Id id, QComboBox* combo) {
    if (combo->isEditable()) {
      // Completion would show a text the model never got.
      combo->setCompleter(nullptr);
      combo->setInsertPolicy(QComboBox::NoInsert);
      QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                       [this, id](const QString& text) {
                         runReported(errorParent_, [&] { model_.setText(id, modelText(text)); });
                       });
    }
    paintWith(id, [combo](const options::ControlState& s) { paintComboBox(combo, s); });
    QObject::connect(combo, &QComboBox::activated, combo, [this, id](int entry) {
      if (entry >= 0) runReported(errorParent_, [&] { model_.pick(id, entry); });
      repaint(id);
    });
  }

  void repaint(Id id) {
    const auto found = painters_.find(id);
    if (found != painters_.end()) found->second(model_.control(id));
  }

 private:
  Model& model_;
  QWidget* errorParent_;
  std::map<Id, Painter> painters_;
  options::Subscription subscription_;
};

}  // namespace korvald::ui
