#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "uOpenOffice/OfficeRef.h"
#include "uOpenOffice/PropertyGroups.h"
#include "uOpenOffice/TextTypes.h"

namespace uoo {

// A cursor of the office: text, table or shape text. Expand true extends the
// selection, false moves without selecting. The font and paragraph groups call
// FOnFontChange and FOnParaChange with the cursor after each write, for owners
// that must push a changed object back (the header contents of a sheet style).
class TOOBaseCursor {
 public:
  TOOBaseCursor();
  TOOBaseCursor(const TOOBaseCursor&) = delete;
  TOOBaseCursor& operator=(const TOOBaseCursor&) = delete;
  virtual ~TOOBaseCursor() = default;
  virtual void ClearReferences();
  virtual void GotoEnd(bool Expand);

  TOOCharProperties& Font();
  TOOParaProperties& Para();
  TOpenCT CursorType() const { return FCursorType; }

  // The office's answer: false when the cursor could not move that far.
  bool GoLeft(std::int32_t Count, bool Expand);
  bool GoRight(std::int32_t Count, bool Expand);
  bool GoUp(std::int32_t Count, bool Expand);
  bool GoDown(std::int32_t Count, bool Expand);
  void GotoStart(bool Expand);

  std::function<void(TOOBaseCursor&)> FOnFontChange;
  std::function<void(TOOBaseCursor&)> FOnParaChange;

  // The office cursor this wrapper stands for; empty until an owner aims it.
  const OfficeRef& Object() const { return FCursorObj; }
  void Target(const OfficeRef& cursor, const OfficeRef& document) {
    FCursorObj = cursor;
    FDocument = document;
  }
  void TargetDocument(const OfficeRef& document) { FDocument = document; }

 protected:
  OfficeRef FDocument;
  TOpenCT FCursorType = octOther;
  TOOCharProperties FFont;
  TOOParaProperties FPara;
  OfficeRef FCursorObj;
};

// A cursor in a text: body, header, footer, frame or table cell.
class TOOTextCursor : public TOOBaseCursor {
 public:
  TOOTextCursor() { FCursorType = octWriter; }
  // Without Expand the cursor ends collapsed at the end.
  void GotoEnd(bool Expand) override;
  void CollapseToStart();
  void CollapseToEnd();
  bool IsCollapsed();
  std::string Text();
  // Replaces the selection by the text; FOnTextChange follows.
  void Text(const std::string& value);
  TOpenBT BreakType();
  void BreakType(TOpenBT value);
  // Text fields go in at the cursor without replacing its selection. A date
  // format, fixed flag or adjustment the office refuses is left unset.
  void InsertDateTime(bool IsFixed, bool IsDate, std::int32_t Format, std::int32_t Adjust);
  void InsertPageNumber();
  void InsertPageCount();

  std::function<void(TOOBaseCursor&)> FOnTextChange;

 private:
  void InsertField(const OfficeRef& field);
  OfficeRef CreateField(const char* service);
  void TextChanged() {
    if (FOnTextChange) FOnTextChange(*this);
  }
};

class TOOViewCursor;

// A cursor of the document model: the body text, or a header or footer part
// of a text page style (FWriterHFType).
class TOOModelCursor : public TOOTextCursor {
 public:
  bool GotoNextWord(bool Expand);
  bool GotoPreviousWord(bool Expand);
  bool GotoStartOfWord(bool Expand);
  bool GotoEndOfWord(bool Expand);
  bool GotoNextSentence(bool Expand);
  bool GotoPreviousSentence(bool Expand);
  bool GotoStartOfSentence(bool Expand);
  bool GotoEndOfSentence(bool Expand);
  bool GotoNextParagraph(bool Expand);
  bool GotoPreviousParagraph(bool Expand);
  bool GotoStartOfParagraph(bool Expand);
  bool GotoEndOfParagraph(bool Expand);
  bool IsStartOfWord();
  bool IsEndOfWord();
  bool IsStartOfSentence();
  bool IsEndOfSentence();
  bool IsStartOfParagraph();
  bool IsEndOfParagraph();
  // Selects exactly what the other cursor selects.
  void SyncFrom(TOOViewCursor& Cursor);

  TOpenWH FWriterHFType = owhNone;
};

// The cursor of the document's view: pages and lines as laid out.
class TOOViewCursor : public TOOTextCursor {
 public:
  void SyncFrom(TOOModelCursor& Cursor);
  std::int32_t PageNumber();
  std::string PageStyleName();
  // Starts the named page style at the cursor.
  void PageStyleName(const std::string& value);
  bool JumpToPage(std::int32_t PageNumber);
  bool JumpToFirstPage();
  bool JumpToLastPage();
  bool JumpToNextPage();
  bool JumpToPreviousPage();
  bool JumpToStartOfPage();
  bool JumpToEndOfPage();
  void GotoStartOfLine(bool Expand);
  void GotoEndOfLine(bool Expand);
  bool IsAtStartOfLine();
  bool IsAtEndOfLine();
};

}  // namespace uoo
