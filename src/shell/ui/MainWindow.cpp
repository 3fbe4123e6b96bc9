/*
 * Builds and drives the main window. buildWidgets lays out every control and registers each widget
 * in a map keyed by its control id. bindWidgets then ties those widgets to the options model
 * through a binder and wires the buttons to model calls, dialogs and run hooks. The office is
 * never asked while starting up: the request is remembered and carried out a short time after the
 * first paint or the end of startUp, retried until the window is exposed and no run is going. The
 * destructor releases the watchers, the background check and the binder before the models they
 * refer to.
 */
#include "shell/ui/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <initializer_list>

#include "options/ChartDialogModel.h"
#include "options/TemplateSlots.h"
#include "shell/launch/OfficePresence.h"
#include "shell/launch/StandardGenerators.h"
#include "shell/ui/AboutBox.h"
#include "shell/ui/ChartDialog.h"
#include "shell/ui/ControlBinder.h"
#include "uOpenOffice/TOOCalc.h"

namespace korvald::ui {

using options::MainControl;
using enum options::MainControl;

// The "..." rows of the template buttons ask through the window's dialogs.
class TForm1::TemplateChooser : public options::TemplateFileChooser {
 public:
  explicit TemplateChooser(TForm1& window) : window_(window) {}
  std::optional<std::filesystem::path> askSaveName() override {
    return window_.services_.dialogs.templateSaveName(&window_);
  }
  std::optional<std::filesystem::path> askOpenName() override {
    return window_.services_.dialogs.templateOpenName(&window_);
  }

