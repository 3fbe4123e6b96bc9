// The platform dialogs the windows ask questions with. Each is one function so
// that tests can answer in its place; platformDialogs() gives Qt's own
// (non-native) dialogs, which tests can also drive.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

namespace korvald::ui {

struct Dialogs {
  // Export files to open; empty when cancelled. `initial` is the file box's
  // text: a folder, or a file whose folder is shown with it selected.
  std::function<QStringList(QWidget* parent, const QString& initial)> openExports;
  // A folder, starting in `start`; nothing when cancelled.
  std::function<std::optional<QString>(QWidget* parent, const QString& start)> chooseDirectory;
  // Template file names for "..." of the template rows; nothing when cancelled.
  std::function<std::optional<std::filesystem::path>(QWidget* parent)> templateSaveName;
  std::function<std::optional<std::filesystem::path>(QWidget* parent)> templateOpenName;
  // A colour; nothing when cancelled.
  std::function<std::optional<QColor>(QWidget* parent, const QColor& initial)> chooseColor;
};

Dialogs platformDialogs();

// Centres a dialog over its parent's window before it is shown. Every showing
// computes the place afresh: a place kept from the last showing came back
// shifted by the window manager's frame each time.
void placeOverParent(QWidget& dialog);

// The set-up of the platform dialogs, shared by platformDialogs() and tests.
void setUpExportOpenDialog(QFileDialog& dialog, const QString& initial);
void setUpDirectoryDialog(QFileDialog& dialog, const QString& start);
void setUpTemplateDialog(QFileDialog& dialog, bool saving);

}  // namespace korvald::ui
