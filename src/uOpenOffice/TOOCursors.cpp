/*
 * Drives office text, table and view cursors of a Writer document. The base class tries the
 * table-cursor interface first for each movement and otherwise falls back to the text or view
 * cursor interface. Derived classes add collapsing, text and field insertion, word, sentence and
 * paragraph moves, and page and line moves, many generated by two macros. Font and paragraph
 * groups are aimed at the cursor only when requested, and their change hooks are forwarded to the
 * cursor's owner. Target must set cursor and document first, since fields are created from the
 * document's service factory.
 */
#include "uOpenOffice/TOOCursors.h"

#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/style/BreakType.hpp>
#include <com/sun/star/text/XPageCursor.hpp>
#include <com/sun/star/text/XParagraphCursor.hpp>
#include <com/sun/star/text/XSentenceCursor.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextTableCursor.hpp>
#include <com/sun/star/text/XWordCursor.hpp>
#include <com/sun/star/view/XLineCursor.hpp>
#include <com/sun/star/view/XViewCursor.hpp>

#include "uOpenOffice/OfficeError.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

namespace {

// The cursor kinds answer the same movements through different interfaces:
// a table cursor moves between cells, a view cursor also up and down.
template <typename I>
Reference<I> Maybe(const OfficeRef& cursor) {
  // UNO_QUERY yields an empty reference instead of throwing when the object lacks I, which lets
  // callers test is() and fall back.
  return Reference<I>(Ref(cursor), css::uno::UNO_QUERY);
}

void CheckWriterCursor(const TOOBaseCursor& cursor) {
  // Among these classes TOOTextCursor sets octWriter in its constructor; a cursor still at the
  // default octOther is refused.
  if (cursor.CursorType() == octOther) throw LayerCheckError("Cursor must be a Writer property.");
}

// This cursor selects exactly what the other selects.
void SelectAs(const OfficeRef& cursor, const OfficeRef& other) {
  Call([&] {
    auto range = As<css::text::XTextRange>(other);
    auto self = As<css::text::XTextCursor>(cursor);
    // The first call collapses the cursor at the other's start, the second extends it to the
    // other's end; one call could not both move and select.
    self->gotoRange(range->getStart(), false);
    self->gotoRange(range->getEnd(), true);
  });
}

}  // namespace

TOOBaseCursor::TOOBaseCursor() {
  // The lambdas capture this; copying is deleted, so the captured pointer keeps naming this
  // wrapper.
  FFont.FOnChange = [this](TOOCharProperties&) {
    if (FOnFontChange) FOnFontChange(*this);
  };
  FPara.FOnChange = [this](TOOParaProperties&) {
    if (FOnParaChange) FOnParaChange(*this);
  };
}

void TOOBaseCursor::ClearReferences() {
  FDocument.Clear();
  FCursorObj.Clear();
  FFont.ClearReferences();
  FPara.ClearReferences();
}

TOOCharProperties& TOOBaseCursor::Font() {
  FFont.Target(FCursorObj);
  return FFont;
}

TOOParaProperties& TOOBaseCursor::Para() {
  FPara.Target(FCursorObj);
  return FPara;
}

bool TOOBaseCursor::GoLeft(std::int32_t Count, bool Expand) {
  return Call([&] {
    // Count is narrowed to sal_Int16, so it must stay within that range (up to 32767) to reach the
    // office unchanged; the same holds for the other moves.
    const auto count = static_cast<sal_Int16>(Count);
    // A table cursor is checked first because it moves between cells; any other cursor moves by
    // characters through XTextCursor.
    if (auto table = Maybe<css::text::XTextTableCursor>(FCursorObj); table.is()) {
      return static_cast<bool>(table->goLeft(count, Expand));
    }
    return static_cast<bool>(As<css::text::XTextCursor>(FCursorObj)->goLeft(count, Expand));
  });
}

bool TOOBaseCursor::GoRight(std::int32_t Count, bool Expand) {
  return Call([&] {
    const auto count = static_cast<sal_Int16>(Count);
    if (auto table = Maybe<css::text::XTextTableCursor>(FCursorObj); table.is()) {
      return static_cast<bool>(table->goRight(count, Expand));
    }
    return static_cast<bool>(As<css::text::XTextCursor>(FCursorObj)->goRight(count, Expand));
  });
}

