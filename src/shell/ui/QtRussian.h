// Qt's own dialogs (file chooser, colour dialog, message box buttons) in
// Russian, as the rest of the window: Qt's translations as installed, the
// Russian locale for dates and numbers they show, and the few texts that
// translation lacks.
#pragma once

class QCoreApplication;

namespace korvald::ui {

// Installs the translators into the application; they live as long as it.
// Returns false when Qt's translation is not installed (the dialogs then keep
// their English, apart from the texts the program adds itself).
bool installRussianQtTexts(QCoreApplication& application);

}  // namespace korvald::ui
