/*
 * Exposes the text frames and pictures of a Writer document as wrappers that read and write
 * properties by office name on FFrameObj, mostly through the macros below. TOOTextFrames and
 * TOOGraphicFrames each own one frame wrapper and re-aim it with Aim at every lookup. Every
 * reference they hand out therefore shows the frame fetched last. Margin and Border re-target
 * their helper at the current frame on each call for the same reason. LoadGraphicInto changes a
 * picture only after the office accepts the file's format.
 */
#include "uOpenOffice/TOOFrames.h"

#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/drawing/ColorMode.hpp>
#include <com/sun/star/graphic/XGraphic.hpp>
#include <com/sun/star/graphic/XGraphicProvider.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/text/GraphicCrop.hpp>
#include <com/sun/star/text/WrapTextMode.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextFramesSupplier.hpp>
#include <com/sun/star/text/XTextGraphicObjectsSupplier.hpp>
#include <filesystem>

#include "uOpenOffice/FileNames.h"
#include "uOpenOffice/OfficeError.h"
#include "uOpenOffice/TOOCursors.h"
#include "uOpenOffice/detail/Records.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

namespace {

// These narrow a value to the integer width a property declares. With Int16, a RelativeWidth of 50
// becomes sal_Int16 50, but values outside -32768..32767 do not survive the cast.
Any Int16(std::int32_t value) { return Any(static_cast<sal_Int16>(value)); }
Any Int32(std::int32_t value) { return Any(static_cast<sal_Int32>(value)); }

// Asked of the document on every call and never cached, so counts and lookups see frames added or
// removed since the last call.
OfficeRef TextFrames(const OfficeRef& document) {
  return Keep(As<css::text::XTextFramesSupplier>(document)->getTextFrames());
}

OfficeRef GraphicObjects(const OfficeRef& document) {
  return Keep(As<css::text::XTextGraphicObjectsSupplier>(document)->getGraphicObjects());
}

bool Has(const OfficeRef& collection, const std::string& name) {
  return As<css::container::XNameAccess>(collection)->hasByName(U(name));
}

}  // namespace

// Each macro defines a getter and setter pair on FFrameObj. Office is the office's property name,
// which may differ from Member, as BackColorTransparent maps to BackTransparent.
#define KORVALD_FRAME_BOOL(Class, Member, Office)                      \
  bool Class::Member() { return ToBool(ReadProp(FFrameObj, Office)); } \
  void Class::Member(bool value) { WriteProp(FFrameObj, Office, Any(value)); }
// Reads go through ToInt whatever the width, while Make picks the integer type that is written.
#define KORVALD_FRAME_INT(Class, Member, Office, Make)                        \
  std::int32_t Class::Member() { return ToInt(ReadProp(FFrameObj, Office)); } \
  void Class::Member(std::int32_t value) { WriteProp(FFrameObj, Office, Make(value)); }
// For enums, the value is written as a 16-bit integer and read back by cast, so the numbering of
// Type must equal the office's constants.
#define KORVALD_FRAME_ORDINAL(Class, Member, Type, Office)                               \
  Type Class::Member() { return static_cast<Type>(ToInt(ReadProp(FFrameObj, Office))); } \
  void Class::Member(Type value) {                                                       \
    WriteProp(FFrameObj, Office, Int16(static_cast<std::int32_t>(value)));               \
  }

void TOOBaseFrame::ClearReferences() {
  FDocument.Clear();
  FFrameObj.Clear();
  FMargin.ClearReferences();
  FBorder.ClearReferences();
}

std::string TOOBaseFrame::Name() {
  return Call([&] { return S(As<css::container::XNamed>(FFrameObj)->getName()); });
}

void TOOBaseFrame::Name(const std::string& value) {
  Call([&] { As<css::container::XNamed>(FFrameObj)->setName(U(value)); });
}

