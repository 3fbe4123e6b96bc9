#include "shell/ui/FileListDates.h"

#include <QFileSystemModel>
#include <QLocale>

namespace korvald::ui {

namespace {

// The column Qt's file list shows the time of the last change in.
constexpr int kModifiedColumn = 3;

}  // namespace

QVariant FileListDates::data(const QModelIndex& index, int role) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (!files || role != Qt::DisplayRole || index.column() != kModifiedColumn)
    return QIdentityProxyModel::data(index, role);
  const QDateTime modified = files->lastModified(mapToSource(index));
  if (!modified.isValid()) return QIdentityProxyModel::data(index, role);
  return QLocale(QLocale::Russian, QLocale::Russia).toString(modified, QLocale::ShortFormat);
}

}  // namespace korvald::ui
