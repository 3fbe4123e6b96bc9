/*
 * Reads and writes a document's printer settings and page-print settings, and starts prints. Each
 * getter fetches the whole settings list from the document and picks one entry by name, ignoring
 * case. Each setter fetches the list, replaces one value and sends the whole list back, so nothing
 * is cached between calls. Print and PrintPages build a property list from the option flags and
 * the values stored on the object. When the office reports an empty printer name and optFileName
 * is set, the print is saved as PDF through the filter the subclass passed in.
 */
#include "uOpenOffice/TOOPrinter.h"

#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/text/XPagePrintable.hpp>
#include <com/sun/star/view/PaperFormat.hpp>
#include <com/sun/star/view/PaperOrientation.hpp>
#include <com/sun/star/view/XPrintable.hpp>
#include <stdexcept>

#include "uOpenOffice/FileNames.h"
#include "uOpenOffice/OfficeError.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

namespace {

using Settings = Sequence<css::beans::PropertyValue>;

// Compares ignoring ASCII case, so an entry named "NAME" matches the wanted "Name".
bool SameName(const rtl::OUString& entry, std::string_view wanted) {
  return entry.equalsIgnoreAsciiCase(U(wanted));
}

// The value of the first entry named so, ignoring case; empty when none is.
Any Entry(const Settings& list, std::string_view name) {
  for (const auto& entry : list) {
    if (SameName(entry.Name, name)) return entry.Value;
  }
  return {};
}

// Only changes an entry already in the list, and only the first match; a name the office did not
// report is not added, so the list goes back unchanged.
void SetEntry(Settings& list, std::string_view name, const Any& value) {
  auto* entry = list.getArray();
  for (sal_Int32 i = 0; i < list.getLength(); ++i) {
    if (SameName(entry[i].Name, name)) {
      entry[i].Value = value;
      return;
    }
  }
}

Settings PrinterList(const OfficeRef& document) {
  return Call([&] { return As<css::view::XPrintable>(document)->getPrinter(); });
}

// setPrinter takes a full sequence, so the current list is fetched first and sent back with one
// value changed.
void WritePrinterEntry(const OfficeRef& document, std::string_view name, const Any& value) {
  Call([&] {
    auto printable = As<css::view::XPrintable>(document);
    Settings list = printable->getPrinter();
    SetEntry(list, name, value);
    printable->setPrinter(list);
  });
}

// Same list pattern as the printer settings, but through XPagePrintable: rows, columns and margins
// for printing several pages on one sheet.
Settings PageSettings(const OfficeRef& document) {
  return Call([&] { return As<css::text::XPagePrintable>(document)->getPagePrintSettings(); });
}

void WritePageEntry(const OfficeRef& document, std::string_view name, const Any& value) {
  Call([&] {
    auto printable = As<css::text::XPagePrintable>(document);
    Settings list = printable->getPagePrintSettings();
    SetEntry(list, name, value);
    printable->setPagePrintSettings(list);
  });
}

}  // namespace

std::string TOOPrinter::Name() { return ToString(Entry(PrinterList(FDocument), "Name")); }

void TOOPrinter::Name(const std::string& value) {
  WritePrinterEntry(FDocument, "Name", Any(U(value)));
}

// The office's enum ordinal is cast straight to TOpenPF, whose values are declared to match it.
TOpenPF TOOPrinter::PaperFormat() {
  return static_cast<TOpenPF>(ToInt(Entry(PrinterList(FDocument), "PaperFormat")));
}

void TOOPrinter::PaperFormat(TOpenPF value) {
  WritePrinterEntry(FDocument, "PaperFormat",
                    EnumAny<css::view::PaperFormat>(static_cast<int>(value)));
}

TOpenPO TOOPrinter::PaperOrientation() {
  return static_cast<TOpenPO>(ToInt(Entry(PrinterList(FDocument), "PaperOrientation")));
}

void TOOPrinter::PaperOrientation(TOpenPO value) {
  WritePrinterEntry(FDocument, "PaperOrientation",
                    EnumAny<css::view::PaperOrientation>(static_cast<int>(value)));
}

bool TOOPrinter::IsBusy() { return ToBool(Entry(PrinterList(FDocument), "IsBusy")); }

// If the entry is missing or holds no Size, the extraction fails and the default-constructed 0 x 0
// is returned.
TOpenSize TOOPrinter::PaperSize() {
  css::awt::Size size;
  Entry(PrinterList(FDocument), "PaperSize") >>= size;
  return {size.Width, size.Height};
}

void TOOPrinter::PaperSize(const TOpenSize& value) {
  Call([&] {
    auto printable = As<css::view::XPrintable>(FDocument);
    Settings list = printable->getPrinter();
    auto* entry = list.getArray();
    for (sal_Int32 i = 0; i < list.getLength(); ++i) {
      // This comparison is case-sensitive, unlike SetEntry; an entry spelled differently is left
      // as it was and the list is sent back unchanged.
      if (entry[i].Name == "PaperSize") {
        entry[i].Value <<= css::awt::Size(value.Width, value.Height);
        break;
      }
    }
    printable->setPrinter(list);
  });
}