// The helper is re-targeted on each call because a collection may have re-aimed FFrameObj since
// the last call. The same member is returned every time.
TOOMargin& TOOBaseFrame::Margin() {
  FMargin.Target(FFrameObj);
  return FMargin;
}

TOOBorder& TOOBaseFrame::Border() {
  FBorder.Target(FFrameObj);
  return FBorder;
}

KORVALD_FRAME_INT(TOOBaseFrame, Width, "Width", Int32)
KORVALD_FRAME_INT(TOOBaseFrame, Height, "Height", Int32)
KORVALD_FRAME_INT(TOOBaseFrame, RelativeWidth, "RelativeWidth", Int16)
KORVALD_FRAME_INT(TOOBaseFrame, RelativeHeight, "RelativeHeight", Int16)
KORVALD_FRAME_INT(TOOBaseFrame, Distance, "Distance", Int32)
KORVALD_FRAME_BOOL(TOOBaseFrame, BackColorTransparent, "BackTransparent")
KORVALD_FRAME_BOOL(TOOBaseFrame, ContentProtected, "ContentProtected")
KORVALD_FRAME_BOOL(TOOBaseFrame, PositionProtected, "PositionProtected")
KORVALD_FRAME_BOOL(TOOBaseFrame, SizeProtected, "SizeProtected")
KORVALD_FRAME_BOOL(TOOBaseFrame, SyncWidthToHeight, "IsSyncWidthToHeight")
KORVALD_FRAME_BOOL(TOOBaseFrame, SyncHeightToWidth, "IsSyncHeightToWidth")
KORVALD_FRAME_BOOL(TOOBaseFrame, Opaque, "Opaque")
KORVALD_FRAME_BOOL(TOOBaseFrame, PageToggle, "PageToggle")
KORVALD_FRAME_BOOL(TOOBaseFrame, Print, "Print")
KORVALD_FRAME_ORDINAL(TOOBaseFrame, HoriOrient, TOpenFHO, "HoriOrient")
KORVALD_FRAME_INT(TOOBaseFrame, HoriOrientPosition, "HoriOrientPosition", Int32)
KORVALD_FRAME_ORDINAL(TOOBaseFrame, HoriOrientRelation, TOpenRO, "HoriOrientRelation")
KORVALD_FRAME_ORDINAL(TOOBaseFrame, VertOrient, TOpenFVO, "VertOrient")
KORVALD_FRAME_INT(TOOBaseFrame, VertOrientPosition, "VertOrientPosition", Int32)
KORVALD_FRAME_ORDINAL(TOOBaseFrame, VertOrientRelation, TOpenRO, "VertOrientRelation")

TColor TOOBaseFrame::BackColor() { return SwapColorBytes(ToInt(ReadProp(FFrameObj, "BackColor"))); }
// SwapColorBytes is applied on write as on read, converting between TColor's byte order and the
// office's.
void TOOBaseFrame::BackColor(TColor value) {
  WriteProp(FFrameObj, "BackColor", Int32(SwapColorBytes(value)));
}
TOpenShadowFormat TOOBaseFrame::ShadowFormat() {
  return FromOfficeShadow(ReadProp(FFrameObj, "ShadowFormat"));
}
void TOOBaseFrame::ShadowFormat(const TOpenShadowFormat& value) {
  WriteProp(FFrameObj, "ShadowFormat", ToOfficeShadow(value));
}
TOpenFSR TOOBaseFrame::Surround() {
  return static_cast<TOpenFSR>(ToInt(ReadProp(FFrameObj, "Surround")));
}
// Written as a WrapTextMode enum value, not a plain integer. The TOpenFSR ordinal passes through
// unchanged, so both must number their members alike.
void TOOBaseFrame::Surround(TOpenFSR value) {
  WriteProp(FFrameObj, "Surround", EnumAny<css::text::WrapTextMode>(static_cast<int>(value)));
}

TOOTextFrame::TOOTextFrame() : FModelCursor(std::make_unique<TOOModelCursor>()) {}

