/*
 * Implements the shape property groups by reading and writing named properties of the office shape
 * each group targets, plus the cursor that edits a shape's text. Getters convert the property
 * value to a plain C++ type. Setters wrap the value in an Any of the exact integer width or enum
 * type, using the Int16/Int32 helpers and EnumAny. TOOShText builds most of its accessors from
 * three macros and caches one text cursor, which is rebuilt only when the targeted shape changes.
 * ClearReferences empties both the target and that cache.
 */
#include "uOpenOffice/TOOShapeGroups.h"

#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/drawing/TextAnimationDirection.hpp>
#include <com/sun/star/drawing/TextAnimationKind.hpp>
#include <com/sun/star/drawing/TextFitToSizeType.hpp>
#include <com/sun/star/drawing/TextHorizontalAdjust.hpp>
#include <com/sun/star/drawing/TextVerticalAdjust.hpp>
#include <com/sun/star/drawing/XShapeDescriptor.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextCursor.hpp>

#include "uOpenOffice/detail/Shapes.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

namespace {

// Setters choose the width per property: the Any carries sal_Int16 or sal_Int32, not the caller's
// int32, and a value outside the 16-bit range does not survive Int16's cast.
Any Int16(std::int32_t value) { return Any(static_cast<sal_Int16>(value)); }
Any Int32(std::int32_t value) { return Any(static_cast<sal_Int32>(value)); }

}  // namespace

// The line-end properties go through the Read and Write inherited from TOOBaseShLine, not through
// ReadProp on a stored target.
std::string TOOShLine::StartName() { return ToString(Read("LineStartName")); }
void TOOShLine::StartName(const std::string& value) { Write("LineStartName", Any(U(value))); }
std::string TOOShLine::EndName() { return ToString(Read("LineEndName")); }
void TOOShLine::EndName(const std::string& value) { Write("LineEndName", Any(U(value))); }
bool TOOShLine::StartCenter() { return ToBool(Read("LineStartCenter")); }
void TOOShLine::StartCenter(bool value) { Write("LineStartCenter", Any(value)); }
bool TOOShLine::EndCenter() { return ToBool(Read("LineEndCenter")); }
void TOOShLine::EndCenter(bool value) { Write("LineEndCenter", Any(value)); }
std::int32_t TOOShLine::StartWidth() { return ToInt(Read("LineStartWidth")); }
void TOOShLine::StartWidth(std::int32_t value) { Write("LineStartWidth", Int32(value)); }
std::int32_t TOOShLine::EndWidth() { return ToInt(Read("LineEndWidth")); }
void TOOShLine::EndWidth(std::int32_t value) { Write("LineEndWidth", Int32(value)); }

// With Expand false, the cursor is also collapsed at the end, so it selects nothing afterwards.
// With Expand true, the span from the old position to the end stays selected.
void TOOShapeCursor::GotoEnd(bool Expand) {
  Call([&] {
    auto cursor = As<css::text::XTextCursor>(FCursorObj);
    cursor->gotoEnd(Expand);
    if (!Expand) cursor->collapseToEnd();
  });
}

void TOOShapeCursor::CollapseToStart() {
  Call([&] { As<css::text::XTextCursor>(FCursorObj)->collapseToStart(); });
}

void TOOShapeCursor::CollapseToEnd() {
  Call([&] { As<css::text::XTextCursor>(FCursorObj)->collapseToEnd(); });
}

bool TOOShapeCursor::IsCollapsed() {
  return Call(
      [&] { return static_cast<bool>(As<css::text::XTextCursor>(FCursorObj)->isCollapsed()); });
}

// Returns the text the cursor spans, which is empty when the cursor is collapsed.
std::string TOOShapeCursor::Text() {
  return Call([&] { return S(As<css::text::XTextRange>(FCursorObj)->getString()); });
}

// Replaces the spanned text. Once the write returns, FOnTextChange runs with this cursor, if it is
// set.
void TOOShapeCursor::Text(const std::string& value) {
  Call([&] { As<css::text::XTextRange>(FCursorObj)->setString(U(value)); });
  if (FOnTextChange) FOnTextChange(*this);
}

// Dropping the remembered name, kind and shape as well as the cursor makes the next Cursor() call
// build a fresh one.
void TOOShText::ClearReferences() {
  FObj.Clear();
  FCursor.ClearReferences();
  FOldName.clear();
  FOldSType.clear();
  FOldShape.Clear();
}

// Each use defines a getter and setter pair for one property on FObj. The ENUM form reads the enum
// as its ordinal and writes the ordinal back as an Any of Type. The INT form takes the Any maker
// that fixes the width.
#define KORVALD_TEXT_BOOL(Member, Office)                             \
  bool TOOShText::Member() { return ToBool(ReadProp(FObj, Office)); } \
  void TOOShText::Member(bool value) { WriteProp(FObj, Office, Any(value)); }
#define KORVALD_TEXT_INT(Member, Office, Make)                               \
  std::int32_t TOOShText::Member() { return ToInt(ReadProp(FObj, Office)); } \
  void TOOShText::Member(std::int32_t value) { WriteProp(FObj, Office, Make(value)); }
