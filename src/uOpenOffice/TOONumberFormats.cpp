/*
 * Finds or adds number formats by format string in the document's format table, which Formats
 * fetches once per document.
 */
#include "uOpenOffice/TOONumberFormats.h"

#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

// FFormatsOf remembers which document the cached table came from. Comparing pointers refetches
// once FDocument refers to a different object.
OfficeRef TOONumberFormats::Formats() {
  if (FFormats.Empty() || FFormatsOf.get() != FDocument.get()) {
    FFormats = Call(
        [&] { return Keep(As<css::util::XNumberFormatsSupplier>(FDocument)->getNumberFormats()); });
    FFormatsOf = FDocument;
  }
  return FFormats;
}

std::int32_t TOONumberFormats::Find(const std::string& Format) {
  return Call([&] {
    const css::lang::Locale defaultLocale;
    auto formats = As<css::util::XNumberFormats>(Formats());
    return static_cast<std::int32_t>(formats->queryKey(U(Format), defaultLocale, false));
  });
}

std::int32_t TOONumberFormats::Add(const std::string& Format) { return Add(Format, "", ""); }

std::int32_t TOONumberFormats::Add(const std::string& Format, const std::string& Language,
                                   const std::string& Country) {
  return Call([&] {
    const css::lang::Locale locale(U(Language), U(Country), rtl::OUString());
    auto formats = As<css::util::XNumberFormats>(Formats());
    // An existing key is reused, so adding "0.00" twice yields one format. addNew runs only when
    // queryKey answers -1.
    const sal_Int32 key = formats->queryKey(U(Format), locale, false);
    if (key != -1) return static_cast<std::int32_t>(key);
    return static_cast<std::int32_t>(formats->addNew(U(Format), locale));
  });
}

}  // namespace uoo
