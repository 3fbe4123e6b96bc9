/*
 * Holds the connection to the office desktop and the single current document that every other call
 * works on. Connect(true) creates the bridge lazily and stores the desktop. OpenDocument either
 * adopts a document that is already open (ConnectTo) or loads a new one into FDocument. Storing,
 * PDF export, preview, visibility and the modified flag all act on FDocument. CloseDocument closes
 * it and shuts the office down once no frame is left. Most office calls run inside Call, which
 * turns office errors into this layer's exceptions.
 */
#include "uOpenOffice/TOpenOffice.h"

#include <com/sun/star/awt/Rectangle.hpp>
#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XDesktop.hpp>
#include <com/sun/star/frame/XDispatchHelper.hpp>
#include <com/sun/star/frame/XDispatchProvider.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XFramesSupplier.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XModifiable.hpp>

#include "uOpenOffice/FileNames.h"
#include "uOpenOffice/OfficeConnection.h"
#include "uOpenOffice/TOONumberFormats.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

TOpenOffice::TOpenOffice(OfficeSettings settings)
    : FNumberFormats(std::make_unique<TOONumberFormats>()), settings_(std::move(settings)) {}

// Only references are dropped here; nothing is sent to the office.
TOpenOffice::~TOpenOffice() {
  FDocument.Clear();
  FDesktop.Clear();
  if (FNumberFormats) FNumberFormats->ClearReferences();
}

void TOpenOffice::ClearReferences() {
  FDocument.Clear();
  FNumberFormats->ClearReferences();
}

bool TOpenOffice::Connect() const { return !FDesktop.Empty(); }

// Connecting never throws. Any failure, or a service manager that comes back empty, just leaves
// FDesktop empty, so the caller has to read Connect() afterwards.
void TOpenOffice::Connect(bool value) {
  if (!value) {
    ClearReferences();
    return;
  }
  try {
    // The bridge is made once and reused across later connects and reconnects.
    if (!connection_) connection_ = OfficeConnection::ForSettings(settings_);
    const OfficeRef manager = connection_->ServiceManager();
    if (manager.Empty()) {
      FDesktop.Clear();
      return;
    }
    auto factory = As<css::lang::XMultiComponentFactory>(manager);
    auto context = As<css::uno::XComponentContext>(connection_->Context());
    auto desktop = factory->createInstanceWithContext(U("com.sun.star.frame.Desktop"), context);
    FDesktop = desktop.is() ? Keep(desktop) : OfficeRef();
  } catch (...) {
    FDesktop.Clear();
  }
}

bool TOpenOffice::ConnectTo(const std::string& FileName) {
  // Only a document of this object's kind counts: FProgType "writer" matches text documents and
  // "calc" matches spreadsheets. On a match, the found component becomes FDocument.
  return Call([&] {
    // The office may escape a URL differently from FileNameToURL; decoded, both
    // spellings of one file compare equal.
    const std::string wanted = UpperAscii(DecodePercent(FileNameToURL(FileName)));
    auto components = As<css::frame::XDesktop>(FDesktop)->getComponents()->createEnumeration();
    while (components->hasMoreElements()) {
      Reference<XInterface> component(components->nextElement(), css::uno::UNO_QUERY);
      Reference<css::lang::XServiceInfo> info(component, css::uno::UNO_QUERY);
      if (!info.is()) continue;
      // Both kinds are asked of every component, whatever the kind.
      const bool text = info->supportsService(U("com.sun.star.text.TextDocument"));
      const bool sheet = info->supportsService(U("com.sun.star.sheet.SpreadsheetDocument"));
      const bool wantedKind = (FProgType == "writer" && text) || (FProgType == "calc" && sheet);
      if (!wantedKind) continue;
      Reference<css::frame::XModel> model(component, css::uno::UNO_QUERY);
      if (model.is() && UpperAscii(DecodePercent(S(model->getURL()))) == wanted) {
        FDocument = Keep(component);
        return true;
      }
    }
    return false;
  });
}

void TOpenOffice::OpenDocument(const std::string& FileName, TOpenOM OpenMode, TOpenMM Macro) {
  // A file that is already open in the office is adopted rather than loaded a second time, and the
  // open mode and macro setting are then ignored.
  if (!FileName.empty() && ConnectTo(FileName)) return;
  Call([&] {
    // With no file name, FNewName (set by the subclass) is loaded, which creates a new document.
    const std::string url = FileName.empty() ? FNewName : FileNameToURL(FileName);
    const css::beans::PropertyValue list[] = {
        MakePropertyValue("Hidden", Any((OpenMode & oomHidden) != 0)),
        MakePropertyValue("AsTemplate", Any((OpenMode & oomAsTemplate) != 0)),
        MakePropertyValue("ReadOnly", Any((OpenMode & oomReadOnly) != 0)),
        MakePropertyValue("MacroExecutionMode", Any(static_cast<sal_Int16>(Macro))),
    };
    // The target "_blank" asks the desktop for a new frame, so loading never replaces a document
    // in an existing window.
    auto loaded = As<css::frame::XComponentLoader>(FDesktop)->loadComponentFromURL(
        U(url), U("_blank"), 0, Sequence<css::beans::PropertyValue>(list, 4));
    // The office may answer a file it cannot load with nothing instead of an
    // error; the caller must not go on as if a document were open.
    if (!loaded.is()) {
      throw OfficeError("The office could not load " + url + ".",
                        "com.sun.star.lang.IllegalArgumentException");
    }
    FDocument = Keep(loaded);
  });
}