// Defaulted here, where TOOModelCursor is complete, because the header only forward-declares it
// and unique_ptr needs the full type to delete it.
TOOTextFrame::~TOOTextFrame() = default;

// Clearing FOldName makes the next ModelCursor call build a new cursor.
void TOOTextFrame::ClearReferences() {
  TOOBaseFrame::ClearReferences();
  FOldName.clear();
  FModelCursor->ClearReferences();
}

// FOldName is cleared before renaming, so the next ModelCursor call rebuilds its cursor even if
// the new name equals the remembered one.
void TOOTextFrame::Name(const std::string& value) {
  FOldName.clear();
  TOOBaseFrame::Name(value);
}

KORVALD_FRAME_BOOL(TOOTextFrame, AutoHeight, "FrameIsAutomaticHeight")

TOOModelCursor& TOOTextFrame::ModelCursor() {
  // The frame name is the cache key. If frames "A" then "B" are fetched, "A" differs from "B" and
  // a new cursor is made. An unnamed frame leaves FOldName empty, so its cursor is rebuilt on
  // every call.
  const std::string name = Name();
  if (FOldName.empty() || FOldName != name) {
    FModelCursor->ClearReferences();
    FModelCursor->Target(
        Call([&] { return Keep(As<css::text::XText>(FFrameObj)->createTextCursor()); }), FDocument);
    FOldName = name;
  }
  // Done on every call, even when the cursor is kept, so the cursor follows the document the frame
  // was last aimed with.
  FModelCursor->TargetDocument(FDocument);
  return *FModelCursor;
}

KORVALD_FRAME_BOOL(TOOGraphicFrame, SurroundContour, "SurroundContour")
KORVALD_FRAME_BOOL(TOOGraphicFrame, ContourOutside, "ContourOutside")
KORVALD_FRAME_BOOL(TOOGraphicFrame, HoriMirroredOnEvenPages, "HoriMirroredOnEvenPages")
KORVALD_FRAME_BOOL(TOOGraphicFrame, HoriMirroredOnOddPages, "HoriMirroredOnOddPages")
KORVALD_FRAME_BOOL(TOOGraphicFrame, VertMirrored, "VertMirrored")
KORVALD_FRAME_INT(TOOGraphicFrame, AdjustLuminance, "AdjustLuminance", Int16)
KORVALD_FRAME_INT(TOOGraphicFrame, AdjustContrast, "AdjustContrast", Int16)
KORVALD_FRAME_INT(TOOGraphicFrame, AdjustRed, "AdjustRed", Int16)
KORVALD_FRAME_INT(TOOGraphicFrame, AdjustGreen, "AdjustGreen", Int16)
KORVALD_FRAME_INT(TOOGraphicFrame, AdjustBlue, "AdjustBlue", Int16)
KORVALD_FRAME_INT(TOOGraphicFrame, Transparency, "Transparency", Int16)
KORVALD_FRAME_BOOL(TOOGraphicFrame, IsInverted, "GraphicIsInverted")

double TOOGraphicFrame::Gamma() { return ToDouble(ReadProp(FFrameObj, "Gamma")); }
void TOOGraphicFrame::Gamma(double value) { WriteProp(FFrameObj, "Gamma", Any(value)); }
TOpenCR TOOGraphicFrame::ColorMode() {
  return static_cast<TOpenCR>(ToInt(ReadProp(FFrameObj, "GraphicColorMode")));
}
void TOOGraphicFrame::ColorMode(TOpenCR value) {
  WriteProp(FFrameObj, "GraphicColorMode",
            EnumAny<css::drawing::ColorMode>(static_cast<int>(value)));
}
// If the property holds no GraphicCrop, extraction leaves crop default-constructed and all four
// sides come back 0. Top, Bottom, Left and Right map across by name.
TOpenGraphicCrop TOOGraphicFrame::Crop() {
  css::text::GraphicCrop crop;
  ReadProp(FFrameObj, "GraphicCrop") >>= crop;
  return {crop.Top, crop.Bottom, crop.Left, crop.Right};
}
void TOOGraphicFrame::Crop(const TOpenGraphicCrop& value) {
  WriteProp(FFrameObj, "GraphicCrop",
            Any(css::text::GraphicCrop(value.Top, value.Bottom, value.Left, value.Right)));
}
TOpenSize TOOGraphicFrame::ActualSize() {
  css::awt::Size size;
  ReadProp(FFrameObj, "ActualSize") >>= size;
  return {size.Width, size.Height};
}
void TOOGraphicFrame::ActualSize(const TOpenSize& value) {
  WriteProp(FFrameObj, "ActualSize", Any(css::awt::Size(value.Width, value.Height)));
}

