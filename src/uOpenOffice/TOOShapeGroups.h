#pragma once

// Property groups of drawing shapes: line ends, the text frame and its
// cursor, and the shadow. Fill is TOOShFill, the plain line TOOBaseShLine.

#include <cstdint>
#include <functional>
#include <string>

#include "uOpenOffice/OfficeRef.h"
#include "uOpenOffice/OpenTypes.h"
#include "uOpenOffice/PropertyGroups.h"
#include "uOpenOffice/TOOCursors.h"

namespace uoo {

// The line of a shape, with its ends.
class TOOShLine : public TOOBaseShLine {
 public:
  std::string StartName();
  void StartName(const std::string& value);
  std::string EndName();
  void EndName(const std::string& value);
  bool StartCenter();
  void StartCenter(bool value);
  bool EndCenter();
  void EndCenter(bool value);
  std::int32_t StartWidth();
  void StartWidth(std::int32_t value);
  std::int32_t EndWidth();
  void EndWidth(std::int32_t value);
};

// A cursor in the text of a shape.
class TOOShapeCursor : public TOOBaseCursor {
 public:
  void GotoEnd(bool Expand) override;
  void CollapseToStart();
  void CollapseToEnd();
  bool IsCollapsed();
  std::string Text();
  void Text(const std::string& value);

  std::function<void(TOOBaseCursor&)> FOnTextChange;
};

// How the text of a shape is framed; enumerated members are the office's
// ordinals.
class TOOShText {
 public:
  TOOShText() = default;
  TOOShText(const TOOShText&) = delete;
  TOOShText& operator=(const TOOShText&) = delete;
  virtual ~TOOShText() = default;
  virtual void ClearReferences();
  void Target(const OfficeRef& shape) { FObj = shape; }

  bool AutoGrowWidth();
  void AutoGrowWidth(bool value);
  bool AutoGrowHeight();
  void AutoGrowHeight(bool value);
  bool ContourFrame();
  void ContourFrame(bool value);
  std::int32_t FitToSize();
  void FitToSize(std::int32_t value);
  std::int32_t HoriAlignment();
  void HoriAlignment(std::int32_t value);
  std::int32_t VertAlignment();
  void VertAlignment(std::int32_t value);
  std::int32_t LeftDistance();
  void LeftDistance(std::int32_t value);
  std::int32_t RightDistance();
  void RightDistance(std::int32_t value);
  std::int32_t UpperDistance();
  void UpperDistance(std::int32_t value);
  std::int32_t LowerDistance();
  void LowerDistance(std::int32_t value);
  std::int32_t MinimumFrameWidth();
  void MinimumFrameWidth(std::int32_t value);
  std::int32_t MinimumFrameHeight();
  void MinimumFrameHeight(std::int32_t value);
  std::int32_t MaximumFrameWidth();
  void MaximumFrameWidth(std::int32_t value);
  std::int32_t MaximumFrameHeight();
  void MaximumFrameHeight(std::int32_t value);
  std::int32_t AnimationAmount();
  void AnimationAmount(std::int32_t value);
  std::int32_t AnimationCount();
  void AnimationCount(std::int32_t value);
  std::int32_t AnimationDelay();
  void AnimationDelay(std::int32_t value);
  std::int32_t AnimationDirection();
  void AnimationDirection(std::int32_t value);
  std::int32_t AnimationKind();
  void AnimationKind(std::int32_t value);
  bool AnimationStartInside();
  void AnimationStartInside(bool value);
  bool AnimationStopInside();
  void AnimationStopInside(bool value);

  // A cursor in the shape's text, made again only when the shape (its name,
  // its kind, or the shape itself, as unnamed shapes share the empty name)
  // differs from the one it was made for.
  TOOShapeCursor& Cursor();

 private:
  OfficeRef FObj;
  TOOShapeCursor FCursor;
  std::string FOldName;
  std::string FOldSType;
  OfficeRef FOldShape;
};

class TOOShShadow {
 public:
  TOOShShadow() = default;
  TOOShShadow(const TOOShShadow&) = delete;
  TOOShShadow& operator=(const TOOShShadow&) = delete;
  virtual ~TOOShShadow() = default;
  virtual void ClearReferences() { FObj.Clear(); }
  void Target(const OfficeRef& shape) { FObj = shape; }

  bool Enable();
  void Enable(bool value);
  TColor Color();
  void Color(TColor value);
  std::int32_t Transparence();
  void Transparence(std::int32_t value);
  std::int32_t XDistance();
  void XDistance(std::int32_t value);
  std::int32_t YDistance();
  void YDistance(std::int32_t value);

 private:
  OfficeRef FObj;
};

}  // namespace uoo