 private:
  TForm1& window_;
};

namespace {

// Shows the wait cursor while the office is asked, which may start it.
class WaitCursor {
 public:
  // The override cursor is pushed here and popped in the destructor, so it comes back on every way
  // out of the scope, a throw included.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// The path is built from the UTF-8 bytes of the text.
std::filesystem::path localPath(const QString& path) {
  return std::filesystem::path(path.toStdString());
}

// An editable drop-down at least `minimumChars` characters wide that shows up to 24 entries before
// it scrolls.
QComboBox* editableList(int minimumChars) {
  auto* combo = new QComboBox;
  combo->setEditable(true);
  combo->setMaxVisibleItems(24);
  combo->setMinimumContentsLength(minimumChars);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  return combo;
}

QLineEdit* numberBox(int chars) {
  auto* box = new QLineEdit;
  // The width is `chars` digit widths plus 16 pixels of room, e.g. with a 7-pixel '0',
  // numberBox(5) is 7*5+16 = 51 pixels wide.
  box->setFixedWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * chars + 16);
  return box;
}

QPushButton* smallButton() {
  auto* button = new QPushButton;
  // The height is the line height plus 12 and the width 6 more, e.g. a 16-pixel line gives a 34 by
  // 28 button.
  const int side = button->fontMetrics().height() + 12;
  button->setFixedSize(side + 6, side);
  return button;
}

// Indents the controls that belong to a check box above them.
QWidget* indented(QLayout* inner) {
  auto* holder = new QWidget;
  auto* row = new QHBoxLayout(holder);
  // Only a 20-pixel left margin; compactLayouts skips layouts whose top and bottom margins are
  // zero, so this indent survives it.
  row->setContentsMargins(20, 0, 0, 0);
  row->addLayout(inner);
  return holder;
}

// "кДж" over "моль", as a fraction.
QString fractionText(const QString& caption) {
  // Text before the first slash goes on top and all after it below; a caption without a slash
  // leaves the bottom cell empty. Both parts are escaped, so caption characters are never read as
  // markup.
  const QString top = caption.section(QLatin1Char('/'), 0, 0);
  const QString bottom = caption.section(QLatin1Char('/'), 1);
  return QStringLiteral(
             "<table cellspacing=0 cellpadding=0><tr><td align=center "
             "style=\"border-bottom: 1px solid; font-size: small\">%1</td></tr><tr><td "
             "align=center style=\"font-size: small\">%2</td></tr></table>")
      .arg(top.toHtmlEscaped(), bottom.toHtmlEscaped());
}

// The delay between a trigger and the office question, and between retries while the window is
// unexposed or a run holds it.
constexpr std::chrono::milliseconds kAfterFirstPaint{30};

template <typename W>
W* as(const TForm1& window, MainControl id) {
  // A static_cast: the caller must name the type the widget was built as. An id that was never
  // registered gives null.
  return static_cast<W*>(window.widget(id));
}

// Buttons stacked together get one width: that of the longest initial
// caption, with room on either side, so no caption touches its border.
void sameRoomyWidth(const TForm1& window, std::initializer_list<MainControl> ids) {
  int width = 0;
  for (MainControl id : ids) {
    // Measures the initial caption, not the current one, so later caption changes never change
    // these widths. A 60-pixel caption gives a minimum width of 84.
    const QString caption = qtText(std::string(options::initialCaption(id)));
    width = std::max(width, window.widget(id)->fontMetrics().horizontalAdvance(caption) + 24);
  }
  for (MainControl id : ids) window.widget(id)->setMinimumWidth(width);
}

// Tighter spacing than the style's default, so that the window with its
// frame fits a 1366 x 768 screen beside a panel.
void compactLayouts(QWidget* central) {
  for (QLayout* layout : central->findChildren<QLayout*>()) {
    // Spacing is capped at 4 pixels, and the margins at 8 on the sides and 4 above and below.
    layout->setSpacing(std::min(layout->spacing(), 4));
    const QMargins m = layout->contentsMargins();
    if (m.top() == 0 && m.bottom() == 0) continue;  // an indentation, not a frame
    layout->setContentsMargins(std::min(m.left(), 8), std::min(m.top(), 4), std::min(m.right(), 8),
                               std::min(m.bottom(), 4));
  }
}

}  // namespace

TForm1::TForm1(Services services, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services)) {
  // Unset makeDocument and connect services fall back to defaults. The document itself is made
  // only on the first showing.
  if (!services_.makeDocument)
    services_.makeDocument = [] { return std::make_unique<uoo::TOOCalc>(); };
  if (!services_.connect) services_.connect = launch::connectOffice;
  // The background check gets five callbacks: the ask itself, connecting on oc_; a way back onto
  // the window's thread; what an answer does; a hint repaint on each state change; and whether a
  // run holds the window. It is only asked from officeAnswers after oc_ is known to be set.
  presence_ = std::make_unique<launch::OfficePresence>(
      [this, connect = services_.connect] { return connect(*oc_); },
      [this](std::function<void()> call) {
        // Dropped unread if the window is gone by then.
        QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
      },
      [this](bool answered) {
        // Only a positive answer enables the button; a negative one leaves its state as it was.
        if (answered) model_->setEnabled(openOffice, true);
      },
      [this](launch::OfficeCheckState) { paintOfficeHint(); }, [this] { return running_; });
  // The model asks the office through officeAnswers, which may defer the question or answer false
  // now and enable the button later.
  model_ = std::make_unique<options::MainWindowModel>([this] { return officeAnswers(); });
  chartModel_ = std::make_unique<options::ChartDialogModel>(*model_);
  templateChooser_ = std::make_unique<TemplateChooser>(*this);
  slots_ = std::make_unique<options::TemplateSlots>(*model_, services_.folders.templates,
                                                    templateChooser_.get());
  // Made before buildWidgets, but widgets are bound only afterwards, in bindWidgets, once they all
  // exist.
  binder_ = std::make_unique<Binder>(*model_, this);
  buildWidgets();
  bindWidgets();
  // Keeps the button's tooltip in step with its enabled state. Resetting the returned handle ends
  // the watch, which the destructor does first.
  officeButtonWatch_ = model_->observe([this](MainControl id) {
    if (id == openOffice) paintOfficeHint();
  });
  // Parented to the window, but deleted in the destructor body while chartModel_, which it was
  // made with, still exists.
  chartDialog_ = new TForm3(*chartModel_, services_.dialogs, this);
}

TForm1::~TForm1() {
  // The worker may still be talking to the office through `OC`.
  officeButtonWatch_.reset();
  presence_.reset();
  // The views let go of the models before the models go.
  binder_.reset();
  // Left to Qt, the dialog would go as a child only in the base destructor, after the member
  // models are already destroyed.
  delete chartDialog_;
}