#define KORVALD_TEXT_ENUM(Member, Office, Type)                              \
  std::int32_t TOOShText::Member() { return ToInt(ReadProp(FObj, Office)); } \
  void TOOShText::Member(std::int32_t value) { WriteProp(FObj, Office, EnumAny<Type>(value)); }

// Frame distances and frame sizes are written as 32-bit values. The three animation numbers
// (amount, count, delay) are written as 16-bit values.
KORVALD_TEXT_BOOL(AutoGrowWidth, "TextAutoGrowWidth")
KORVALD_TEXT_BOOL(AutoGrowHeight, "TextAutoGrowHeight")
KORVALD_TEXT_BOOL(ContourFrame, "TextContourFrame")
KORVALD_TEXT_ENUM(FitToSize, "TextFitToSize", css::drawing::TextFitToSizeType)
KORVALD_TEXT_ENUM(HoriAlignment, "TextHorizontalAdjust", css::drawing::TextHorizontalAdjust)
KORVALD_TEXT_ENUM(VertAlignment, "TextVerticalAdjust", css::drawing::TextVerticalAdjust)
KORVALD_TEXT_INT(LeftDistance, "TextLeftDistance", Int32)
KORVALD_TEXT_INT(RightDistance, "TextRightDistance", Int32)
KORVALD_TEXT_INT(UpperDistance, "TextUpperDistance", Int32)
KORVALD_TEXT_INT(LowerDistance, "TextLowerDistance", Int32)
KORVALD_TEXT_INT(MinimumFrameWidth, "TextMinimumFrameWidth", Int32)
KORVALD_TEXT_INT(MinimumFrameHeight, "TextMinimumFrameHeight", Int32)
KORVALD_TEXT_INT(MaximumFrameWidth, "TextMaximumFrameWidth", Int32)
KORVALD_TEXT_INT(MaximumFrameHeight, "TextMaximumFrameHeight", Int32)
KORVALD_TEXT_INT(AnimationAmount, "TextAnimationAmount", Int16)
KORVALD_TEXT_INT(AnimationCount, "TextAnimationCount", Int16)
KORVALD_TEXT_INT(AnimationDelay, "TextAnimationDelay", Int16)
KORVALD_TEXT_ENUM(AnimationDirection, "TextAnimationDirection",
                  css::drawing::TextAnimationDirection)
KORVALD_TEXT_ENUM(AnimationKind, "TextAnimationKind", css::drawing::TextAnimationKind)
KORVALD_TEXT_BOOL(AnimationStartInside, "TextAnimationStartInside")
KORVALD_TEXT_BOOL(AnimationStopInside, "TextAnimationStopInside")

#undef KORVALD_TEXT_BOOL
#undef KORVALD_TEXT_INT
#undef KORVALD_TEXT_ENUM

TOOShapeCursor& TOOShText::Cursor() {
  // Name and kind are read from the office on every call, so a rename is noticed even when FObj
  // still points at the same shape.
  const auto [name, type] = Call(
      [&] { return std::pair(S(As<css::container::XNamed>(FObj)->getName()), ShapeTypeOf(FObj)); });
  // Rebuild when there is no cursor yet or when any remembered identity differs. Example: two
  // unnamed text shapes both give the name "" and the same kind, so only the FOldShape comparison
  // tells them apart when Target moves from one to the other.
  if (FCursor.Object().Empty() || name != FOldName || type != FOldSType ||
      FOldShape.get() != FObj.get()) {
    FCursor.ClearReferences();
    FCursor.Target(Call([&] { return Keep(As<css::text::XText>(FObj)->createTextCursor()); }),
                   OfficeRef());
    // Record what the cursor was built for. These three fields, compared against FObj, decide the
    // next rebuild.
    FOldName = name;
    FOldSType = type;
    FOldShape = FObj;
  }
  // Always returns the same member, so callers holding a reference see the new cursor after a
  // rebuild.
  return FCursor;
}

bool TOOShShadow::Enable() { return ToBool(ReadProp(FObj, "Shadow")); }
void TOOShShadow::Enable(bool value) { WriteProp(FObj, "Shadow", Any(value)); }
// The colour is converted with SwapColorBytes on both read and write, so callers deal only in
// TColor.
TColor TOOShShadow::Color() { return SwapColorBytes(ToInt(ReadProp(FObj, "ShadowColor"))); }
void TOOShShadow::Color(TColor value) {
  WriteProp(FObj, "ShadowColor", Int32(SwapColorBytes(value)));
}
// Transparence is written as a 16-bit value, while the two offsets below are written as 32-bit
// values.
std::int32_t TOOShShadow::Transparence() { return ToInt(ReadProp(FObj, "ShadowTransparence")); }
void TOOShShadow::Transparence(std::int32_t value) {
  WriteProp(FObj, "ShadowTransparence", Int16(value));
}
std::int32_t TOOShShadow::XDistance() { return ToInt(ReadProp(FObj, "ShadowXDistance")); }
void TOOShShadow::XDistance(std::int32_t value) {
  WriteProp(FObj, "ShadowXDistance", Int32(value));
}
std::int32_t TOOShShadow::YDistance() { return ToInt(ReadProp(FObj, "ShadowYDistance")); }
void TOOShShadow::YDistance(std::int32_t value) {
  WriteProp(FObj, "ShadowYDistance", Int32(value));
}

}  // namespace uoo