bool TOOBaseCursor::GoUp(std::int32_t Count, bool Expand) {
  return Call([&] {
    const auto count = static_cast<sal_Int16>(Count);
    if (auto table = Maybe<css::text::XTextTableCursor>(FCursorObj); table.is()) {
      return static_cast<bool>(table->goUp(count, Expand));
    }
    // Outside a table, vertical moves need XViewCursor, which the document's view cursor offers.
    return static_cast<bool>(As<css::view::XViewCursor>(FCursorObj)->goUp(count, Expand));
  });
}

bool TOOBaseCursor::GoDown(std::int32_t Count, bool Expand) {
  return Call([&] {
    const auto count = static_cast<sal_Int16>(Count);
    if (auto table = Maybe<css::text::XTextTableCursor>(FCursorObj); table.is()) {
      return static_cast<bool>(table->goDown(count, Expand));
    }
    return static_cast<bool>(As<css::view::XViewCursor>(FCursorObj)->goDown(count, Expand));
  });
}

void TOOBaseCursor::GotoStart(bool Expand) {
  Call([&] {
    if (auto table = Maybe<css::text::XTextTableCursor>(FCursorObj); table.is()) {
      table->gotoStart(Expand);
    } else {
      As<css::text::XTextCursor>(FCursorObj)->gotoStart(Expand);
    }
  });
}

void TOOBaseCursor::GotoEnd(bool Expand) {
  Call([&] {
    if (auto table = Maybe<css::text::XTextTableCursor>(FCursorObj); table.is()) {
      table->gotoEnd(Expand);
    } else {
      As<css::text::XTextCursor>(FCursorObj)->gotoEnd(Expand);
    }
  });
}

void TOOTextCursor::GotoEnd(bool Expand) {
  Call([&] {
    auto cursor = As<css::text::XTextCursor>(FCursorObj);
    // collapseToEnd after a non-expanding gotoEnd makes sure no earlier selection survives the
    // move.
    cursor->gotoEnd(Expand);
    if (!Expand) cursor->collapseToEnd();
  });
}

void TOOTextCursor::CollapseToStart() {
  Call([&] { As<css::text::XTextCursor>(FCursorObj)->collapseToStart(); });
}

void TOOTextCursor::CollapseToEnd() {
  Call([&] { As<css::text::XTextCursor>(FCursorObj)->collapseToEnd(); });
}

bool TOOTextCursor::IsCollapsed() {
  return Call(
      [&] { return static_cast<bool>(As<css::text::XTextCursor>(FCursorObj)->isCollapsed()); });
}

std::string TOOTextCursor::Text() {
  return Call([&] { return S(As<css::text::XTextRange>(FCursorObj)->getString()); });
}

void TOOTextCursor::Text(const std::string& value) {
  Call([&] { As<css::text::XTextRange>(FCursorObj)->setString(U(value)); });
  // TextChanged runs after the office call; InsertField keeps the same order.
  TextChanged();
}

TOpenBT TOOTextCursor::BreakType() {
  return static_cast<TOpenBT>(ToInt(ReadProp(FCursorObj, "BreakType")));
}

void TOOTextCursor::BreakType(TOpenBT value) {
  WriteProp(FCursorObj, "BreakType", EnumAny<css::style::BreakType>(static_cast<int>(value)));
}

OfficeRef TOOTextCursor::CreateField(const char* service) {
  return Call([&] {
    // Needs FDocument to be a document offering XMultiServiceFactory, set by Target or
    // TargetDocument; the created field is not yet in the text.
    return Keep(As<css::lang::XMultiServiceFactory>(FDocument)->createInstance(U(service)));
  });
}

void TOOTextCursor::InsertField(const OfficeRef& field) {
  Call([&] {
    auto range = As<css::text::XTextRange>(FCursorObj);
    // The false absorb flag inserts the field beside the selection instead of replacing it.
    range->getText()->insertTextContent(range, As<css::text::XTextContent>(field), false);
  });
  TextChanged();
}