QWidget* TForm1::widget(MainControl id) const {
  // Null for an id never registered, so a lookup made before the matching build step finds
  // nothing.
  const auto found = widgets_.find(id);
  return found == widgets_.end() ? nullptr : found->second;
}

namespace {

// Makes the widgets of the window's controls, each named after its control
// and registered in the window's map.
class WidgetMaker {
 public:
  explicit WidgetMaker(std::map<MainControl, QWidget*>& widgets) : widgets_(widgets) {}
  template <typename W>
  W* operator()(MainControl id, W* w) {
    // Each widget's object name is its control's name, so findChild can locate it by that name.
    w->setObjectName(QString::fromLatin1(options::controlName(id).data(),
                                         qsizetype(options::controlName(id).size())));
    // A second widget made for the same id replaces the first in the map.
    widgets_[id] = w;
    return w;
  }
  QCheckBox* check(MainControl id) { return (*this)(id, new QCheckBox); }
  QRadioButton* radio(MainControl id) { return (*this)(id, new QRadioButton); }
  QLabel* label(MainControl id) { return (*this)(id, new QLabel); }
  QLineEdit* edit(MainControl id) { return (*this)(id, new QLineEdit); }
  QPushButton* button(MainControl id) { return (*this)(id, new QPushButton); }
  QGroupBox* group(MainControl id) { return (*this)(id, new QGroupBox); }

 private:
  std::map<MainControl, QWidget*>& widgets_;
};

}  // namespace

void TForm1::buildFileRow(QVBoxLayout* root) {
  WidgetMaker make(widgets_);
  auto check = [&](MainControl id) { return make.check(id); };
  auto edit = [&](MainControl id) { return make.edit(id); };
  // Files: source, output directory and what happens with the result.
  auto* sourceBox = new QGroupBox(QStringLiteral("Открыть файл:"));
  auto* sourceRow = new QHBoxLayout(sourceBox);
  sourceRow->addWidget(edit(sourceFile));
  // The small button after the edit is the source file's "..." browse button.
  sourceRow->addWidget(make(sourceBrowse, smallButton()));

  auto* outputBox = new QGroupBox(QStringLiteral("Директория сохранения:"));
  auto* outputGrid = new QGridLayout(outputBox);
  outputGrid->addWidget(edit(outputDirectory), 0, 0);
  outputGrid->addWidget(make(outputBrowse, smallButton()), 0, 1);
  auto* outputChecks = new QHBoxLayout;
  outputChecks->addWidget(check(openWhenDone));
  outputChecks->addWidget(check(pdfCopy));
  outputChecks->addStretch();
  outputGrid->addLayout(outputChecks, 1, 0, 1, 2);

  auto* titleBox = new QGroupBox(QStringLiteral("Заголовок протокола"));
  auto* titleGrid = new QGridLayout(titleBox);
  titleGrid->addWidget(edit(titleLine1), 0, 0);
  titleGrid->addWidget(edit(titleLine2), 1, 0);
  auto* clear = make(clearTitles, smallButton());
  // The clear button spans both title rows and sits centred between them.
  titleGrid->addWidget(clear, 0, 1, 2, 1, Qt::AlignVCenter);

  auto* files = new QGridLayout;
  files->addWidget(sourceBox, 0, 0);
  files->addWidget(outputBox, 1, 0);
  // The title box spans both rows on the right; spare width goes 3 to 2 between the two columns.
  files->addWidget(titleBox, 0, 1, 2, 1);
  files->setColumnStretch(0, 3);
  files->setColumnStretch(1, 2);
  root->addLayout(files);
}

