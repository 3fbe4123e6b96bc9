#include <com/sun/star/util/XCloseable.hpp>

#include "uOpenOffice/TOpenOffice.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

void TOpenOffice::CloseDocumentKeepOffice() {
  Call([&] {
    As<css::util::XCloseable>(FDocument)->close(true);
    ClearReferences();
  });
}

}  // namespace uoo