void TOOTextCursor::InsertDateTime(bool IsFixed, bool IsDate, std::int32_t Format,
                                   std::int32_t Adjust) {
  const OfficeRef field = CreateField("com.sun.star.text.TextField.DateTime");
  // IsDate goes through WriteProp outside the try, so the catch below does not cover it; only the
  // three later properties can be skipped.
  WriteProp(field, "IsDate", Any(IsDate));
  // A format the office refuses must not cost the field: the first refusal
  // ends the optional properties.
  try {
    // Order matters: a refused NumberFormat also leaves IsFixed and Adjust unset, and a refused
    // IsFixed leaves Adjust unset.
    SetProp(field, "NumberFormat", Any(static_cast<sal_Int32>(Format)));
    SetProp(field, "IsFixed", Any(IsFixed));
    SetProp(field, "Adjust", Any(static_cast<sal_Int32>(Adjust)));
  } catch (const css::uno::Exception&) {
  }
  InsertField(field);
}

void TOOTextCursor::InsertPageNumber() {
  const OfficeRef field = CreateField("com.sun.star.text.TextField.PageNumber");
  // Page number and page count fields get the same NumberingType value before insertion.
  WriteProp(field, "NumberingType", Any(sal_Int16(4)));
  InsertField(field);
}

void TOOTextCursor::InsertPageCount() {
  const OfficeRef field = CreateField("com.sun.star.text.TextField.PageCount");
  WriteProp(field, "NumberingType", Any(sal_Int16(4)));
  InsertField(field);
}

// Generates a bool method taking Expand that queries Interface on the cursor and returns the
// office's answer; the TEST form below does the same for calls without arguments.
#define KORVALD_CURSOR_MOVE(Class, Interface, Name, call)                                    \
  bool Class::Name(bool Expand) {                                                            \
    return Call([&] { return static_cast<bool>(As<Interface>(FCursorObj)->call(Expand)); }); \
  }
#define KORVALD_CURSOR_TEST(Class, Interface, Name, call)                              \
  bool Class::Name() {                                                                 \
    return Call([&] { return static_cast<bool>(As<Interface>(FCursorObj)->call()); }); \
  }

// Word, sentence and paragraph moves belong to model cursors; the page jumps further down use the
// TEST form because they take no Expand flag, yet they still move the cursor and report success.
KORVALD_CURSOR_MOVE(TOOModelCursor, css::text::XWordCursor, GotoNextWord, gotoNextWord)
KORVALD_CURSOR_MOVE(TOOModelCursor, css::text::XWordCursor, GotoPreviousWord, gotoPreviousWord)
KORVALD_CURSOR_MOVE(TOOModelCursor, css::text::XWordCursor, GotoStartOfWord, gotoStartOfWord)
KORVALD_CURSOR_MOVE(TOOModelCursor, css::text::XWordCursor, GotoEndOfWord, gotoEndOfWord)
KORVALD_CURSOR_MOVE(TOOModelCursor, css::text::XSentenceCursor, GotoNextSentence, gotoNextSentence)
KORVALD_CURSOR_MOVE(TOOModelCursor, css::text::XSentenceCursor, GotoPreviousSentence,
                    gotoPreviousSentence)
KORVALD_CURSOR_MOVE(TOOModelCursor, css::text::XSentenceCursor, GotoStartOfSentence,
                    gotoStartOfSentence)
KORVALD_CURSOR_MOVE(TOOModelCursor, css::text::XSentenceCursor, GotoEndOfSentence,
                    gotoEndOfSentence)
KORVALD_CURSOR_MOVE(TOOModelCursor, css::text::XParagraphCursor, GotoNextParagraph,
                    gotoNextParagraph)
KORVALD_CURSOR_MOVE(TOOModelCursor, css::text::XParagraphCursor, GotoPreviousParagraph,
                    gotoPreviousParagraph)
KORVALD_CURSOR_MOVE(TOOModelCursor, css::text::XParagraphCursor, GotoStartOfParagraph,
                    gotoStartOfParagraph)