void TForm1::buildLeftColumn(QHBoxLayout* body) {
  WidgetMaker make(widgets_);
  auto check = [&](MainControl id) { return make.check(id); };
  auto label = [&](MainControl id) { return make.label(id); };
  // Left column: setup block and excursions.
  auto* setupBox = new QGroupBox;
  auto* setupGrid = new QGridLayout(setupBox);
  setupGrid->addWidget(check(showSetup), 0, 0, 1, 2);
  auto* parts = new QVBoxLayout;
  parts->addWidget(check(showLabel));
  parts->addWidget(check(showStatus));
  parts->addWidget(check(showProtocolSettings));
  setupGrid->addWidget(indented(parts), 1, 0);
  // The mission label is free text of a line or more: the list takes the
  // box's whole width and the column's spare height, so lines show whole.
  auto* labels = make(labelList, new QListWidget);
  // At least four text lines tall.
  labels->setMinimumHeight(labels->fontMetrics().height() * 4);
  auto* labelColumn = new QVBoxLayout;
  labelColumn->addWidget(labels);
  setupGrid->addWidget(indented(labelColumn), 2, 0);
  // Row 2 takes the grid's spare height, and setupBox, with stretch 1 in the left column, takes
  // the column's, so the list is what grows.
  setupGrid->setRowStretch(2, 1);

  auto* excursionBox = new QGroupBox;
  auto* excursionGrid = new QVBoxLayout(excursionBox);
  excursionGrid->addWidget(check(showExcursions));
  auto* bounds = new QVBoxLayout;
  bounds->addWidget(check(excursionsUpper));
  bounds->addWidget(check(excursionsLower));
  auto* minExcursion = new QHBoxLayout;
  minExcursion->addWidget(label(minExcursionLabel));
  minExcursion->addWidget(make(minExcursionMinutes, numberBox(5)));
  minExcursion->addWidget(label(minExcursionUnit));
  minExcursion->addStretch();
  bounds->addLayout(minExcursion);
  excursionGrid->addWidget(indented(bounds));
  excursionGrid->addStretch();

  auto* left = new QVBoxLayout;
  left->addWidget(setupBox, 1);
  left->addWidget(excursionBox);
  // The left column gets 2 parts of spare width against the right column's 3.
  body->addLayout(left, 2);
}

QGroupBox* TForm1::buildHistogramBox() {
  WidgetMaker make(widgets_);
  auto check = [&](MainControl id) { return make.check(id); };
  auto radio = [&](MainControl id) { return make.radio(id); };
  auto label = [&](MainControl id) { return make.label(id); };
  auto group = [&](MainControl id) { return make.group(id); };
  // Histogram.
  auto* histogramBox = new QGroupBox;
  auto* histogramGrid = new QVBoxLayout(histogramBox);
  histogramGrid->addWidget(check(showHistogram));
  auto* minBin = new QHBoxLayout;
  minBin->addWidget(label(minBinLabel));
  minBin->addWidget(make(minBinMinutes, numberBox(5)));
  minBin->addWidget(label(minBinUnit));
  minBin->addStretch();
  auto* histogramDetails = new QVBoxLayout;
  histogramDetails->addLayout(minBin);
  auto* choices = new QHBoxLayout;
  auto* kind = group(chartKindGroup);
  auto* kindColumn = new QVBoxLayout(kind);
  kindColumn->addWidget(radio(chartBar));
  kindColumn->addWidget(radio(chartPie));
  kindColumn->addStretch();
  auto* values = group(valuesGroup);
  auto* valuesColumn = new QVBoxLayout(values);
  valuesColumn->addWidget(radio(valuesTime));
  valuesColumn->addWidget(radio(valuesShare));
  valuesColumn->addStretch();
  auto* range = group(rangeGroup);
  auto* rangeGrid = new QGridLayout(range);
  // Both range radios span the five columns of the from/to row below them; the empty column 5
  // takes all the slack.
  rangeGrid->addWidget(radio(rangeFull), 0, 0, 1, 5);
  rangeGrid->addWidget(radio(rangePartial), 1, 0, 1, 5);
  rangeGrid->addWidget(label(rangeFromLabel), 2, 0);
  rangeGrid->addWidget(make(rangeFrom, numberBox(4)), 2, 1);
  rangeGrid->addWidget(label(rangeToLabel), 2, 2);
  rangeGrid->addWidget(make(rangeTo, numberBox(4)), 2, 3);
  rangeGrid->addWidget(label(rangeUnit), 2, 4);
  rangeGrid->setColumnStretch(5, 1);
  choices->addWidget(kind);
  choices->addWidget(values);
  // Only the range group stretches sideways; the kind and values groups keep their natural width.
  choices->addWidget(range, 1);
  histogramDetails->addLayout(choices);
  histogramGrid->addWidget(indented(histogramDetails));

  return histogramBox;
}

