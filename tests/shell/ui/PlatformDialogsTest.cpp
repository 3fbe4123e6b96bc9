// Qt's own file dialogs, driven as a user would: the dialog is found once it
// is up, a name is typed into it and it is accepted.
#include <QAbstractProxyModel>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

#include "UiFixture.h"
#include "shell/ui/Dialogs.h"
#include "shell/ui/QtRussian.h"

namespace korvald::ui {
namespace {

using namespace testing;

// Answers the next file dialog with `name` (or cancels it when empty) and
// records what it showed.
struct DialogAnswer {
  QString title;
  QStringList filters;
  QString selectedFilter;
  QString directory;
  QFileDialog::FileMode mode{};

  void answerNext(const QString& name) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [this, poll, name] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      poll->stop();
      poll->deleteLater();
      title = dialog->windowTitle();
      filters = dialog->nameFilters();
      selectedFilter = dialog->selectedNameFilter();
      directory = dialog->directory().absolutePath();
      mode = dialog->fileMode();
      if (name.isEmpty()) {
        dialog->reject();
        return;
      }
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(name);
      QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    poll->start(20);
  }
};

TEST(PlatformDialogs, TheExportDialogOpensFilesFromTheFileBoxFolder) {
  TempFolder folder;
  const auto file = folder.path() / "logger.txt";
  std::filesystem::copy_file(kExport, file);
  DialogAnswer answer;
  answer.answerNext("logger.txt");
  const QStringList chosen = platformDialogs().openExports(
      nullptr, QString::fromStdString((folder.path() / "earlier.txt").string()));
  EXPECT_EQ(answer.title, "Загрузить данные из файла");
  EXPECT_EQ(answer.filters, (QStringList{"Формат Korvald (*.txt)", "All (*)"}));
  EXPECT_EQ(answer.selectedFilter, "Формат Korvald (*.txt)");
  EXPECT_EQ(answer.mode, QFileDialog::ExistingFiles);
  EXPECT_EQ(answer.directory.toStdString(), folder.path().string());
  EXPECT_EQ(chosen, QStringList{QString::fromStdString(file.string())});

  answer.answerNext({});
  EXPECT_TRUE(platformDialogs().openExports(nullptr, {}).isEmpty());
}

TEST(PlatformDialogs, TheTemplateSaveDialogTakesTheNameAsTyped) {
  TempFolder folder;
  DialogAnswer answer;
  answer.answerNext(QString::fromStdString((folder.path() / "report").string()));
  const auto name = platformDialogs().templateSaveName(nullptr);
  EXPECT_EQ(answer.filters, QStringList{"Korvald (*.ini)"});
  ASSERT_TRUE(name.has_value());
  EXPECT_EQ(*name, folder.path() / "report");
}

TEST(PlatformDialogs, TheFolderChooserIsTitledAndStartsWhereAsked) {
  TempFolder folder;
  std::filesystem::create_directories(folder.path() / "out");
  DialogAnswer answer;
  answer.answerNext(QString::fromStdString((folder.path() / "out").string()));
  const auto chosen =
      platformDialogs().chooseDirectory(nullptr, QString::fromStdString(folder.path().string()));
  EXPECT_EQ(answer.title, "Выбор директории");
  EXPECT_EQ(answer.directory.toStdString(), folder.path().string());
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->toStdString(), (folder.path() / "out").string());
}

}  // namespace
}  // namespace korvald::ui

namespace korvald::ui {
namespace {

// The file dialogs in Russian: Qt's translation, the Russian locale for the
// dates of the file list, and the kind column that translation lacks; and
// room enough that the places on the left show whole.
TEST(RussianDialogs, QtsOwnTextsAreRussianAndTheDialogsHaveRoom) {
  const QLocale before;
  ASSERT_TRUE(installRussianQtTexts(*QCoreApplication::instance()))
      << "Qt's Russian translation is installed by setup";
  EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"),
            QStringLiteral("Папка"));
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
  EXPECT_TRUE(QLocale().monthName(12, QLocale::ShortFormat).startsWith(QStringLiteral("дек")))
      << QLocale().monthName(12, QLocale::ShortFormat).toStdString();

  QFileDialog dialog;
  setUpExportOpenDialog(dialog, QString());
  const auto* places = dialog.findChild<QWidget*>(QStringLiteral("sidebar"));
  ASSERT_NE(places, nullptr);
  EXPECT_GE(places->minimumWidth(),
            dialog.fontMetrics().horizontalAdvance(QStringLiteral("Компьютер")));

  // The other tests see Qt as it was.
  for (auto* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  QLocale::setDefault(before);
}

// The list's dates and sizes read in Russian whatever the machine's locale, in every
// file dialog of the window; the other columns stay Qt's.
TEST(RussianDialogs, TheFileListDatesAndSizesItsFilesInRussian) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const auto make = [&](const QString& name) {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1500, 'x'));
    file.flush();
    EXPECT_TRUE(file.setFileTime(QDateTime(QDate(2024, 12, 3), QTime(14, 5)),
                                 QFileDevice::FileModificationTime));
    return path;
  };
  const QString anExport = make(QStringLiteral("export.txt"));
  const QString aTemplate = make(QStringLiteral("Шаблон.ini"));

  const std::vector<std::pair<QString, std::function<void(QFileDialog&)>>> dialogs = {
      {anExport, [&](QFileDialog& dialog) { setUpExportOpenDialog(dialog, folder.path()); }},
      {aTemplate,
       [&](QFileDialog& dialog) {
         setUpTemplateDialog(dialog, false);
         dialog.setDirectory(folder.path());
       }},
  };
  for (const auto& [path, setUp] : dialogs) {
    QFileDialog dialog;
    setUp(dialog);
    auto* list = dialog.proxyModel();
    ASSERT_NE(list, nullptr);
    auto* files = qobject_cast<QFileSystemModel*>(list->sourceModel());
    ASSERT_NE(files, nullptr);
    QModelIndex name;
    QString shown;
    QElapsedTimer waited;
    waited.start();
    // The list learns a file's details in the background.
    while (shown.isEmpty() && waited.elapsed() < 5000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      name = list->mapFromSource(files->index(path));
      shown = list->data(name.siblingAtColumn(3)).toString();
    }
    EXPECT_EQ(shown, QStringLiteral("03.12.2024 14:05")) << path.toStdString();
    EXPECT_EQ(list->data(name).toString(), QFileInfo(path).fileName());
    EXPECT_EQ(list->data(name.siblingAtColumn(1)).toString(), QStringLiteral("1,46 КБ"));
    // Shown whole: the column is as wide as the date.
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_GE(view->header()->sectionSize(3),
              view->fontMetrics().horizontalAdvance(QStringLiteral("03.12.2024 14:05")));
  }
}

}  // namespace
}  // namespace korvald::ui
