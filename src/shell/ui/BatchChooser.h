// The batch chooser, TForm4: asks which generator a batch of files runs.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QPushButton;

namespace korvald::ui {

class TForm4 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm4(QWidget* parent = nullptr);

  // Empties the answer, shows the dialog modally and returns the answer:
  // "open", "Excel", or empty when it was closed another way.
  std::string ask();
  // The same, telling how many files were chosen.
  std::string ask(int fileCount);
  const std::string& batchMode() const { return batchMode_; }

  QPushButton* openOfficeButton() const { return openOffice_; }
  QPushButton* microsoftOfficeButton() const { return microsoftOffice_; }
  QPushButton* cancelButton() const { return cancel_; }
  QLabel* countLabel() const { return count_; }

 private:
  std::string batchMode_;
  QPushButton* openOffice_;
  QPushButton* microsoftOffice_;
  QPushButton* cancel_;
  QLabel* count_;
};

}  // namespace korvald::ui
