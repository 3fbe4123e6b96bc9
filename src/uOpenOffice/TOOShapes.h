#pragma once

#include <cstdint>
#include <string>

#include "uOpenOffice/OfficeRef.h"
#include "uOpenOffice/ServiceMaker.h"
#include "uOpenOffice/TOOShape.h"

namespace uoo {

// The shapes of one kind on a sheet's drawing page, counted in the page's
// own order: the second text shape is text shape 1 even with an ellipse
// between the two.
class TOOBaseShapes {
 public:
  TOOBaseShapes(std::string shapeType, std::string kindWord)
      : FSType(std::move(shapeType)), FKind(std::move(kindWord)) {}
  TOOBaseShapes(const TOOBaseShapes&) = delete;
  TOOBaseShapes& operator=(const TOOBaseShapes&) = delete;
  virtual ~TOOBaseShapes() = default;
  virtual void ClearReferences();

  std::int32_t Count();
  // A new shape of this kind at (X, Y) of the given size, in 1/100 mm. Shape
  // names are unique across all kinds on the page: a name in use raises an
  // LayerCheckError. An empty name gives a shape without a name.
  void Append(std::int32_t X, std::int32_t Y, std::int32_t Width, std::int32_t Height,
              const std::string& ShapeName);
  bool IsExist(const std::string& ShapeName);

  void Aim(const OfficeRef& drawPage, const OfficeRef& document) {
    FDrawPageObj = drawPage;
    FDocument = document;
  }

 protected:
  TOOBaseShape& AimByIndex(TOOBaseShape& shape, std::int32_t Index);
  TOOBaseShape& AimByName(TOOBaseShape& shape, const std::string& ShapeName);

  std::string FSType;
  OfficeRef FDocument;
  OfficeRef FDrawPageObj;

 private:
  std::string FKind;
};

#define KORVALD_SHAPE_COLLECTION(Collection, Shape, Getter, Service, Kind)                      \
  class Collection : public TOOBaseShapes {                                                     \
   public:                                                                                      \
    Collection() : TOOBaseShapes(Service, Kind) {}                                              \
    void ClearReferences() override {                                                           \
      TOOBaseShapes::ClearReferences();                                                         \
      FShape.ClearReferences();                                                                 \
    }                                                                                           \
    Shape& Get##Getter(std::int32_t Index) {                                                    \
      return static_cast<Shape&>(AimByIndex(FShape, Index));                                    \
    }                                                                                           \
    Shape& Items(std::int32_t Index) { return Get##Getter(Index); }                             \
    Shape& Get##Getter##ByName(const std::string& ShapeName) {                                  \
      return static_cast<Shape&>(AimByName(FShape, ShapeName));                                 \
    }                                                                                           \
    Shape& ItemsByName(const std::string& ShapeName) { return Get##Getter##ByName(ShapeName); } \
                                                                                                \
   protected:                                                                                   \
    Shape FShape;                                                                               \
  };

KORVALD_SHAPE_COLLECTION(TOOTextShapes, TOOTextShape, TextShape, "com.sun.star.drawing.TextShape",
                         "Text")
KORVALD_SHAPE_COLLECTION(TOOLineShapes, TOOLineShape, LineShape, "com.sun.star.drawing.LineShape",
                         "Line")
KORVALD_SHAPE_COLLECTION(TOOGraphicShapesOfKind, TOOGraphicShape, GraphicShape,
                         "com.sun.star.drawing.GraphicObjectShape", "Graphic")
KORVALD_SHAPE_COLLECTION(TOOEllipseShapes, TOOEllipseShape, EllipseShape,
                         "com.sun.star.drawing.EllipseShape", "Ellipse")
KORVALD_SHAPE_COLLECTION(TOORectangleShapes, TOORectangleShape, RectangleShape,
                         "com.sun.star.drawing.RectangleShape", "Rectangle")
KORVALD_SHAPE_COLLECTION(TOOMeasureShapes, TOOMeasureShape, MeasureShape,
                         "com.sun.star.drawing.MeasureShape", "Measure")

#undef KORVALD_SHAPE_COLLECTION

class TOOGraphicShapes : public TOOGraphicShapesOfKind {
 public:
  // The picture loader the shapes use.
  void ServiceMaker(OfficeServiceMaker maker) { FShape.FServices = std::move(maker); }
};

// The six shape collections of a sheet, aimed together at its drawing page.
struct TOOSheetShapes {
  TOOTextShapes Text;
  TOOLineShapes Line;
  TOOGraphicShapes Graphic;
  TOOEllipseShapes Ellipse;
  TOORectangleShapes Rectangle;
  TOOMeasureShapes Measure;

  void ClearReferences() {
    Text.ClearReferences();
    Line.ClearReferences();
    Graphic.ClearReferences();
    Ellipse.ClearReferences();
    Rectangle.ClearReferences();
    Measure.ClearReferences();
  }
};

}  // namespace uoo
