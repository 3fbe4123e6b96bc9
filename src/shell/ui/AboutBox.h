// "О программе": what the program is, its version and how to reach its makers.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace korvald::ui {

class TForm2 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm2(QWidget* parent = nullptr);

  QLabel* webLink() const { return webLink_; }
  QLabel* mailLink() const { return mailLink_; }
  QPushButton* okButton() const { return ok_; }

 private:
  QLabel* webLink_;
  QLabel* mailLink_;
  QPushButton* ok_;
};

}  // namespace korvald::ui
