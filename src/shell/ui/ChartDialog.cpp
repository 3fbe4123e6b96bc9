/*
 * Builds the chart settings dialog and ties its widgets to a ChartDialogModel through a
 * ControlBinder. buildWidgets creates the widgets and records each one in widgets_ under its
 * ChartControl id. bindWidgets then attaches painters and actions by looking those ids up, so it
 * must run second, and the binder must exist before either. The marker and time-kind radio columns
 * are QButtonGroups painted by paintChoice, and the colour swatch is painted by paintSwatch.
 * execute and present show the model before the dialog, and done closes it however the dialog
 * ends.
 */
#include "shell/ui/ChartDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "options/ChartDialogModel.h"
#include "report/ChartOptions.h"
#include "shell/ui/ControlBinder.h"
#include "shell/ui/MarkerPictures.h"
#include "shell/ui/UserMessages.h"

namespace korvald::ui {

using options::ChartControl;
using options::ChartDialogModel;
using enum options::ChartControl;

namespace {

// The type is not checked: W must match the class that buildWidgets created for id, and an
// unrecorded id gives null.
template <typename W>
W* as(const TForm3& dialog, ChartControl id) {
  return static_cast<W*>(dialog.widget(id));
}

// A chosen colour fills the swatch; no colour reads as such ("нет" on a
// dashed, unfilled box), never as white.
void paintSwatch(QPushButton* swatch, const options::ControlState& state) {
  if (state.color) {
    swatch->setText(QString());
    swatch->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; border: 1px solid palette(dark); }")
            .arg(colorOf(*state.color).name()));
  } else {
    swatch->setText(QStringLiteral("нет"));
    swatch->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: palette(window); color: palette(window-text); "
        "border: 1px dashed palette(dark); }"));
  }
  paintPresence(swatch, state);
}

// Checks the button of the selected entry of a radio column.
void paintChoice(QButtonGroup* choice, const options::ControlState& state) {
  const QList<QAbstractButton*> buttons = choice->buttons();
  for (QAbstractButton* button : buttons) {
    // Signals are blocked while a button's text and check state change, so the update is not fed
    // back as a user action.
    const QSignalBlocker block(button);
    const int entry = choice->id(button);
    // An entry that is empty or has no item in the model keeps the button's current label. For
    // example, with three items and five buttons, buttons 3 and 4 keep their text.
    if (entry < static_cast<int>(state.items.size()) && !state.items[std::size_t(entry)].empty())
      button->setText(qtText(state.items[std::size_t(entry)]));
    if ((entry == state.selected) != button->isChecked()) {
      // An exclusive group will not uncheck its checked button directly, so exclusivity is lifted
      // around the change. This way a selected value that matches no id leaves every button
      // unchecked.
      choice->setExclusive(false);
      button->setChecked(entry == state.selected);
      choice->setExclusive(true);
    }
  }
}

}  // namespace

TForm3::TForm3(ChartDialogModel& model, const Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), model_(model), dialogs_(dialogs) {
  setModal(true);
  // The binder subscribes to the model when it is constructed, and it must exist before
  // bindWidgets registers painters with it.
  binder_ = std::make_unique<Binder>(model_, this);
  buildWidgets();
  bindWidgets();
}

// Defined here, where ControlBinder is a complete type, because the header only declares it for
// the unique_ptr.
TForm3::~TForm3() = default;

QWidget* TForm3::widget(ChartControl id) const {
  const auto found = widgets_.find(id);
  // Null for an id that buildWidgets did not record, such as window, which has a painter but no
  // widget.
  return found == widgets_.end() ? nullptr : found->second;
}

QAbstractButton* TForm3::markerButton(int item) const { return markers_->button(item); }

QAbstractButton* TForm3::timeKindButton(int kind) const { return timeKinds_->button(kind); }

int TForm3::execute() {
  // The model is shown first, so the widgets hold its state before placeOverParent sizes and
  // centres the dialog.
  model_.show();
  placeOverParent(*this);
  return exec();
}

void TForm3::present() {
  model_.show();
  placeOverParent(*this);
  show();
}

void TForm3::done(int result) {
  // Colour, marker, time kind and grid count however the dialog is left.
  if (model_.isOpen()) model_.close();
  QDialog::done(result);
}

