/*
 * A modal dialog that asks which generator a batch of several files runs. The constructor builds
 * the message, a file-count label and three buttons. The two generator buttons store
 * launch::kBatchOpenOffice or launch::kBatchExcel in batchMode_ and accept, while cancel rejects.
 * ask clears the answer first, so a dialog closed any other way returns an empty string. ask(int)
 * fills the count label and then calls ask().
 */
#include "shell/ui/BatchChooser.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/launch/BatchWork.h"
#include "shell/ui/Dialogs.h"

namespace korvald::ui {

TForm4::TForm4(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Korvald"));
  setModal(true);
  auto* column = new QVBoxLayout(this);
  auto* text = new QLabel(QStringLiteral(
      "Вы выбрали более одного файла для обработки, и это переводит программу в режим "
      "автоматической работы. Пожалуйста, выберите режим работы."));
  text->setWordWrap(true);
  // Keeps the wrapped text at least about 48 average characters wide, so it cannot shrink into a
  // narrow column.
  text->setMinimumWidth(text->fontMetrics().averageCharWidth() * 48);
  column->addWidget(text);
  count_ = new QLabel;
  count_->setObjectName(QStringLiteral("fileCount"));
  column->addWidget(count_);
  auto* buttons = new QHBoxLayout;
  openOffice_ = new QPushButton(QStringLiteral("Open Office"));
  microsoftOffice_ = new QPushButton(QStringLiteral("Microsoft Office"));
  // Neither answer is the default: Enter must not choose for the user.
  for (QPushButton* button : {openOffice_, microsoftOffice_}) {
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  cancel_ = new QPushButton(QStringLiteral("Отмена"));
  cancel_->setAutoDefault(false);
  buttons->addStretch();
  buttons->addWidget(cancel_);
  column->addLayout(buttons);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(openOffice_, &QPushButton::clicked, this, [this] {
    batchMode_ = launch::kBatchOpenOffice;
    accept();
  });
  connect(microsoftOffice_, &QPushButton::clicked, this, [this] {
    batchMode_ = launch::kBatchExcel;
    accept();
  });
}

std::string TForm4::ask() {
  // Cleared before each showing, because otherwise a cancelled second ask would return the
  // previous answer.
  batchMode_.clear();
  placeOverParent(*this);
  exec();
  return batchMode_;
}

std::string TForm4::ask(int fileCount) {
  count_->setText(QStringLiteral("Выбрано файлов: %1.").arg(fileCount));
  return ask();
}

}  // namespace korvald::ui
