/*
 * Re-words two display columns of a file-system list for a Russian reader and passes every other
 * request through unchanged. data() first checks that the source really is a file-system model. It
 * then formats the size of files and the modification time with a Russian locale built on each
 * call.
 */
#include "shell/ui/FileListDates.h"

#include <QFileSystemModel>
#include <QLocale>

namespace korvald::ui {

namespace {

// The columns of Qt's file list.
constexpr int kSizeColumn = 1;
constexpr int kModifiedColumn = 3;

// Under 1024 bytes the whole number is shown with "байт". Otherwise it divides by 1024 once per
// unit until the value drops below 1024, e.g. 60293 bytes gives 58.879…, shown as "58,88 КБ".
// Anything still 1024 ГБ or more is shown in ТБ.
QString russianSize(qint64 bytes) {
  const QLocale russian(QLocale::Russian, QLocale::Russia);
  if (bytes < 1024) return russian.toString(bytes) + QStringLiteral(" байт");
  double size = static_cast<double>(bytes);
  for (const char* unit : {"КБ", "МБ", "ГБ"}) {
    size /= 1024;
    if (size < 1024) return russian.toString(size, 'f', 2) + ' ' + QString::fromUtf8(unit);
  }
  return russian.toString(size / 1024, 'f', 2) + QStringLiteral(" ТБ");
}

}  // namespace

QVariant FileListDates::data(const QModelIndex& index, int role) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (!files || role != Qt::DisplayRole) return QIdentityProxyModel::data(index, role);
  // Folders fall through to the next check and end up with Qt's own text for this column.
  if (index.column() == kSizeColumn && !files->isDir(mapToSource(index)))
    return russianSize(files->size(mapToSource(index)));
  if (index.column() != kModifiedColumn) return QIdentityProxyModel::data(index, role);
  const QDateTime modified = files->lastModified(mapToSource(index));
  // An invalid time keeps Qt's text rather than an empty string from the locale.
  if (!modified.isValid()) return QIdentityProxyModel::data(index, role);
  return QLocale(QLocale::Russian, QLocale::Russia).toString(modified, QLocale::ShortFormat);
}

}  // namespace korvald::ui