void TForm3::buildWidgets() {
  // Names each widget after its control id and records it in widgets_ for widget() and as<>. It
  // returns W*, so callers keep the concrete type.
  auto make = [this]<typename W>(ChartControl id, W* w) {
    const auto name = options::controlName(id);
    w->setObjectName(QString::fromLatin1(name.data(), qsizetype(name.size())));
    widgets_[id] = w;
    return w;
  };

  auto* markerBox = make(markerChoice, new QGroupBox);
  auto* markerColumn = new QVBoxLayout(markerBox);
  markers_ = new QButtonGroup(this);
  // One radio button per marker item, with its group id equal to the item index that selectMarker
  // and paintChoice use.
  for (int item = 0; item < ChartDialogModel::kMarkerItems; ++item) {
    auto* button = new QRadioButton;
    markers_->addButton(button, item);
    auto* row = new QHBoxLayout;
    row->addWidget(button);
    // Only the first kDrawnMarkers items get a picture, sized to the button's text height.
    if (item < kDrawnMarkers) {
      auto* picture = new QLabel;
      picture->setPixmap(markerPicture(item, button->fontMetrics().height()));
      row->addWidget(picture);
    }
    row->addStretch();
    markerColumn->addLayout(row);
  }

  auto* colorRow = new QHBoxLayout;
  colorRow->addWidget(make(colorLabel, new QLabel));
  auto* swatchButton = make(swatch, new QPushButton);
  // 48 pixels wide and one text line plus 6 high; for example, a 14-pixel line gives 20.
  swatchButton->setFixedSize(48, swatchButton->fontMetrics().height() + 6);
  swatchButton->setFocusPolicy(Qt::StrongFocus);
  colorRow->addWidget(swatchButton);
  // Back to no colour, which the colour dialog cannot choose.
  noColor_ = new QPushButton(QStringLiteral("Без цвета"));
  noColor_->setObjectName(QStringLiteral("noColor"));
  noColor_->setToolTip(QStringLiteral("Цвет не выбран («нет»): линия графика чёрная"));
  noColor_->setAutoDefault(false);
  // Runs through runReported, so a failing model call shows a message instead of escaping the
  // slot.
  connect(noColor_, &QPushButton::clicked, this,
          [this] { runReported(this, [&] { model_.chooseColor(ChartOptions::kNoColor); }); });
  colorRow->addWidget(noColor_);
  colorRow->addStretch();

  auto* bounds = make(boundsGroup, new QGroupBox);
  auto* boundsGrid = new QGridLayout(bounds);
  // "Вручную" on a row of its own, the two bounds indented below it.
  // "Автоматически" and "Вручную" are one choice of two: radio buttons, one
  // pair to each group box.
  boundsGrid->addWidget(make(boundsAuto, new QRadioButton), 0, 0, 1, 3);
  boundsGrid->addWidget(make(boundsManual, new QRadioButton), 1, 0, 1, 3);
  // Column 0 is an empty 12-pixel indent: the bound labels and boxes sit in columns 1 and 2, below
  // the two radio buttons that span all three columns.
  boundsGrid->setColumnMinimumWidth(0, 12);
  boundsGrid->addWidget(make(maxLabel, new QLabel), 2, 1);
  boundsGrid->addWidget(make(maxBox, new QLineEdit), 2, 2);
  boundsGrid->addWidget(make(minLabel, new QLabel), 3, 1);
  boundsGrid->addWidget(make(minBox, new QLineEdit), 3, 2);

  auto* division = make(divisionGroup, new QGroupBox);
  auto* divisionGrid = new QGridLayout(division);
  divisionGrid->addWidget(make(divisionAuto, new QRadioButton), 0, 0, 1, 2);
  divisionGrid->addWidget(make(divisionManual, new QRadioButton), 1, 0);
  // The division box is as wide as the bound boxes above it, not the group.
  divisionGrid->addWidget(make(divisionBox, new QLineEdit), 1, 1);
  divisionGrid->setColumnStretch(2, 1);

  auto* time = make(timeGroup, new QGroupBox);
  auto* timeGrid = new QGridLayout(time);
  timeKinds_ = new QButtonGroup(this);
  for (int kind = 0; kind < ChartDialogModel::kTimeKinds; ++kind) {
    auto* button = new QRadioButton;
    timeKinds_->addButton(button, kind);
    timeGrid->addWidget(button, kind, 0);
  }
  // The lists sit beside time-kind rows 1 and 2; the kind in row 0 has no list.
  timeGrid->addWidget(make(hoursList, new QComboBox), 1, 1);
  timeGrid->addWidget(make(daysList, new QComboBox), 2, 1);
  timeGrid->setColumnStretch(2, 1);
  // timeChoice shares the timeGroup box, which keeps the timeGroup object name; it is recorded
  // separately so that paintChoice can be bound to it.
  widgets_[timeChoice] = time;

  auto* okButton = make(ok, new QPushButton);
  okButton->setDefault(true);

  auto* right = new QVBoxLayout;
  right->addLayout(colorRow);
  right->addWidget(make(grid, new QCheckBox));
  right->addWidget(bounds);
  right->addWidget(division);
  right->addWidget(time);
  right->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okButton);
  right->addLayout(buttons);

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(markerBox);
  layout->addLayout(right, 1);
  // Fixes the dialog at its layout's size hint, so the user cannot resize it and it follows
  // changes in the labels.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm3::bindWidgets() {
  auto& b = *binder_;
  // The window control has no widget; its painter only sets the title from the caption.
  b.paintWith(ChartControl::window,
              [this](const options::ControlState& s) { setWindowTitle(qtText(s.caption)); });
  b.paintWith(markerChoice, [this](const options::ControlState& s) { paintChoice(markers_, s); });
  b.paintWith(timeChoice, [this](const options::ControlState& s) { paintChoice(timeKinds_, s); });
  // idClicked passes the button's group id, which is the marker index or the time kind.
  connect(markers_, &QButtonGroup::idClicked, this,
          [this](int item) { runReported(this, [&] { model_.selectMarker(item); }); });
  connect(timeKinds_, &QButtonGroup::idClicked, this,
          [this](int kind) { runReported(this, [&] { model_.selectTimeKind(kind); }); });
  for (ChartControl id : {colorLabel, maxLabel, minLabel}) b.label(id, as<QLabel>(*this, id));
  for (ChartControl id : {boundsGroup, divisionGroup, timeGroup})
    b.group(id, as<QGroupBox>(*this, id));
  // The radio buttons are bound as check boxes, so a click on the one already selected does not
  // run its rule again.
  for (ChartControl id : {grid, boundsAuto, boundsManual, divisionAuto, divisionManual})
    b.checkBox(id, as<QAbstractButton>(*this, id));
  for (ChartControl id : {maxBox, minBox, divisionBox}) b.lineEdit(id, as<QLineEdit>(*this, id));
  for (ChartControl id : {hoursList, daysList}) b.comboBox(id, as<QComboBox>(*this, id));
  // The swatch gets a painter of its own rather than a binder button, because a click opens the
  // colour dialog instead of running a model action.
  auto* swatchButton = as<QPushButton>(*this, swatch);
  b.paintWith(swatch,
              [swatchButton](const options::ControlState& s) { paintSwatch(swatchButton, s); });
  connect(swatchButton, &QPushButton::clicked, this, [this] { chooseColor(); });
  // OK runs confirm inside the binder's runReported, so an exception from model_.ok reaches the
  // error report.
  b.button(ok, as<QAbstractButton>(*this, ok), [this] { confirm(); });
}

void TForm3::chooseColor() {
  const auto& current = model_.control(swatch).color;
  // With no colour chosen, the dialog starts on white; if the colour dialog returns nothing, the
  // model is left unchanged.
  const QColor initial = current ? colorOf(*current) : QColor(Qt::white);
  runReported(this, [&] {
    const auto chosen = dialogs_.chooseColor(this, initial);
    if (chosen) model_.chooseColor(rgbOf(*chosen));
  });
}

void TForm3::confirm() {
  // A value that does not convert reaches the error report through the
  // button, and the dialog stays open.
  const ChartDialogModel::OkOutcome outcome = model_.ok();
  // Each message gets a box of its own, shown before the dialog decides whether to close; an
  // outcome that is not closed leaves it open.
  for (const std::string& message : outcome.messages) showMessage(this, qtText(message));
  if (outcome.closed) accept();
}

}  // namespace korvald::ui
