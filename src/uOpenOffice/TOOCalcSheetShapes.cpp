// The drawing shapes of a sheet.

#include <com/sun/star/drawing/XDrawPageSupplier.hpp>

#include "uOpenOffice/TOOCalcSheet.h"
#include "uOpenOffice/TOOShapes.h"
#include "uOpenOffice/detail/Shapes.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

// The draw page is fetched anew through DrawPageOf on each call, so each shape accessor below aims
// at the page of the sheet this wrapper stands for now.
OfficeRef TOOCalcSheet::DrawPage() {
  return Call([&] { return DrawPageOf(FSheetObj); });
}

// Only the picture wrapper takes a maker; the other shape kinds are given none.
void TOOCalcSheet::ServiceMaker(OfficeServiceMaker maker) {
  FShapes->Graphic.ServiceMaker(std::move(maker));
}

// Each accessor re-aims the same wrapper held in FShapes, so a reference kept from an earlier call
// is re-aimed as well, since it is the same object.
TOOTextShapes& TOOCalcSheet::TextShapes() {
  FShapes->Text.Aim(DrawPage(), FDocument);
  return FShapes->Text;
}

TOOLineShapes& TOOCalcSheet::LineShapes() {
  FShapes->Line.Aim(DrawPage(), FDocument);
  return FShapes->Line;
}

TOOGraphicShapes& TOOCalcSheet::GraphicShapes() {
  FShapes->Graphic.Aim(DrawPage(), FDocument);
  return FShapes->Graphic;
}

TOOEllipseShapes& TOOCalcSheet::EllipseShapes() {
  FShapes->Ellipse.Aim(DrawPage(), FDocument);
  return FShapes->Ellipse;
}

TOORectangleShapes& TOOCalcSheet::RectangleShapes() {
  FShapes->Rectangle.Aim(DrawPage(), FDocument);
  return FShapes->Rectangle;
}

TOOMeasureShapes& TOOCalcSheet::MeasureShapes() {
  FShapes->Measure.Aim(DrawPage(), FDocument);
  return FShapes->Measure;
}

}  // namespace uoo