#undef KORVALD_FRAME_BOOL
#undef KORVALD_FRAME_INT
#undef KORVALD_FRAME_ORDINAL

// The descriptor query checks the type before the target is touched, so an unreadable file leaves
// the old picture in place. The same one-entry URL list serves both queries.
void LoadGraphicInto(const OfficeRef& target, const OfficeRef& provider,
                     const std::string& FileName, bool emptyFirst) {
  Call([&] {
    const css::beans::PropertyValue url = MakePropertyValue("URL", Any(U(FileNameToURL(FileName))));
    const Sequence<css::beans::PropertyValue> list(&url, 1);
    auto graphics = As<css::graphic::XGraphicProvider>(provider);
    // A file the office cannot read answers no descriptor, or one of type 0.
    sal_Int8 type = 0;
    // Any office exception during the descriptor query counts as type 0, so the caller gets the
    // format error instead.
    try {
      auto descriptor = graphics->queryGraphicDescriptor(list);
      if (descriptor.is()) GetProp(Keep(descriptor), "GraphicType") >>= type;
    } catch (const css::uno::Exception&) {
      type = 0;
    }
    if (type == 0) throw LayerCheckError("File format not support.");
    // Only a target that already holds a picture is emptied, and the empty reference is written
    // before the new graphic.
    if (emptyFirst && GetProp(target, "Graphic").hasValue()) {
      SetProp(target, "Graphic", Any(Reference<css::graphic::XGraphic>()));
    }
    SetProp(target, "Graphic", Any(graphics->queryGraphic(list)));
  });
}

// The error_code overload keeps std::filesystem from throwing. A missing path, a directory or a
// path that cannot be inspected all give "File not found.". FServices is filled by
// TOOGraphicFrames::Aim, and while it is empty ThrowEmptyReference is called.
void TOOGraphicFrame::LoadFromFile(const std::string& FileName) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(std::filesystem::path(FileName), error)) {
    throw LayerCheckError("File not found.");
  }
  if (!FServices) ThrowEmptyReference();
  LoadGraphicInto(FFrameObj, FServices("com.sun.star.graphic.GraphicProvider"), FileName, true);
}

void TOOTextFrames::ClearReferences() {
  FDocument.Clear();
  FTextFrame.ClearReferences();
}

std::int32_t TOOTextFrames::Count() {
  return Call([&] {
    return static_cast<std::int32_t>(
        As<css::container::XIndexAccess>(TextFrames(FDocument))->getCount());
  });
}

// The single FTextFrame is re-aimed, so a reference from an earlier lookup now shows this frame
// too. Read what you need before the next lookup.
TOOTextFrame& TOOTextFrames::GetTextFrame(std::int32_t Index) {
  const OfficeRef frame = Call([&] {
    return KeepAny(As<css::container::XIndexAccess>(TextFrames(FDocument))->getByIndex(Index));
  });
  FTextFrame.Aim(frame, FDocument);
  return FTextFrame;
}

TOOTextFrame& TOOTextFrames::GetTextFrameByName(const std::string& TextFrameName) {
  const OfficeRef frame = Call([&] {
    return KeepAny(
        As<css::container::XNameAccess>(TextFrames(FDocument))->getByName(U(TextFrameName)));
  });
  FTextFrame.Aim(frame, FDocument);
  return FTextFrame;
}

