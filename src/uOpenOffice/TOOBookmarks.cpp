/*
 * Gives access to the bookmarks of a text document. TOOBookmarks keeps the document set by Aim and
 * one TOOBookmark that it reuses. Each count, lookup or deletion reads the document's bookmark
 * collection again. Each lookup points the shared TOOBookmark at the bookmark it found, so a
 * reference returned earlier follows the latest lookup. New bookmarks are made by the document's
 * service factory and placed into its text at a cursor's range.
 */
#include "uOpenOffice/TOOBookmarks.h"

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/text/XBookmarksSupplier.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextDocument.hpp>

#include "uOpenOffice/OfficeError.h"
#include "uOpenOffice/TOOCursors.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

// Drops both references, so the bookmark object no longer holds the document or the office
// bookmark.
void TOOBookmark::ClearReferences() {
  FDocument.Clear();
  FBookmarkObj.Clear();
}

std::string TOOBookmark::Name() {
  return Call([&] { return S(As<css::container::XNamed>(FBookmarkObj)->getName()); });
}

void TOOBookmark::Name(const std::string& value) {
  Call([&] { As<css::container::XNamed>(FBookmarkObj)->setName(U(value)); });
}

// The cursor type is checked before any office call. The first gotoRange collapses the cursor onto
// the anchor's start, and the second extends it to the end, so the selection covers exactly the
// bookmarked text.
void TOOBookmark::SetCursorPosition(TOOBaseCursor& Cursor) {
  if (Cursor.CursorType() == octOther) throw LayerCheckError("Cursor must be a Writer property.");
  Call([&] {
    auto anchor = As<css::text::XTextContent>(FBookmarkObj)->getAnchor();
    auto cursor = As<css::text::XTextCursor>(Cursor.Object());
    cursor->gotoRange(anchor->getStart(), false);
    cursor->gotoRange(anchor->getEnd(), true);
  });
}

void TOOBookmarks::ClearReferences() {
  FDocument.Clear();
  FBookmark.ClearReferences();
}

// The collection is fetched anew on every call, so counts and lookups see bookmarks added or
// removed since the last call.
OfficeRef TOOBookmarks::Collection() {
  return Call([&] { return Keep(As<css::text::XBookmarksSupplier>(FDocument)->getBookmarks()); });
}

// Overwrites the single shared bookmark object, so every reference handed out before now names
// this bookmark.
TOOBookmark& TOOBookmarks::Point(const OfficeRef& bookmark) {
  FBookmark.FBookmarkObj = bookmark;
  FBookmark.FDocument = FDocument;
  return FBookmark;
}

std::int32_t TOOBookmarks::Count() {
  return Call([&] {
    return static_cast<std::int32_t>(As<css::container::XIndexAccess>(Collection())->getCount());
  });
}

TOOBookmark& TOOBookmarks::GetBookmark(std::int32_t Index) {
  return Point(Call(
      [&] { return KeepAny(As<css::container::XIndexAccess>(Collection())->getByIndex(Index)); }));
}

TOOBookmark& TOOBookmarks::GetBookmarkByName(const std::string& BookmarkName) {
  return Point(Call([&] {
    return KeepAny(As<css::container::XNameAccess>(Collection())->getByName(U(BookmarkName)));
  }));
}

bool TOOBookmarks::IsExist(const std::string& BookmarkName) {
  return Call([&] {
    return static_cast<bool>(
        As<css::container::XNameAccess>(Collection())->hasByName(U(BookmarkName)));
  });
}

// The name check runs before anything is created, so a duplicate name leaves the document
// unchanged.
void TOOBookmarks::Append(const std::string& BookmarkName, TOOBaseCursor& Cursor) {
  if (IsExist(BookmarkName)) {
    throw LayerCheckError("Bookmark with specified name is already exists.");
  }
  Call([&] {
    auto bookmark = As<css::text::XTextContent>(
        Keep(As<css::lang::XMultiServiceFactory>(FDocument)->createInstance(
            U("com.sun.star.text.Bookmark"))));
    As<css::text::XTextDocument>(FDocument)->getText()->insertTextContent(
        As<css::text::XTextRange>(Cursor.Object()), bookmark, true);
    // Naming happens after insertion, on the inserted content.
    if (!BookmarkName.empty()) {
      As<css::container::XNamed>(Keep(bookmark))->setName(U(BookmarkName));
    }
  });
}

namespace {

void RemoveContent(const OfficeRef& document, const Any& content) {
  As<css::text::XTextDocument>(document)->getText()->removeTextContent(
      As<css::text::XTextContent>(KeepAny(content)));
}

}  // namespace

// Collection goes through Call while RemoveContent calls the office directly, so both exception
// kinds are caught and turned into one LayerCheckError.
void TOOBookmarks::DeleteByIndex(std::int32_t Index) {
  try {
    RemoveContent(FDocument, As<css::container::XIndexAccess>(Collection())->getByIndex(Index));
  } catch (const css::uno::Exception&) {
    throw LayerCheckError("Bookmark index out of bounds.");
  } catch (const OfficeError&) {
    throw LayerCheckError("Bookmark index out of bounds.");
  }
}

void TOOBookmarks::DeleteByName(const std::string& BookmarkName) {
  try {
    RemoveContent(FDocument,
                  As<css::container::XNameAccess>(Collection())->getByName(U(BookmarkName)));
  } catch (const css::uno::Exception&) {
    throw LayerCheckError("Bookmark with specified name not exist.");
  } catch (const OfficeError&) {
    throw LayerCheckError("Bookmark with specified name not exist.");
  }
}

// Always deletes the first bookmark and counts again; three bookmarks go 3, 2, 1, 0, and a count
// that does not drop stops the loop with an error.
void TOOBookmarks::DeleteAll() {
  for (std::int32_t count = Count(); count > 0;) {
    DeleteByIndex(0);
    // A bookmark the office keeps would hold the loop for ever.
    const std::int32_t left = Count();
    if (left >= count) throw LayerCheckError("Bookmark index out of bounds.");
    count = left;
  }
}

}  // namespace uoo
