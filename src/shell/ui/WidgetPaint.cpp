/*
 * Converts between the model's UTF-8 strings and 0x00BBGGRR colours and Qt's types, and paints
 * each kind of widget from a ControlState. Each paint function compares before it sets, so
 * repainting an unchanged state leaves the widget as it is, and the ones for input widgets block
 * their signals while they write. Each one ends in paintPresence for visibility and enablement.
 */
#include "shell/ui/WidgetPaint.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QSignalBlocker>
#include <algorithm>

namespace korvald::ui {

namespace {

QStringList qtTexts(const std::vector<std::string>& texts) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(texts.size()));
  for (const auto& text : texts) list << qtText(text);
  return list;
}

QStringList itemsOf(const QComboBox* combo) {
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

}  // namespace

QString qtText(const std::string& text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string modelText(const QString& text) { return text.toStdString(); }

// Red sits in the low byte: 0x123456 gives red 0x56, green 0x34, blue 0x12; rgbOf packs the same
// way back.
QColor colorOf(std::int32_t rgb) {
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

std::int32_t rgbOf(const QColor& color) {
  return color.red() | (color.green() << 8) | (color.blue() << 16);
}

void paintPresence(QWidget* widget, const options::ControlState& state) {
  QSizePolicy policy = widget->sizePolicy();
  // A hidden widget keeps its place in the layout, so showing and hiding controls doesn't shift
  // the others.
  if (!policy.retainSizeWhenHidden()) {
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
  }
  // isHidden equal to visible means the two disagree.
  if (widget->isHidden() == state.visible) widget->setHidden(!state.visible);
  if (widget->isEnabled() != state.enabled) widget->setEnabled(state.enabled);
}

void paintButton(QAbstractButton* button, const options::ControlState& state) {
  // Writing the state must not emit the button's toggled signal.
  const QSignalBlocker block(button);
  button->setText(qtText(state.caption));
  if (button->isCheckable() && button->isChecked() != state.checked) {
    // A cleared radio button must not take its partner with it.
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(state.checked);
    button->setAutoExclusive(exclusive);
  }
  QPalette palette = button->palette();
  // Highlighted captions turn red; others take the default palette's button text colour.
  const QColor caption =
      state.highlighted ? QColor(Qt::red) : QPalette().color(QPalette::ButtonText);
  if (palette.color(QPalette::ButtonText) != caption) {
    palette.setColor(QPalette::ButtonText, caption);
    button->setPalette(palette);
  }
  paintPresence(button, state);
}

void paintLabel(QLabel* label, const options::ControlState& state) {
  if (label->textFormat() != Qt::RichText) label->setText(qtText(state.caption));
  paintPresence(label, state);
}

void paintGroup(QGroupBox* group, const options::ControlState& state) {
  group->setTitle(qtText(state.caption));
  paintPresence(group, state);
}

void paintLineEdit(QLineEdit* edit, const options::ControlState& state) {
  const QSignalBlocker block(edit);
  const QString text = qtText(state.text);
  // The limit holds for typing only: a longer text from a template is shown whole.
  const int limit = state.maxLength > 0 ? std::max<int>(state.maxLength, int(text.size())) : 32767;
  if (edit->maxLength() != limit) edit->setMaxLength(limit);
  if (edit->text() != text) edit->setText(text);
  paintPresence(edit, state);
}

void paintComboBox(QComboBox* combo, const options::ControlState& state) {
  const QSignalBlocker block(combo);
  // Refilling and reselecting must not move the cursor of a user typing.
  QLineEdit* edit = combo->lineEdit();
  const QString before = combo->currentText();
  const int cursor = edit ? edit->cursorPosition() : 0;
  const QStringList items = qtTexts(state.items);
  // Items are replaced only when they differ, as clear() also drops the current selection and edit
  // text.
  if (itemsOf(combo) != items) {
    combo->clear();
    combo->addItems(items);
  }
  if (combo->currentIndex() != state.selected) combo->setCurrentIndex(state.selected);
  const QString text = qtText(state.text);
  if (combo->isEditable() && combo->currentText() != text) combo->setEditText(text);
  // The cursor is put back only when the text is unchanged; a new text keeps the cursor
  // setEditText left.
  if (edit && text == before && edit->cursorPosition() != cursor) edit->setCursorPosition(cursor);
  paintPresence(combo, state);
}

void paintList(QListWidget* list, const options::ControlState& state) {
  const QSignalBlocker block(list);
  const QStringList items = qtTexts(state.items);
  QStringList shown;
  for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
  if (shown != items) {
    list->clear();
    list->addItems(items);
  }
  paintPresence(list, state);
}

void paintGauge(QProgressBar* gauge, const options::ControlState& state) {
  // A negative maximum becomes 0 and the position is clamped into range: maximum 10 and position
  // 12 show 10.
  gauge->setRange(0, std::max(state.maximum, 0));
  gauge->setValue(std::clamp(state.position, 0, std::max(state.maximum, 0)));
  paintPresence(gauge, state);
}

}  // namespace korvald::ui