// Overwrite is always true, so an existing file at the target is replaced without asking.
void TOpenOffice::StoreDocument(const std::string& name, const std::string& filter, bool asCopy) {
  Call([&] {
    const css::beans::PropertyValue list[] = {
        MakePropertyValue("FilterName", Any(U(filter))),
        MakePropertyValue("Overwrite", Any(true)),
    };
    auto storable = As<css::frame::XStorable>(FDocument);
    const auto url = U(FileNameToURL(name));
    const Sequence<css::beans::PropertyValue> properties(list, 2);
    if (asCopy) {
      storable->storeToURL(url, properties);
    } else {
      storable->storeAsURL(url, properties);
    }
  });
}

void TOpenOffice::ExportToPDF(const std::string& FileName) {
  // "report" becomes "report.pdf"; "a.Pdf" is kept, because the extension is compared in upper
  // case. The filter name follows FProgType, for example "writer_pdf_Export".
  const std::string name = UpperExtension(FileName) == ".PDF" ? FileName : FileName + ".pdf";
  // The export is a copy, so the document stays bound to its own location and keeps its modified
  // state.
  StoreDocument(name, FProgType + "_pdf_Export", true);
}

void TOpenOffice::CloseDocument() {
  Call([&] {
    CloseLettingGoFirst();
    const auto frames = As<css::frame::XFramesSupplier>(FDesktop)->getFrames();
    // The office is terminated only when closing this document left no frame open.
    if (frames->getCount() == 0) {
      try {
        As<css::frame::XDesktop>(FDesktop)->terminate();
      } catch (const css::lang::DisposedException&) {
        // The office may drop the bridge while it answers.
      }
      // After terminating, the document and wrapper references are released, then the desktop, and
      // the bridge is told that the office is gone.
      Connect(false);
      FDesktop.Clear();
      if (connection_) connection_->OfficeTerminated();
    }
  });
}

OfficeRef TOpenOffice::CreateService(const std::string& service) {
  // Without a bridge there is no service manager to ask, so this raises the empty-reference error
  // before any office call.
  if (!connection_) ThrowEmptyReference();
  const OfficeRef manager = connection_->ServiceManager();
  return Call([&] {
    return Keep(As<css::lang::XMultiComponentFactory>(manager)->createInstanceWithContext(
        U(service), As<css::uno::XComponentContext>(connection_->Context())));
  });
}

void TOpenOffice::Dispatch(const OfficeRef& frame, const std::string& command) {
  const OfficeRef dispatcher = CreateService("com.sun.star.frame.DispatchHelper");
  Call([&] {
    auto helper = As<css::frame::XDispatchHelper>(dispatcher);
    const css::beans::PropertyValue empty;
    // One default-constructed property value is passed as the argument list.
    helper->executeDispatch(As<css::frame::XDispatchProvider>(frame), U(command), rtl::OUString(),
                            0, Sequence<css::beans::PropertyValue>(&empty, 1));
  });
}

namespace {

OfficeRef DocumentFrame(const OfficeRef& document) {
  return Call(
      [&] { return Keep(As<css::frame::XModel>(document)->getCurrentController()->getFrame()); });
}

}  // namespace

void TOpenOffice::ShowPreview() { Dispatch(DocumentFrame(FDocument), ".uno:PrintPreview"); }

void TOpenOffice::ClosePreview() { Dispatch(DocumentFrame(FDocument), ".uno:ClosePreview"); }

void TOpenOffice::ExecMacro(const std::string& MacroName) {
  const OfficeRef frame =
      Call([&] { return Keep(As<css::frame::XDesktop>(FDesktop)->getCurrentFrame()); });
  Dispatch(frame, "macro:///" + MacroName);
}

bool TOpenOffice::Visible() {
  return Call([&] {
    auto window = As<css::frame::XFrame>(DocumentFrame(FDocument))->getContainerWindow();
    const auto box = As<css::awt::XWindow>(window)->getPosSize();
    // A window with zero width and height is reported as not visible. This is how a headless
    // office's window reads.
    return box.Width != 0 || box.Height != 0;
  });
}

void TOpenOffice::Visible(bool value) {
  Call([&] {
    As<css::frame::XFrame>(DocumentFrame(FDocument))->getContainerWindow()->setVisible(value);
  });
}

bool TOpenOffice::Modified() {
  return Call(
      [&] { return static_cast<bool>(As<css::util::XModifiable>(FDocument)->isModified()); });
}

void TOpenOffice::Modified(bool value) {
  Call([&] { As<css::util::XModifiable>(FDocument)->setModified(value); });
}

TOONumberFormats& TOpenOffice::NumberFormats() {
  // The formats wrapper is re-aimed at the current document each time it is fetched, so it follows
  // documents opened after it was created.
  FNumberFormats->FDocument = FDocument;
  return *FNumberFormats;
}

}  // namespace uoo
