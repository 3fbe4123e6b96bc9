/*
 * Supplies the page styles of a text document and a model cursor inside a chosen header or footer
 * of one. TOOWriterPageStyles owns a single TOOWriterPageStyle and re-aims it at each style it
 * fetches, so every earlier reference it returned now stands for the newly fetched style. The
 * style remembers which part and which style its cursor was made for. It builds a new text cursor
 * only when either of these has changed.
 */
#include "uOpenOffice/TOOWriterPageStyles.h"

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/text/XText.hpp>

#include "uOpenOffice/OfficeError.h"
#include "uOpenOffice/TOOCursors.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

TOOWriterPageStyle::TOOWriterPageStyle() : FModelCursor(std::make_unique<TOOModelCursor>()) {}

TOOWriterPageStyle::~TOOWriterPageStyle() = default;

void TOOWriterPageStyle::ClearReferences() {
  TOOPageStyle::ClearReferences();
  FModelCursor->ClearReferences();
  FOldCursorType = owhNone;
  FCursorStyleObj.Clear();
}

void TOOWriterPageStyle::Aim(const OfficeRef& style, const OfficeRef& document) {
  FStyleObj = style;
  FDocument = document;
}

TOOModelCursor& TOOWriterPageStyle::GetModelCursor(TOpenWH CursorType) {
  FModelCursor->FWriterHFType = CursorType;
  // This check comes after FWriterHFType has already been written, so a rejected call still leaves
  // that field set to owhNone.
  if (CursorType == owhNone) {
    throw LayerCheckError("Cursor type \"owhNone\" only for internal use.");
  }
  // The cursor is rebuilt when the part changes or when the owning TOOWriterPageStyles has
  // re-aimed this object at another style. Otherwise the cursor stays where it stands.
  if (CursorType != FOldCursorType || FCursorStyleObj.get() != FStyleObj.get()) {
    // These are indexed by the TOpenWH ordinal: owhHeader (1) reads "HeaderText" and
    // owhRightPageFooter (6) reads "FooterTextRight".
    static const char* const parts[] = {
        "",           "HeaderText",     "HeaderTextLeft", "HeaderTextRight",
        "FooterText", "FooterTextLeft", "FooterTextRight"};
    FModelCursor->ClearReferences();
    // The cache is marked invalid before the office call. If fetching the text throws, the next
    // request then rebuilds the cursor instead of reusing a cleared one.
    FOldCursorType = owhNone;
    const OfficeRef cursor = Call([&] {
      const auto text =
          As<css::text::XText>(KeepAny(GetProp(FStyleObj, parts[static_cast<int>(CursorType)])));
      return Keep(text->createTextCursor());
    });
    FModelCursor->Target(cursor, FDocument);
    FOldCursorType = CursorType;
    FCursorStyleObj = FStyleObj;
  }
  // The document is re-targeted on every call, including a cache hit, because Aim may have changed
  // FDocument while the style stayed the same.
  FModelCursor->TargetDocument(FDocument);
  return *FModelCursor;
}

void TOOWriterPageStyles::ClearReferences() {
  TOOPageStyles::ClearReferences();
  FStyle.ClearReferences();
}

TOOWriterPageStyle& TOOWriterPageStyles::GetPageStyleByName(const std::string& StyleName) {
  const OfficeRef style = Call(
      [&] { return KeepAny(As<css::container::XNameAccess>(Family())->getByName(U(StyleName))); });
  // This re-aims the one shared style object, so a reference returned by an earlier lookup follows
  // this new style.
  FStyle.Aim(style, FDocument);
  return FStyle;
}

TOOWriterPageStyle& TOOWriterPageStyles::GetPageStyle(std::int32_t Index) {
  const OfficeRef style =
      Call([&] { return KeepAny(As<css::container::XIndexAccess>(Family())->getByIndex(Index)); });
  FStyle.Aim(style, FDocument);
  return FStyle;
}

}  // namespace uoo
