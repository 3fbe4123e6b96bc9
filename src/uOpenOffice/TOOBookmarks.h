#pragma once

#include <cstdint>
#include <string>

#include "uOpenOffice/OfficeRef.h"

namespace uoo {

class TOOBaseCursor;

// One bookmark of a text document.
class TOOBookmark {
 public:
  TOOBookmark() = default;
  TOOBookmark(const TOOBookmark&) = delete;
  TOOBookmark& operator=(const TOOBookmark&) = delete;
  virtual ~TOOBookmark() = default;
  virtual void ClearReferences();

  std::string Name();
  void Name(const std::string& value);
  // The cursor selects the bookmarked text; a cursor that is no text cursor
  // raises an LayerCheckError.
  void SetCursorPosition(TOOBaseCursor& Cursor);

 private:
  friend class TOOBookmarks;
  OfficeRef FDocument;
  OfficeRef FBookmarkObj;
};

class TOOBookmarks {
 public:
  TOOBookmarks() = default;
  TOOBookmarks(const TOOBookmarks&) = delete;
  TOOBookmarks& operator=(const TOOBookmarks&) = delete;
  virtual ~TOOBookmarks() = default;
  virtual void ClearReferences();

  std::int32_t Count();
  TOOBookmark& GetBookmark(std::int32_t Index);
  TOOBookmark& Items(std::int32_t Index) { return GetBookmark(Index); }
  TOOBookmark& GetBookmarkByName(const std::string& BookmarkName);
  TOOBookmark& ItemsByName(const std::string& BookmarkName) {
    return GetBookmarkByName(BookmarkName);
  }
  bool IsExist(const std::string& BookmarkName);
  // The bookmark takes the cursor's selection; a name in use raises an
  // LayerCheckError, an empty name keeps the office's own.
  void Append(const std::string& BookmarkName, TOOBaseCursor& Cursor);
  // Any failure is reported as the bookmark not being there.
  void DeleteByIndex(std::int32_t Index);
  void DeleteByName(const std::string& BookmarkName);
  void DeleteAll();

  void Aim(const OfficeRef& document) { FDocument = document; }

 private:
  OfficeRef Collection();
  TOOBookmark& Point(const OfficeRef& bookmark);

  OfficeRef FDocument;
  TOOBookmark FBookmark;
};

}  // namespace uoo