void TOOPrinter::CopyCount(std::int32_t value) {
  // The check comes before the assignment, so a rejected count keeps the previous value.
  if (value <= 0) throw std::out_of_range("CopyCount property must be greater then 0.");
  FCopyCount = value;
}

// Converted on assignment; FileName() returns the URL form, not the string given.
void TOOPrinter::FileName(const std::string& value) { FFileName = FileNameToURL(value); }

void TOOPrinter::Print(TOpenPT Options) { PrintWith(Options, false); }

void TOOPrinter::PrintWith(TOpenPT Options, bool pageWise) {
  // Asking for the name fetches the printer list once more; an empty name is how a printer-less
  // office shows up here.
  if (Name().empty()) {
    if (!(Options & optFileName)) {
      throw OfficeError("No printer is available: print to a file instead.",
                        "com.sun.star.uno.RuntimeException");
    }
    // Without a printer the office accepts the print and writes nothing.
    PrintToPdf(Options);
    return;
  }
  std::vector<css::beans::PropertyValue> list;
  // Each flag adds one property from the stored fields. For example, optCopyCount | optPages with
  // FCopyCount 2 and FPages "1-3" sends CopyCount 2, Pages "1-3" and Wait true. The count is
  // narrowed to 16 bits.
  if (Options & optCopyCount) {
    list.push_back(MakePropertyValue("CopyCount", Any(static_cast<sal_Int16>(FCopyCount))));
  }
  if (Options & optFileName) list.push_back(MakePropertyValue("FileName", Any(U(FFileName))));
  if (Options & optCollate) list.push_back(MakePropertyValue("Collate", Any(FCollate)));
  if (Options & optPages) list.push_back(MakePropertyValue("Pages", Any(U(FPages))));
  // The office prints in the background otherwise: a document closed or a
  // file read right after the call would lose the print.
  list.push_back(MakePropertyValue("Wait", Any(true)));
  // Copies the vector into the UNO sequence that print and printPages take.
  const Settings settings(list.data(), static_cast<sal_Int32>(list.size()));
  Call([&] {
    // pageWise selects printPages, which applies the page-print settings; otherwise the plain
    // print is used.
    if (pageWise) {
      As<css::text::XPagePrintable>(FDocument)->printPages(settings);
    } else {
      As<css::view::XPrintable>(FDocument)->print(settings);
    }
  });
}

// Stores a copy of the document to FFileName with the subclass's PDF filter. Overwrite replaces an
// existing file. PageRange is sent only for optPages with a non-empty FPages; otherwise every page
// is exported. CopyCount and Collate have no effect on this path.
void TOOPrinter::PrintToPdf(TOpenPT Options) {
  Call([&] {
    std::vector<css::beans::PropertyValue> filterData;
    if ((Options & optPages) && !FPages.empty()) {
      filterData.push_back(MakePropertyValue("PageRange", Any(U(FPages))));
    }
    const css::beans::PropertyValue list[] = {
        MakePropertyValue("FilterName", Any(U(FPdfFilter))),
        MakePropertyValue("Overwrite", Any(true)),
        MakePropertyValue("FilterData", Any(Settings(filterData.data(),
                                                     static_cast<sal_Int32>(filterData.size())))),
    };
    // storeToURL writes a copy and leaves the document's own location unchanged.
    As<css::frame::XStorable>(FDocument)->storeToURL(U(FFileName), Settings(list, 3));
  });
}

void TOOWriterPrinter::PrintPages(TOpenPT Options) { PrintWith(Options, true); }

// Defines a getter and setter per page setting. Type is the integer width written to the office,
// for example sal_Int16 for PageRows, so a larger value is narrowed by the cast.
#define KORVALD_PAGE_SETTING(Member, Office, Type)                    \
  std::int32_t TOOWriterPrinter::Member() {                           \
    return ToInt(Entry(PageSettings(FDocument), Office));             \
  }                                                                   \
  void TOOWriterPrinter::Member(std::int32_t value) {                 \
    WritePageEntry(FDocument, Office, Any(static_cast<Type>(value))); \
  }

KORVALD_PAGE_SETTING(LeftMargin, "LeftMargin", sal_Int32)
KORVALD_PAGE_SETTING(RightMargin, "RightMargin", sal_Int32)
KORVALD_PAGE_SETTING(TopMargin, "TopMargin", sal_Int32)
KORVALD_PAGE_SETTING(BottomMargin, "BottomMargin", sal_Int32)
KORVALD_PAGE_SETTING(PageRows, "PageRows", sal_Int16)
KORVALD_PAGE_SETTING(PageColumns, "PageColumns", sal_Int16)
KORVALD_PAGE_SETTING(HoriMargin, "HoriMargin", sal_Int32)
KORVALD_PAGE_SETTING(VertMargin, "VertMargin", sal_Int32)

#undef KORVALD_PAGE_SETTING

bool TOOWriterPrinter::Landscape() { return ToBool(Entry(PageSettings(FDocument), "IsLandscape")); }

// Changes IsLandscape of the page-print settings; the printer's PaperOrientation is left as it is.
void TOOWriterPrinter::Landscape(bool value) {
  WritePageEntry(FDocument, "IsLandscape", Any(value));
}

}  // namespace uoo