bool TOOTextFrames::IsExist(const std::string& TextFrameName) {
  return Call([&] { return Has(TextFrames(FDocument), TextFrameName); });
}

// The cursor type is checked before any office call. The frame comes from the document's service
// factory and goes into the document's body text with the absorb flag set. An empty name skips
// setName.
void TOOTextFrames::Append(const std::string& TextFrameName, TOOBaseCursor& Cursor) {
  if (Cursor.CursorType() == octOther) throw LayerCheckError("Cursor must be a Writer property.");
  Call([&] {
    if (Has(TextFrames(FDocument), TextFrameName) ||
        Has(GraphicObjects(FDocument), TextFrameName)) {
      throw LayerCheckError("Text frame with specified name is already exists.");
    }
    auto frame = As<css::text::XTextContent>(
        Keep(As<css::lang::XMultiServiceFactory>(FDocument)->createInstance(
            U("com.sun.star.text.TextFrame"))));
    As<css::text::XTextDocument>(FDocument)->getText()->insertTextContent(
        As<css::text::XTextRange>(Cursor.Object()), frame, true);
    if (!TextFrameName.empty()) As<css::container::XNamed>(Keep(frame))->setName(U(TextFrameName));
  });
}

void TOOGraphicFrames::ClearReferences() {
  FDocument.Clear();
  FGraphicFrame.ClearReferences();
}

std::int32_t TOOGraphicFrames::Count() {
  return Call([&] {
    return static_cast<std::int32_t>(
        As<css::container::XIndexAccess>(GraphicObjects(FDocument))->getCount());
  });
}

// This re-aims the single FGraphicFrame, whose FServices stays as Aim set it.
TOOGraphicFrame& TOOGraphicFrames::GetGraphicFrame(std::int32_t Index) {
  const OfficeRef frame = Call([&] {
    return KeepAny(As<css::container::XIndexAccess>(GraphicObjects(FDocument))->getByIndex(Index));
  });
  FGraphicFrame.Aim(frame, FDocument);
  return FGraphicFrame;
}

TOOGraphicFrame& TOOGraphicFrames::GetGraphicFrameByName(const std::string& GraphicFrameName) {
  const OfficeRef frame = Call([&] {
    return KeepAny(
        As<css::container::XNameAccess>(GraphicObjects(FDocument))->getByName(U(GraphicFrameName)));
  });
  FGraphicFrame.Aim(frame, FDocument);
  return FGraphicFrame;
}

bool TOOGraphicFrames::IsExist(const std::string& GraphicFrameName) {
  return Call([&] { return Has(GraphicObjects(FDocument), GraphicFrameName); });
}

// Unlike the text-frame Append, the picture goes into the text the cursor's range belongs to, not
// always the body. The name check looks at pictures first, then text frames.
void TOOGraphicFrames::Append(const std::string& GraphicFrameName, TOOBaseCursor& Cursor) {
  if (Cursor.CursorType() == octOther) throw LayerCheckError("Cursor must be a Writer property.");
  Call([&] {
    if (Has(GraphicObjects(FDocument), GraphicFrameName) ||
        Has(TextFrames(FDocument), GraphicFrameName)) {
      throw LayerCheckError("Frame with specified name is already exists.");
    }
    auto frame = As<css::text::XTextContent>(
        Keep(As<css::lang::XMultiServiceFactory>(FDocument)->createInstance(
            U("com.sun.star.text.TextGraphicObject"))));
    auto range = As<css::text::XTextRange>(Cursor.Object());
    range->getText()->insertTextContent(range, frame, true);
    if (!GraphicFrameName.empty()) {
      As<css::container::XNamed>(Keep(frame))->setName(U(GraphicFrameName));
    }
  });
}

}  // namespace uoo
