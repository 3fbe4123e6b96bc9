/*
 * Switches the office's setup locale for the life of a ScopedOfficeLocale. The constructor reaches
 * the L10N configuration node through the connection's component context, saves the current value
 * and commits the new one. The destructor writes the saved value back the same way. All office
 * calls run inside Call.
 */
#include "uOpenOffice/OfficeLocale.h"

#include <com/sun/star/beans/NamedValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/configuration/theDefaultProvider.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <com/sun/star/util/XChangesBatch.hpp>

#include "uOpenOffice/OfficeConnection.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

namespace {
constexpr const char* kLocaleSetting = "ooSetupSystemLocale";
}

struct ScopedOfficeLocale::Access {
  Reference<css::beans::XPropertySet> settings;
  rtl::OUString previous;

  // Writing and committing happen together, so the constructor and the destructor change the
  // setting in one and the same way.
  void set(const rtl::OUString& locale) {
    settings->setPropertyValue(U(kLocaleSetting), css::uno::Any(locale));
    Reference<css::util::XChangesBatch>(settings, UNO_QUERY_THROW)->commitChanges();
  }
};

ScopedOfficeLocale::ScopedOfficeLocale(const OfficeConnection& connection,
                                       const std::string& locale)
    : access_(std::make_unique<Access>()) {
  Call([&] {
    const Reference<css::uno::XComponentContext> context(
        Reference<css::uno::XInterface>(connection.Context().get()), UNO_QUERY_THROW);
    const auto provider = css::configuration::theDefaultProvider::get(context);
    const css::beans::NamedValue node(U("nodepath"),
                                      css::uno::Any(U("/org.openoffice.Setup/L10N")));
    css::uno::Sequence<css::uno::Any> arguments(1);
    arguments.getArray()[0] <<= node;
    access_->settings.set(provider->createInstanceWithArguments(
                              U("com.sun.star.configuration.ConfigurationUpdateAccess"), arguments),
                          UNO_QUERY_THROW);
    // When the value is not a string, previous stays empty and the destructor writes that empty
    // value back.
    access_->settings->getPropertyValue(U(kLocaleSetting)) >>= access_->previous;
    access_->set(U(locale));
  });
}

ScopedOfficeLocale::~ScopedOfficeLocale() {
  try {
    Call([&] { access_->set(access_->previous); });
  } catch (...) {
    // An office that went away keeps no setting to put back.
  }
}

}  // namespace uoo
