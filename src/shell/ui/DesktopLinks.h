// Opening web and mail links with the desktop's own programs.
#pragma once

#include <QUrl>
#include <functional>

namespace korvald::ui {

// Opens a URL with the user's browser or mail program. The result is not
// examined: a link that nothing can open does nothing visible.
void openLink(const QUrl& url);

// Tests replace the desktop so that no browser starts; returns the old opener.
using LinkOpener = std::function<void(const QUrl&)>;
LinkOpener setLinkOpener(LinkOpener opener);

}  // namespace korvald::ui
