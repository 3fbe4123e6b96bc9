/*
 * Writes document metadata and a PDF/A export for TOpenOffice. Title, subject, keywords and
 * language go to the document properties of FDocument, and caller-defined text properties are
 * added or updated by name. The archival export stores a copy, so the document keeps its own
 * location.
 */
#include <com/sun/star/beans/PropertyAttribute.hpp>
#include <com/sun/star/beans/XPropertyContainer.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/beans/XPropertySetInfo.hpp>
#include <com/sun/star/document/XDocumentProperties.hpp>
#include <com/sun/star/document/XDocumentPropertiesSupplier.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/Locale.hpp>

#include "uOpenOffice/FileNames.h"
#include "uOpenOffice/TOpenOffice.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

namespace {

// The PDF export's setting for PDF/A-2b.
constexpr sal_Int32 kPdfA2b = 2;

// "ru-RU" gives Language "ru" and Country "RU"; "de" has no dash and gives only Language "de".
// Only the first dash splits the tag.
css::lang::Locale LocaleOf(const std::string& tag) {
  css::lang::Locale locale;
  const size_t dash = tag.find('-');
  locale.Language = U(tag.substr(0, dash));
  if (dash != std::string::npos) locale.Country = U(tag.substr(dash + 1));
  return locale;
}

Sequence<rtl::OUString> KeywordSequence(const std::vector<std::string>& keywords) {
  Sequence<rtl::OUString> sequence(static_cast<sal_Int32>(keywords.size()));
  for (size_t i = 0; i < keywords.size(); ++i) sequence.getArray()[i] = U(keywords[i]);
  return sequence;
}

}  // namespace

void TOpenOffice::SetKeywords(const std::vector<std::string>& Keywords) {
  Call([&] {
    As<css::document::XDocumentPropertiesSupplier>(FDocument)->getDocumentProperties()->setKeywords(
        KeywordSequence(Keywords));
  });
}

void TOpenOffice::ExportToArchivalPDF(const std::string& FileName) {
  const std::string name = UpperExtension(FileName) == ".PDF" ? FileName : FileName + ".pdf";
  // Unlike ExportToPDF, this call passes FilterData to the export filter; the extension is handled
  // the same way ("report" becomes "report.pdf").
  Call([&] {
    const css::beans::PropertyValue filterData[] = {
        MakePropertyValue("SelectPdfVersion", Any(kPdfA2b)),
    };
    const css::beans::PropertyValue list[] = {
        MakePropertyValue("FilterName", Any(U(FProgType + "_pdf_Export"))),
        MakePropertyValue("Overwrite", Any(true)),
        MakePropertyValue("FilterData", Any(Sequence<css::beans::PropertyValue>(filterData, 1))),
    };
    As<css::frame::XStorable>(FDocument)->storeToURL(U(FileNameToURL(name)),
                                                     Sequence<css::beans::PropertyValue>(list, 3));
  });
}

void TOpenOffice::SetDocumentInfo(
    const std::string& Title, const std::string& Subject, const std::vector<std::string>& Keywords,
    const std::string& Language,
    const std::vector<std::pair<std::string, std::string>>& UserDefined) {
  Call([&] {
    auto properties =
        As<css::document::XDocumentPropertiesSupplier>(FDocument)->getDocumentProperties();
    properties->setTitle(U(Title));
    properties->setSubject(U(Subject));
    properties->setKeywords(KeywordSequence(Keywords));
    properties->setLanguage(LocaleOf(Language));
    const Reference<XInterface> container = properties->getUserDefinedProperties();
    // Both interfaces are required: QUERY_THROW raises inside Call if the container lacks either
    // one.
    Reference<css::beans::XPropertyContainer> added(container, css::uno::UNO_QUERY_THROW);
    Reference<css::beans::XPropertySet> values(container, css::uno::UNO_QUERY_THROW);
    for (const auto& [name, value] : UserDefined) {
      // Property info is fetched again for each pair, so a name added earlier in this loop is
      // found. With two pairs named "Ref", the first adds the property and the second overwrites
      // its value.
      if (values->getPropertySetInfo()->hasPropertyByName(U(name))) {
        values->setPropertyValue(U(name), Any(U(value)));
      } else {
        // A new property is added as REMOVABLE, so it can be deleted later.
        added->addProperty(U(name), css::beans::PropertyAttribute::REMOVABLE, Any(U(value)));
      }
    }
  });
}

}  // namespace uoo