KORVALD_CURSOR_MOVE(TOOModelCursor, css::text::XParagraphCursor, GotoEndOfParagraph,
                    gotoEndOfParagraph)
KORVALD_CURSOR_TEST(TOOModelCursor, css::text::XWordCursor, IsStartOfWord, isStartOfWord)
KORVALD_CURSOR_TEST(TOOModelCursor, css::text::XWordCursor, IsEndOfWord, isEndOfWord)
KORVALD_CURSOR_TEST(TOOModelCursor, css::text::XSentenceCursor, IsStartOfSentence,
                    isStartOfSentence)
KORVALD_CURSOR_TEST(TOOModelCursor, css::text::XSentenceCursor, IsEndOfSentence, isEndOfSentence)
KORVALD_CURSOR_TEST(TOOModelCursor, css::text::XParagraphCursor, IsStartOfParagraph,
                    isStartOfParagraph)
KORVALD_CURSOR_TEST(TOOModelCursor, css::text::XParagraphCursor, IsEndOfParagraph, isEndOfParagraph)
KORVALD_CURSOR_TEST(TOOViewCursor, css::text::XPageCursor, JumpToFirstPage, jumpToFirstPage)
KORVALD_CURSOR_TEST(TOOViewCursor, css::text::XPageCursor, JumpToLastPage, jumpToLastPage)
KORVALD_CURSOR_TEST(TOOViewCursor, css::text::XPageCursor, JumpToNextPage, jumpToNextPage)
KORVALD_CURSOR_TEST(TOOViewCursor, css::text::XPageCursor, JumpToPreviousPage, jumpToPreviousPage)
KORVALD_CURSOR_TEST(TOOViewCursor, css::text::XPageCursor, JumpToStartOfPage, jumpToStartOfPage)
KORVALD_CURSOR_TEST(TOOViewCursor, css::text::XPageCursor, JumpToEndOfPage, jumpToEndOfPage)
KORVALD_CURSOR_TEST(TOOViewCursor, css::view::XLineCursor, IsAtStartOfLine, isAtStartOfLine)
KORVALD_CURSOR_TEST(TOOViewCursor, css::view::XLineCursor, IsAtEndOfLine, isAtEndOfLine)

#undef KORVALD_CURSOR_MOVE
#undef KORVALD_CURSOR_TEST

void TOOModelCursor::SyncFrom(TOOViewCursor& Cursor) {
  // The other cursor is checked, not this one; this cursor then takes over its selection.
  CheckWriterCursor(Cursor);
  SelectAs(FCursorObj, Cursor.Object());
}

void TOOViewCursor::SyncFrom(TOOModelCursor& Cursor) {
  CheckWriterCursor(Cursor);
  SelectAs(FCursorObj, Cursor.Object());
}

std::int32_t TOOViewCursor::PageNumber() {
  // getPage returns sal_Int16, widened here; JumpToPage narrows the other way.
  return Call(
      [&] { return static_cast<std::int32_t>(As<css::text::XPageCursor>(FCursorObj)->getPage()); });
}

std::string TOOViewCursor::PageStyleName() {
  // Reading uses PageStyleName, the style in effect at the cursor, while the setter writes
  // PageDescName, which starts that style there.
  return ToString(ReadProp(FCursorObj, "PageStyleName"));
}

void TOOViewCursor::PageStyleName(const std::string& value) {
  WriteProp(FCursorObj, "PageDescName", Any(U(value)));
}

bool TOOViewCursor::JumpToPage(std::int32_t PageNumber) {
  return Call([&] {
    return static_cast<bool>(
        As<css::text::XPageCursor>(FCursorObj)->jumpToPage(static_cast<sal_Int16>(PageNumber)));
  });
}

void TOOViewCursor::GotoStartOfLine(bool Expand) {
  // Line moves exist only on the view cursor, where lines are known from the layout.
  Call([&] { As<css::view::XLineCursor>(FCursorObj)->gotoStartOfLine(Expand); });
}

void TOOViewCursor::GotoEndOfLine(bool Expand) {
  Call([&] { As<css::view::XLineCursor>(FCursorObj)->gotoEndOfLine(Expand); });
}

}  // namespace uoo