QGroupBox* TForm1::buildGraphBox() {
  WidgetMaker make(widgets_);
  auto check = [&](MainControl id) { return make.check(id); };
  auto label = [&](MainControl id) { return make.label(id); };
  auto button = [&](MainControl id) { return make.button(id); };
  auto group = [&](MainControl id) { return make.group(id); };
  // Temperature graph.
  auto* graphBox = new QGroupBox;
  auto* graphColumn = new QVBoxLayout(graphBox);
  graphColumn->addWidget(check(showGraph));
  auto* graphGrid = new QGridLayout;
  auto* step = new QHBoxLayout;
  step->addWidget(label(sampleStepLabel));
  step->addWidget(make(sampleStep, numberBox(5)));
  step->addSpacing(16);
  step->addWidget(check(compress));
  step->addStretch();
  graphGrid->addLayout(step, 0, 0, 1, 2);
  graphGrid->addWidget(label(coefficientLabel), 1, 0, 1, 2);
  auto* coefficients = new QHBoxLayout;
  coefficients->addWidget(label(coefALabel));
  coefficients->addWidget(make(coefA, numberBox(8)));
  coefficients->addSpacing(12);
  coefficients->addWidget(label(coefBLabel));
  coefficients->addWidget(make(coefB, numberBox(8)));
  coefficients->addStretch();
  graphGrid->addLayout(coefficients, 2, 0, 1, 2);
  auto* mkt = new QHBoxLayout;
  mkt->addWidget(check(showMkt));
  mkt->addWidget(make(activationEnergy, numberBox(9)));
  auto* unit = label(activationEnergyUnit);
  // Rich text, so the table that fractionText builds renders as a fraction instead of showing its
  // tags.
  unit->setTextFormat(Qt::RichText);
  mkt->addWidget(unit);
  mkt->addStretch();
  graphGrid->addLayout(mkt, 3, 0, 1, 2);

  auto* window = group(windowGroup);
  auto* windowGrid = new QGridLayout(window);
  // Row 0 is the start and row 1 the end; each is a date list, an hour list and a minute list,
  // with "с" or "по" before it.
  const std::array<std::array<MainControl, 3>, 2> rows = {
      {{windowStartDate, windowStartHour, windowStartMinute},
       {windowEndDate, windowEndHour, windowEndMinute}}};
  const std::array<QString, 2> rowNames = {QStringLiteral("с"), QStringLiteral("по")};
  for (int r = 0; r < 2; ++r) {
    windowGrid->addWidget(new QLabel(rowNames[r]), r, 0);
    windowGrid->addWidget(make(rows[r][0], editableList(10)), r, 1);
    windowGrid->addWidget(make(rows[r][1], editableList(2)), r, 2);
    windowGrid->addWidget(new QLabel(QStringLiteral(":")), r, 3);
    windowGrid->addWidget(make(rows[r][2], editableList(2)), r, 4);
  }
  windowGrid->setColumnStretch(5, 1);
  graphGrid->addWidget(window, 4, 0);
  auto* graphButtons = new QVBoxLayout;
  for (MainControl id : {fullRange, chartSettings}) graphButtons->addWidget(button(id));
  // Called only after both buttons exist, because widget() gives null for an id not yet
  // registered.
  sameRoomyWidth(*this, {fullRange, chartSettings});
  graphButtons->addStretch();
  graphGrid->addLayout(graphButtons, 4, 1);
  graphColumn->addWidget(indented(graphGrid));

  return graphBox;
}

