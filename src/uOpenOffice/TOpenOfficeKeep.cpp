#include <com/sun/star/util/XCloseable.hpp>

#include "uOpenOffice/TOpenOffice.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

void TOpenOffice::CloseDocumentKeepOffice() {
  Call([&] { CloseLettingGoFirst(); });
}

// Our references go before the close, while the document still holds what
// they point at: the office then tears the document's parts down inside the
// close request rather than on the thread where it handles our releases, where
// a chart part torn down while a later request runs can deadlock it. A close
// that fails keeps the document for another try.
void TOpenOffice::CloseLettingGoFirst() {
  const OfficeRef document = FDocument;
  auto closeable = As<css::util::XCloseable>(document);
  ClearReferences();
  try {
    closeable->close(true);
  } catch (...) {
    FDocument = document;
    throw;
  }
}

}  // namespace uoo
