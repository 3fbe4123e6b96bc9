/*
 * A Writer document on top of TOpenOffice. It owns one helper each for tables, model and view
 * cursors, page styles, bookmarks, text and graphic frames and the printer for its whole lifetime.
 * Each accessor aims its helper at the current FDocument and returns it. OpenDocument builds both
 * cursors at the document's end, and ViewCursor refuses when no view exists. Saving picks a filter
 * from the type or the extension, and InsertDocument and ReplaceAll work on the open document.
 */
#include "uOpenOffice/TOOWriter.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/document/XDocumentInsertable.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/text/ControlCharacter.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextViewCursorSupplier.hpp>
#include <com/sun/star/util/XRefreshable.hpp>

#include "uOpenOffice/FileNames.h"
#include "uOpenOffice/TOOBookmarks.h"
#include "uOpenOffice/TOOCursors.h"
#include "uOpenOffice/TOOFrames.h"
#include "uOpenOffice/TOOPrinter.h"
#include "uOpenOffice/TOOTables.h"
#include "uOpenOffice/TOOWriterPageStyles.h"
#include "uOpenOffice/detail/Replace.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

// Every helper exists from construction, so the accessors never see a null pointer.
TOOWriter::TOOWriter(OfficeSettings settings)
    : TOpenOffice(std::move(settings)),
      FTables(std::make_unique<TOOTables>()),
      FModelCursor(std::make_unique<TOOModelCursor>()),
      FViewCursor(std::make_unique<TOOViewCursor>()),
      FPageStyles(std::make_unique<TOOWriterPageStyles>()),
      FBookmarks(std::make_unique<TOOBookmarks>()),
      FTextFrames(std::make_unique<TOOTextFrames>()),
      FGraphicFrames(std::make_unique<TOOGraphicFrames>()),
      FPrinter(std::make_unique<TOOWriterPrinter>()) {
  // The factory URL and program type tell the base class that this object handles Writer
  // documents.
  FNewName = "private:factory/swriter";
  FProgType = "writer";
}

TOOWriter::~TOOWriter() {
  // The tree lets go before the base class releases the desktop and,
  // with the last document object, perhaps the office.
  TOOWriter::ClearReferences();
}

// Each helper only drops its office references; the helper objects stay and can be aimed again.
void TOOWriter::ClearReferences() {
  TOpenOffice::ClearReferences();
  FTables->ClearReferences();
  FModelCursor->ClearReferences();
  FViewCursor->ClearReferences();
  FPageStyles->ClearReferences();
  FBookmarks->ClearReferences();
  FTextFrames->ClearReferences();
  FGraphicFrames->ClearReferences();
  FPrinter->ClearReferences();
}

void TOOWriter::OpenDocument(const std::string& FileName, TOpenOM OpenMode, TOpenMM Macro) {
  TOpenOffice::OpenDocument(FileName, OpenMode, Macro);
  // The old cursors are released before the new ones are built, so a failure in the Call below
  // leaves them empty rather than stale.
  FModelCursor->ClearReferences();
  FViewCursor->ClearReferences();
  Call([&] {
    auto text = As<css::text::XTextDocument>(FDocument)->getText();
    const OfficeRef model = Keep(text->createTextCursor());
    OfficeRef view;
    // A document without a controller, or one whose controller offers no view cursor, leaves view
    // empty. ViewCursor then throws.
    if (auto controller = As<css::frame::XModel>(FDocument)->getCurrentController();
        controller.is()) {
      Reference<css::text::XTextViewCursorSupplier> supplier(controller, css::uno::UNO_QUERY);
      if (supplier.is()) view = Keep(supplier->getViewCursor());
    }
    // gotoEnd(false) collapses each cursor at the end of the text.
    if (!view.Empty()) As<css::text::XTextCursor>(view)->gotoEnd(false);
    As<css::text::XTextCursor>(model)->gotoEnd(false);
    FModelCursor->Target(model, FDocument);
    FViewCursor->Target(view, FDocument);
  });
}