void TForm1::buildBottomRow(QVBoxLayout* root) {
  WidgetMaker make(widgets_);
  auto button = [&](MainControl id) { return make.button(id); };
  // Templates, progress and the report buttons.
  auto* templates = new QGroupBox;
  auto* templateGrid = new QGridLayout(templates);
  templateGrid->addWidget(new QLabel(QStringLiteral("Загрузить шаблон:")), 0, 0);
  templateGrid->addWidget(new QLabel(QStringLiteral("Сохранить шаблон:")), 1, 0);
  // Slots 1 to 5 sit in columns 1 to 5, and column 6 holds the load and save buttons that go
  // through a file.
  for (int slot = 1; slot <= 5; ++slot) {
    templateGrid->addWidget(make(options::loadTemplateButton(slot), smallButton()), 0, slot);
    templateGrid->addWidget(make(options::saveTemplateButton(slot), smallButton()), 1, slot);
  }
  templateGrid->addWidget(make(loadTemplateFile, smallButton()), 0, 6);
  templateGrid->addWidget(make(saveTemplateFile, smallButton()), 1, 6);

  auto* gauges = new QVBoxLayout;
  gauges->addWidget(make(stageGauge, new QProgressBar));
  gauges->addWidget(make(stepGauge, new QProgressBar));

  auto* actions = new QHBoxLayout;
  for (MainControl id : {about, openOffice, microsoftOffice, exit}) actions->addWidget(button(id));
  // Each action button is sized alone, so each gets its own width fitted to its own caption.
  for (MainControl id : {about, openOffice, microsoftOffice, exit}) sameRoomyWidth(*this, {id});

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(templates);
  bottom->addLayout(gauges, 1);
  bottom->addLayout(actions);
  root->addLayout(bottom);
}

void TForm1::buildStatusLine() {
  // The status line says what the last run or batch wrote. One line: a long
  // list of files is cut at the window's edge, the tooltip holds all of it.
  runWord_ = new QLabel;
  runWord_->setObjectName(QStringLiteral("runWord"));
  runWord_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // An Ignored horizontal policy lets a long text be cut at the edge instead of widening the
  // window.
  runWord_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  statusBar()->addWidget(runWord_, 1);
  statusBar()->setSizeGripEnabled(false);
}

void TForm1::buildWidgets() {
  auto* central = new QWidget(this);
  setCentralWidget(central);
  auto* root = new QVBoxLayout(central);
  buildFileRow(root);
  // Two independent columns: the left one gives its spare height to the
  // label list instead of leaving the excursion box half empty.
  auto* body = new QHBoxLayout;
  buildLeftColumn(body);
  auto* right = new QVBoxLayout;
  right->addWidget(buildHistogramBox());
  right->addWidget(buildGraphBox(), 1);
  body->addLayout(right, 3);
  root->addLayout(body, 1);
  buildBottomRow(root);
  // Runs after every layout exists, since it walks all the layouts under `central`.
  compactLayouts(central);
  buildStatusLine();
}

