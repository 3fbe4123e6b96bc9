// Header and footer contents of spreadsheet page styles.

#include <com/sun/star/sheet/XHeaderFooterContent.hpp>
#include <com/sun/star/text/XText.hpp>

#include "uOpenOffice/OfficeError.h"
#include "uOpenOffice/TOOCursors.h"
#include "uOpenOffice/TOOPageStyles.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

namespace {

// Parts 1-3 lie in the left page header, 4-6 the right page header, 7-9 the
// left page footer, 10-12 the right page footer.
const char* ContentName(TOpenCH part) {
  static const char* const names[] = {"LeftPageHeaderContent", "RightPageHeaderContent",
                                      "LeftPageFooterContent", "RightPageFooterContent"};
  // Each page region holds three parts, so integer division by 3 picks the property name: part 5
  // gives (5 - 1) / 3 = 1, the right page header, and part 12 gives 11 / 3 = 3, the right page
  // footer. GetModelCursor rejects ochNone before it ever gets here.
  return names[(static_cast<int>(part) - 1) / 3];
}

}  // namespace

TOOCalcPageStyle::TOOCalcPageStyle() : FModelCursor(std::make_unique<TOOModelCursor>()) {
  // Each text, font or paragraph change made through the cursor sets the whole fetched content
  // object back on the style it was read from.
  const auto writeBack = [this](TOOBaseCursor&) { WriteBackContent(); };
  FModelCursor->FOnTextChange = writeBack;
  FModelCursor->FOnFontChange = writeBack;
  FModelCursor->FOnParaChange = writeBack;
}

TOOCalcPageStyle::~TOOCalcPageStyle() = default;

void TOOCalcPageStyle::ClearReferences() {
  TOOPageStyle::ClearReferences();
  FModelCursor->ClearReferences();
  FOldCursorType = ochNone;
  FOldContent.Clear();
  FContentStyleObj.Clear();
}

void TOOCalcPageStyle::WriteBackContent() {
  // Nothing is pending until GetModelCursor has fetched a content. The write goes to
  // FContentStyleObj, not FStyleObj, because the style may have been re-aimed since the fetch.
  if (FOldContent.Empty() || FOldCursorType == ochNone) return;
  Call([&] {
    SetProp(FContentStyleObj, ContentName(FOldCursorType),
            Any(As<css::sheet::XHeaderFooterContent>(FOldContent)));
  });
}

TOOModelCursor& TOOCalcPageStyle::GetModelCursor(TOpenCH CursorType) {
  if (CursorType == ochNone) {
    throw LayerCheckError("Cursor type \"ohfNone\" only for internal use.");
  }
  // The cursor is rebuilt only when the part or the style differs from the last call; otherwise
  // the same cursor and content are reused. Before the switch, the old content is written back to
  // its own style.
  if (CursorType != FOldCursorType || FContentStyleObj.get() != FStyleObj.get()) {
    FModelCursor->ClearReferences();
    WriteBackContent();
    FOldContent.Clear();
    FOldCursorType = ochNone;
    const OfficeRef content =
        Call([&] { return KeepAny(GetProp(FStyleObj, ContentName(CursorType))); });
    const OfficeRef cursor = Call([&] {
      auto parts = As<css::sheet::XHeaderFooterContent>(content);
      // The position within the region picks the text: part 5 gives (5 - 1) % 3 = 1, the center
      // text.
      const int column = (static_cast<int>(CursorType) - 1) % 3;
      auto text = column == 0   ? parts->getLeftText()
                  : column == 1 ? parts->getCenterText()
                                : parts->getRightText();
      return Keep(text->createTextCursor());
    });
    FOldContent = content;
    FContentStyleObj = FStyleObj;
    FModelCursor->Target(cursor, FDocument);
    FOldCursorType = CursorType;
  }
  // The document is re-targeted on every call, even when the cursor is reused.
  FModelCursor->TargetDocument(FDocument);
  return *FModelCursor;
}

}  // namespace uoo
