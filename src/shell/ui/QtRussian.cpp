#include "shell/ui/QtRussian.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstring>
#include <memory>

namespace korvald::ui {

namespace {

// Texts of the file chooser that Qt's Russian translation does not cover:
// the kind column of its file list.
class MissingQtTexts : public QTranslator {
 public:
  using QTranslator::QTranslator;

  QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                    int /*n*/) const override {
    if (!context || !sourceText || std::strcmp(context, "QAbstractFileIconProvider") != 0)
      return {};
    struct Text {
      const char* english;
      const char* russian;
    };
    static constexpr Text kTexts[] = {
        {"Folder", "Папка"},    {"File Folder", "Папка"}, {"Drive", "Диск"},
        {"Alias", "Ссылка"},    {"Shortcut", "Ярлык"},    {"Unknown", "Неизвестно"},
        {"%1 File", "Файл %1"}, {"File", "Файл"},
    };
    for (const Text& text : kTexts)
      if (std::strcmp(sourceText, text.english) == 0) return QString::fromUtf8(text.russian);
    return {};
  }

  bool isEmpty() const override { return false; }
};

}  // namespace

bool installRussianQtTexts(QCoreApplication& application) {
  // Month names, weekdays and number forms of Qt's dialogs ("дек.", not "Dec").
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  auto* missing = new MissingQtTexts(&application);
  QCoreApplication::installTranslator(missing);
  auto qtTexts = std::make_unique<QTranslator>();
  if (!qtTexts->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  // Installed last, asked first: Qt's own translation wins where it has a text.
  qtTexts->setParent(&application);
  QCoreApplication::installTranslator(qtTexts.release());
  return true;
}

}  // namespace korvald::ui
