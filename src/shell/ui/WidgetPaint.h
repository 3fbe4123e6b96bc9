// Mirrors a control's state in a widget. Painting never emits the widget's
// own signals, so a model change never comes back as a user's action.
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

#include "options/Control.h"

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QWidget;

namespace korvald::ui {

QString qtText(const std::string& text);
std::string modelText(const QString& text);

// A program colour value (red in the low byte) as a Qt colour, and back.
QColor colorOf(std::int32_t rgb);
std::int32_t rgbOf(const QColor& color);

// Visibility and enabling, shared by every kind of widget. A hidden control
// keeps its place, so the window does not jump as rules hide and show.
void paintPresence(QWidget* widget, const options::ControlState& state);

void paintButton(QAbstractButton* button, const options::ControlState& state);
void paintLabel(QLabel* label, const options::ControlState& state);
void paintGroup(QGroupBox* group, const options::ControlState& state);
void paintLineEdit(QLineEdit* edit, const options::ControlState& state);
void paintComboBox(QComboBox* combo, const options::ControlState& state);
void paintList(QListWidget* list, const options::ControlState& state);
void paintGauge(QProgressBar* gauge, const options::ControlState& state);

}  // namespace korvald::ui
