#pragma once

#include "uOpenOffice/OfficeRef.h"
#include "uOpenOffice/OpenTypes.h"
#include "uOpenOffice/TextTypes.h"

namespace uoo {

// The border of a text table or a spreadsheet range, written through its
// TableBorder struct: one side at a time, or all six lines at once.
class TOOTableBorder {
 public:
  TOOTableBorder() = default;
  TOOTableBorder(const TOOTableBorder&) = delete;
  TOOTableBorder& operator=(const TOOTableBorder&) = delete;
  virtual ~TOOTableBorder() = default;
  virtual void ClearReferences() { FTableBorderObj.Clear(); }
  void Target(const OfficeRef& object) { FTableBorderObj = object; }

  // Writing a side changes only that side.
  TOpenBorderLine Left();
  void Left(const TOpenBorderLine& value);
  TOpenBorderLine Right();
  void Right(const TOpenBorderLine& value);
  TOpenBorderLine Top();
  void Top(const TOpenBorderLine& value);
  TOpenBorderLine Bottom();
  void Bottom(const TOpenBorderLine& value);
  TOpenBorderLine Horizontal();
  void Horizontal(const TOpenBorderLine& value);
  TOpenBorderLine Vertical();
  void Vertical(const TOpenBorderLine& value);

  // The outer lines get Value unless Lines is otbNone; the inner horizontal
  // and vertical lines get it as Lines says, else no line.
  void SetAll(const TOpenBorderLine& Value, TOpenTB Lines);

 private:
  enum class Side { Left, Right, Top, Bottom, Horizontal, Vertical };
  TOpenBorderLine ReadSide(Side side);
  void WriteSide(Side side, const TOpenBorderLine& value);

  OfficeRef FTableBorderObj;
};

}  // namespace uoo