void TForm1::bindWidgets() {
  auto& b = *binder_;
  auto& m = *model_;
  auto button = [&](MainControl id, std::function<void()> action) {
    // Each button is fetched as QAbstractButton, which fits both the captioned buttons and the
    // small ones.
    b.button(id, as<QAbstractButton>(*this, id), std::move(action));
  };

  // The window's title follows the caption of the model's window control.
  b.paintWith(MainControl::window,
              [this](const options::ControlState& s) { setWindowTitle(qtText(s.caption)); });
  for (MainControl id :
       {sourceFile, outputDirectory, titleLine1, titleLine2, minExcursionMinutes, minBinMinutes,
        rangeFrom, rangeTo, sampleStep, coefA, coefB, activationEnergy})
    b.lineEdit(id, as<QLineEdit>(*this, id));
  for (MainControl id :
       {openWhenDone, pdfCopy, showSetup, showLabel, showStatus, showProtocolSettings,
        showExcursions, excursionsUpper, excursionsLower, showHistogram, chartBar, chartPie,
        valuesTime, valuesShare, rangeFull, rangePartial, showGraph, compress, showMkt})
    b.checkBox(id, as<QAbstractButton>(*this, id));
  for (MainControl id :
       {minExcursionLabel, minExcursionUnit, minBinLabel, minBinUnit, rangeFromLabel, rangeToLabel,
        rangeUnit, sampleStepLabel, coefficientLabel, coefALabel, coefBLabel})
    b.label(id, as<QLabel>(*this, id));
  auto* unit = as<QLabel>(*this, activationEnergyUnit);
  // The unit label is painted by hand: its caption becomes a two-row fraction, and paintPresence
  // is then applied to it as to other controls.
  b.paintWith(activationEnergyUnit, [unit](const options::ControlState& s) {
    unit->setText(fractionText(qtText(s.caption)));
    paintPresence(unit, s);
  });
  for (MainControl id : {chartKindGroup, valuesGroup, rangeGroup, windowGroup})
    b.group(id, as<QGroupBox>(*this, id));
  for (MainControl id : {windowStartDate, windowStartHour, windowStartMinute, windowEndDate,
                         windowEndHour, windowEndMinute})
    b.comboBox(id, as<QComboBox>(*this, id));
  b.list(labelList, as<QListWidget>(*this, labelList));
  b.gauge(stageGauge, as<QProgressBar>(*this, stageGauge));
  b.gauge(stepGauge, as<QProgressBar>(*this, stepGauge));

  button(sourceBrowse, [this] { openExportFiles(); });
  button(outputBrowse, [this] { chooseOutputDirectory(); });
  button(clearTitles, [&m] { m.clearTitles(); });
  button(fullRange, [&m] { m.showFullRange(); });
  button(chartSettings, [this] { chartDialog_->execute(); });
  button(about, [this] { showAbout(); });
  // Run hooks may be unset, and then pressing the button does nothing.
  button(openOffice, [this] {
    if (runs_.openOffice) runs_.openOffice();
  });
  button(microsoftOffice, [this] {
    if (runs_.microsoftOffice) runs_.microsoftOffice();
  });
  button(exit, [this] { exitSaving(); });
  // Ctrl+Q, which quits a program on Linux desktops, is "Выход" here.
  as<QAbstractButton>(*this, exit)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  for (int slot = 1; slot <= 5; ++slot) {
    const std::string bn = std::to_string(slot);
    // Each slot's number goes as text, copied into both lambdas. The file buttons use "6", and
    // exitSaving uses "0".
    button(options::loadTemplateButton(slot), [this, bn] { slots_->Gen2(bn); });
    button(options::saveTemplateButton(slot), [this, bn] { slots_->Gen(bn); });
  }
  button(loadTemplateFile, [this] { slots_->Gen2("6"); });
  button(saveTemplateFile, [this] { slots_->Gen("6"); });
}

void TForm1::setRunWord(const QString& text) {
  runWord_->setText(text);
  // The tooltip holds the full text, which the label may cut at the window's edge.
  runWord_->setToolTip(text);
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Only the first showing centres the window and starts up; later show events do nothing more.
  if (shownOnce_) return;
  shownOnce_ = true;
  centreOnScreen();
  // A failure while making the document or starting up is reported, and the window stays open.
  runReported(this, [this] {
    oc_ = services_.makeDocument();
    startUp();
  });
}

void TForm1::startUp() {
  // The export that slot 0 reloads must not hold up the first showing: the
  // office is asked once the window has been painted.
  startingUp_ = true;
  try {
    options::startUp(*model_, *slots_, services_.folders.output);
    // One export loads over slot 0's as the open dialog's would; several go
    // to batch work once the window is up, not from inside its first showing.
    const QStringList& given = services_.exportsAtStart;
    // Exactly one file is opened at once; more than one goes to the batch hook from a zero timer,
    // after the first showing returns.
    if (given.size() == 1) openExports(given);
    if (given.size() > 1)
      QTimer::singleShot(0, this, [this] {
        runReported(this, [this] { openExports(services_.exportsAtStart); });
      });
  } catch (...) {
    // The flag is cleared on a throw too, so later office questions are not deferred forever; the
    // error itself goes on to runReported.
    startingUp_ = false;
    throw;
  }
  startingUp_ = false;
  // Not left to the first paint alone: a window whose children cover it all
  // may never get a paint event of its own.
  if (officeCheckPending_) {
    officeCheckPending_ = false;
    // Cleared before the timer is set, so whichever of this and paintEvent comes first schedules
    // the single question.
    QTimer::singleShot(kAfterFirstPaint, this, [this] { askOfficeOnceExposed(); });
  }
}

void TForm1::paintEvent(QPaintEvent* event) {
  QMainWindow::paintEvent(event);
  // After the first question is scheduled, the flag stays false, so later paints cost only this
  // check.
  if (!officeCheckPending_) return;
  officeCheckPending_ = false;
  QTimer::singleShot(kAfterFirstPaint, this, [this] { askOfficeOnceExposed(); });
}