void TOOWriter::SaveDocument(const std::string& FileName, const std::string& FileType) {
  // The later check wins. With FileType "Word97" and name "a.odt", the first test picks Word, then
  // ".ODT" resets it to writer8.
  std::string filter = "writer8";
  std::string extension = ".odt";
  const std::string ext = UpperExtension(FileName);
  if (FileType == "Word97" || ext == ".DOC") {
    filter = "MS Word 97";
    extension = ".doc";
  }
  if (FileType == "Writer" || ext == ".ODT") {
    filter = "writer8";
    extension = ".odt";
  }
  // The extension is added when the name's extension does not match. "report.txt" with no type
  // becomes "report.txt.odt", while "a.doc" keeps its name and is saved with "MS Word 97".
  const std::string name = ext != UpperAscii(extension) ? FileName + extension : FileName;
  StoreDocument(name, filter, false);
}

TOOTables& TOOWriter::Tables() {
  FTables->Aim(FDocument);
  return *FTables;
}

TOOWriterPageStyles& TOOWriter::PageStyles() {
  FPageStyles->Aim(FDocument);
  return *FPageStyles;
}

TOOBookmarks& TOOWriter::Bookmarks() {
  FBookmarks->Aim(FDocument);
  return *FBookmarks;
}

TOOTextFrames& TOOWriter::TextFrames() {
  FTextFrames->Aim(FDocument);
  return *FTextFrames;
}

TOOGraphicFrames& TOOWriter::GraphicFrames() {
  // The callback captures this, so it stays valid only while this TOOWriter lives.
  FGraphicFrames->Aim(FDocument,
                      [this](const std::string& service) { return CreateService(service); });
  return *FGraphicFrames;
}

TOOWriterPrinter& TOOWriter::Printer() {
  FPrinter->Aim(FDocument);
  return *FPrinter;
}

TOOModelCursor& TOOWriter::ModelCursor() {
  FModelCursor->TargetDocument(FDocument);
  return *FModelCursor;
}

TOOViewCursor& TOOWriter::ViewCursor() {
  // Only an open document without a view throws. With no document open, the cursor is returned as
  // it is.
  if (!FDocument.Empty() && FViewCursor->Object().Empty()) {
    throw OfficeError("The document has no view: the office shows no window for it.",
                      "com.sun.star.uno.RuntimeException");
  }
  FViewCursor->TargetDocument(FDocument);
  return *FViewCursor;
}

std::int32_t TOOWriter::PageCount() {
  return Call([&] {
    // The document is refreshed before the controller's PageCount is read.
    As<css::util::XRefreshable>(FDocument)->refresh();
    const OfficeRef controller = Keep(As<css::frame::XModel>(FDocument)->getCurrentController());
    return ToInt(GetProp(controller, "PageCount"));
  });
}

void TOOWriter::InsertDocument(const std::string& FileName, TOpenIP InsertPosition) {
  TOOModelCursor& cursor = ModelCursor();
  // Any other InsertPosition inserts at the model cursor's current position.
  if (InsertPosition == oipEnd) {
    cursor.GotoEnd(false);
  } else if (InsertPosition == oipEndNewPage) {
    cursor.GotoEnd(false);
    // The page break belongs to a paragraph: on a last paragraph that holds
    // text it would move that text to the new page as well.
    if (!cursor.IsStartOfParagraph()) {
      Call([&] {
        auto range = As<css::text::XTextRange>(cursor.Object());
        range->getText()->insertControlCharacter(
            range, css::text::ControlCharacter::PARAGRAPH_BREAK, false);
      });
    }
    // Page break before the cursor's paragraph, which is now empty, so only the inserted content
    // starts the new page.
    cursor.BreakType(obtPageBefore);
    cursor.GotoEnd(false);
  }
  Call([&] {
    // The file name is turned into a URL, and no load properties are passed.
    As<css::document::XDocumentInsertable>(cursor.Object())
        ->insertDocumentFromURL(U(FileNameToURL(FileName)), {});
  });
}

void TOOWriter::ReplaceAll(const std::string& SearchString, const std::string& ReplaceString,
                           TOpenRP Param) {
  Call([&] {
    // The descriptor carries the search text, the replacement and Param; replaceAll then runs over
    // the whole document.
    auto descriptor = MakeReplaceDescriptor(FDocument, SearchString, ReplaceString, Param);
    As<css::util::XReplaceable>(FDocument)->replaceAll(descriptor);
  });
}

}  // namespace uoo
