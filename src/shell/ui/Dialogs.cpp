#include "shell/ui/Dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QSplitter>
#include <QTreeView>
#include <algorithm>

#include "options/ProgramFolders.h"
#include "shell/ui/FileListDates.h"

namespace korvald::ui {

namespace {

std::optional<QString> firstChosen(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

std::optional<std::filesystem::path> askTemplate(QWidget* parent, bool saving) {
  QFileDialog dialog(parent);
  setUpTemplateDialog(dialog, saving);
  const auto chosen = firstChosen(dialog);
  if (!chosen) return std::nullopt;
  return std::filesystem::path(chosen->toStdString());
}

// Qt's own dialog (the same on every desktop, and one the program can
// reach into), its file list dated in Russian.
void useOwnDialog(QFileDialog& dialog) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setProxyModel(new FileListDates(&dialog));
}

// Room for the file list's columns and for the places on the left
// ("Компьютер" whole, not cut), at any font.
void giveRoom(QFileDialog& dialog) {
  const QFontMetrics metrics = dialog.fontMetrics();
  const int side = metrics.horizontalAdvance(QStringLiteral("Компьютер")) + 64;
  dialog.resize(std::max(dialog.width(), metrics.averageCharWidth() * 140),
                std::max(dialog.height(), metrics.height() * 30));
  if (auto* places = dialog.findChild<QWidget*>(QStringLiteral("sidebar")))
    places->setMinimumWidth(side);
  if (auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter")))
    splitter->setSizes({side, dialog.width() - side});
  // Size, kind and date whole ("15.12.2026 05:42", not "15.12.2…6 05:42");
  // the name takes the rest.
  if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* columns = list->header();
    columns->setStretchLastSection(false);
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(0, QHeaderView::Stretch);
  }
}

}  // namespace

void placeOverParent(QWidget& dialog) {
  const QWidget* parent = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
  if (!parent || !parent->isVisible()) return;
  dialog.adjustSize();
  QRect frame = dialog.frameGeometry();
  if (frame == dialog.geometry()) {
    // Never shown yet, so no frame known: the parent's frame is the best guess.
    const QRect outer = parent->frameGeometry();
    const QRect inner = parent->geometry();
    frame.adjust(outer.left() - inner.left(), outer.top() - inner.top(),
                 outer.right() - inner.right(), outer.bottom() - inner.bottom());
  }
  frame.moveCenter(parent->frameGeometry().center());
  dialog.move(frame.topLeft());
}

void setUpExportOpenDialog(QFileDialog& dialog, const QString& initial) {
  useOwnDialog(dialog);
  dialog.setWindowTitle(QStringLiteral("Загрузить данные из файла"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  // "All" lists every file: "*.*" would hide names without a dot here.
  dialog.setNameFilters({QStringLiteral("Формат Korvald (*.txt)"), QStringLiteral("All (*)")});
  dialog.selectNameFilter(dialog.nameFilters().constFirst());
  const QFileInfo start(initial);
  if (!initial.isEmpty() && start.isDir()) {
    dialog.setDirectory(start.absoluteFilePath());
  } else if (!initial.isEmpty() && start.absoluteDir().exists()) {
    dialog.setDirectory(start.absolutePath());
    if (start.isFile()) dialog.selectFile(start.fileName());
  }
  giveRoom(dialog);
}

void setUpDirectoryDialog(QFileDialog& dialog, const QString& start) {
  useOwnDialog(dialog);
  dialog.setWindowTitle(QStringLiteral("Выбор директории"));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  dialog.setDirectory(start);
  giveRoom(dialog);
}

void setUpTemplateDialog(QFileDialog& dialog, bool saving) {
  useOwnDialog(dialog);
  dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilters({QStringLiteral("Korvald (*.ini)")});
  // Templates live in the program's folder: the dialog starts there, not
  // wherever a dialog was last used.
  dialog.setDirectory(QString::fromStdString(options::programFolders().templates.string()));
  // The name is taken as typed: the save adds ".ini" itself, always.
  dialog.setDefaultSuffix(QString());
  giveRoom(dialog);
}

Dialogs platformDialogs() {
  Dialogs dialogs;
  dialogs.openExports = [](QWidget* parent, const QString& initial) {
    QFileDialog dialog(parent);
    setUpExportOpenDialog(dialog, initial);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
  };
  dialogs.chooseDirectory = [](QWidget* parent, const QString& start) {
    QFileDialog dialog(parent);
    setUpDirectoryDialog(dialog, start);
    return firstChosen(dialog);
  };
  dialogs.templateSaveName = [](QWidget* parent) { return askTemplate(parent, true); };
  dialogs.templateOpenName = [](QWidget* parent) { return askTemplate(parent, false); };
  dialogs.chooseColor = [](QWidget* parent, const QColor& initial) -> std::optional<QColor> {
    const QColor chosen =
        QColorDialog::getColor(initial, parent, QString(), QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
  };
  return dialogs;
}

}  // namespace korvald::ui