void TForm1::askOfficeOnceExposed() {
  // The office may take seconds to start: the window is on the screen first.
  // A run uses the office itself and asks it again when it ends.
  if ((windowHandle() && !windowHandle()->isExposed()) || running_) {
    // Retries every 30 ms until the window is exposed and no run holds it.
    QTimer::singleShot(kAfterFirstPaint, this, [this] { askOfficeOnceExposed(); });
    return;
  }
  // checkOffice reaches officeAnswers through the model's callback, now with startingUp_ false.
  runReported(this, [this] { model_->checkOffice(); });
}

bool TForm1::officeAnswers() {
  // Answers false while deferring; the button's state is settled by the later question.
  if (startingUp_) {
    officeCheckPending_ = true;
    return false;
  }
  // No document before the first showing means no answer.
  if (!oc_) return false;
  if (services_.askOfficeInBackground) {
    // Background path: the answer comes later through the check's callbacks, which enable the
    // button on a yes.
    presence_->ask();
    return false;  // "Open Office" is enabled when the answer comes
  }
  // Synchronous path: connects on this thread with the wait cursor up until it returns.
  const WaitCursor wait;
  return services_.connect(*oc_);
}

void TForm1::paintOfficeHint() {
  QWidget* button = widget(openOffice);
  if (!button || !presence_) return;
  const QString hint =
      qtText(launch::openOfficeHint(model_->control(openOffice).enabled, presence_->state()));
  const QString shown = button->toolTip();
  // An unchanged hint leaves the tooltip, and any tooltip already on screen, untouched.
  if (shown == hint) return;
  button->setToolTip(hint);
  // A tooltip on the screen keeps its text until it times out: the button's
  // changes with the button, or goes.
  if (QToolTip::isVisible() && !shown.isEmpty() && QToolTip::text() == shown) {
    if (hint.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(QCursor::pos(), hint, button);
  }
}

bool TForm1::connectOffice() {
  // Until the check under way is read, only its worker touches `OC`.
  presence_->collect();
  if (!oc_) return false;
  const WaitCursor wait;
  return services_.connect(*oc_);
}

void TForm1::closeEvent(QCloseEvent* event) {
  // A close is refused during a run whatever asked for it, a close() called in code included.
  if (running_) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

void TForm1::openExportFiles() {
  const QStringList files =
      services_.dialogs.openExports(this, qtText(model_->control(sourceFile).text));
  openExports(files);
}

void TForm1::openExports(const QStringList& files) {
  // A cancelled dialog gives an empty list, and nothing happens. One file loads through the model;
  // several go to the batch hook, if one is set.
  if (files.isEmpty()) return;
  if (files.size() == 1) {
    model_->PuskFile(localPath(files.constFirst()));
    return;
  }
  if (runs_.batch) runs_.batch(files);
}

void TForm1::chooseOutputDirectory() {
  const auto chosen = services_.dialogs.chooseDirectory(
      this, qtText(options::withTrailingSeparator(services_.folders.output)));
  // Cancelling leaves the edit as it was; a chosen folder is stored through the model, which
  // updates the edit.
  if (chosen) model_->setText(outputDirectory, modelText(*chosen));
}

void TForm1::showAbout() {
  // Each press makes a new box parented to the window; boxes already open stay where they are.
  auto* box = new TForm2(this);
  // A box opened while another is up sits below and right of it, so the
  // two never hide each other exactly.
  if (lastAbout_ && lastAbout_->isVisible()) {
    // Sized first, so the box is placed with its final size, 32 pixels right of and below the last
    // box.
    box->adjustSize();
    box->move(lastAbout_->pos() + QPoint(32, 32));
  }
  lastAbout_ = box;
  box->show();
}

void TForm1::exitSaving() {
  // Gen runs with "0" before close(), so it runs even when a run then refuses the close.
  slots_->Gen("0");
  close();
}

void TForm1::centreOnScreen() {
  // Falls back to the primary screen when the window has none yet; with no screen at all, the
  // window stays where it is.
  const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!shown) return;
  // Frame geometry includes the window manager's frame, so the whole framed window is centred on
  // the available area.
  QRect frame = frameGeometry();
  frame.moveCenter(shown->availableGeometry().center());
  move(frame.topLeft());
}

}  // namespace korvald::ui
