// "Настройка графика": the chart settings dialog, TForm3. Its widgets mirror
// the dialog model of options/; the dialog adds the colour dialog and the
// message boxes.
#pragma once

#include <QDialog>
#include <map>
#include <memory>

#include "options/ChartControl.h"
#include "shell/ui/Dialogs.h"

class QAbstractButton;
class QButtonGroup;
class QPushButton;

namespace korvald::options {
class ChartDialogModel;
}

namespace korvald::ui {

template <typename Model, typename Id>
class ControlBinder;

class TForm3 : public QDialog {
  Q_OBJECT
 public:
  TForm3(options::ChartDialogModel& model, const Dialogs& dialogs, QWidget* parent = nullptr);
  ~TForm3() override;

  // Shows the dialog with the current chart options and waits until it closes.
  int execute();
  // The same without waiting, for a window that is modal to the application.
  void present();

  QWidget* widget(options::ChartControl id) const;
  QAbstractButton* markerButton(int item) const;
  QAbstractButton* timeKindButton(int kind) const;
  QPushButton* noColorButton() const { return noColor_; }

  void done(int result) override;

 private:
  QPushButton* noColor_ = nullptr;
  using Binder = ControlBinder<options::ChartDialogModel, options::ChartControl>;

  void buildWidgets();
  void bindWidgets();
  void chooseColor();
  void confirm();

  options::ChartDialogModel& model_;
  const Dialogs& dialogs_;
  std::unique_ptr<Binder> binder_;
  std::map<options::ChartControl, QWidget*> widgets_;
  QButtonGroup* markers_ = nullptr;
  QButtonGroup* timeKinds_ = nullptr;
};

}  // namespace korvald::ui
