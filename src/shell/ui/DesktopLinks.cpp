/*
 * Sends openLink through a replaceable opener held in a function-local static, which defaults to
 * QDesktopServices::openUrl; setLinkOpener swaps it and returns the previous opener.
 */
#include "shell/ui/DesktopLinks.h"

#include <QDesktopServices>

namespace korvald::ui {

namespace {
LinkOpener& currentOpener() {
  static LinkOpener opener = [](const QUrl& url) { QDesktopServices::openUrl(url); };
  return opener;
}
}  // namespace

void openLink(const QUrl& url) { currentOpener()(url); }

LinkOpener setLinkOpener(LinkOpener opener) {
  LinkOpener old = std::move(currentOpener());
  currentOpener() = std::move(opener);
  return old;
}

}  // namespace korvald::ui
