// The date and size columns of the file dialogs' list in Russian. Qt's file
// list formats them with the system locale (English months and "bytes" on
// most machines),
// and changing the process's locale would reach the office and the other
// programs it starts; the dialog's own view of the list is re-dated instead.
#pragma once

#include <QIdentityProxyModel>

namespace korvald::ui {

class FileListDates : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  // "03.12.2024 14:05" in the modified column, "58,88 КБ" in the size column
  // of a file; everything else as Qt has it.
  QVariant data(const QModelIndex& index, int role) const override;
};

}  // namespace korvald::ui
