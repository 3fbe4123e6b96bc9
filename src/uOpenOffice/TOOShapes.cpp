/*
 * Walks a sheet's drawing page to count, find and add shapes of one office service type. EachShape
 * visits the page's shapes by index and stops at the first visit that returns true. Queries filter
 * by the collection's FSType, so counts and indices cover only that kind. Append creates the shape
 * from the document's service factory, so both the page and the document must be aimed first.
 */
#include "uOpenOffice/TOOShapes.h"

#include <com/sun/star/awt/Point.hpp>
#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/drawing/XShapeDescriptor.hpp>
#include <com/sun/star/drawing/XShapes.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>

#include "uOpenOffice/OfficeError.h"
#include "uOpenOffice/detail/Shapes.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

namespace {

// Visits the shapes of the page in order until visit answers true.
template <typename Visit>
void EachShape(const OfficeRef& page, Visit&& visit) {
  auto shapes = As<css::container::XIndexAccess>(page);
  const sal_Int32 count = shapes->getCount();
  for (sal_Int32 index = 0; index < count; ++index) {
    if (visit(KeepAny(shapes->getByIndex(index)))) return;
  }
}

std::string TypeOf(const OfficeRef& shape) { return ShapeTypeOf(shape); }

std::string NameOf(const OfficeRef& shape) { return ToString(GetProp(shape, "Name")); }

}  // namespace

void TOOBaseShapes::ClearReferences() {
  FDocument.Clear();
  FDrawPageObj.Clear();
}

std::int32_t TOOBaseShapes::Count() {
  return Call([&] {
    std::int32_t count = 0;
    EachShape(FDrawPageObj, [&](const OfficeRef& shape) {
      if (TypeOf(shape) == FSType) ++count;
      return false;
    });
    return count;
  });
}

// found is overwritten at each shape, but the walk stops as soon as it becomes true. The result is
// therefore true only for a shape of this kind with that name, and an empty page gives false.
bool TOOBaseShapes::IsExist(const std::string& ShapeName) {
  return Call([&] {
    bool found = false;
    EachShape(FDrawPageObj, [&](const OfficeRef& shape) {
      found = TypeOf(shape) == FSType && NameOf(shape) == ShapeName;
      return found;
    });
    return found;
  });
}

void TOOBaseShapes::Append(std::int32_t X, std::int32_t Y, std::int32_t Width, std::int32_t Height,
                           const std::string& ShapeName) {
  Call([&] {
    // Unnamed shapes all share the empty name: it is no name to collide with.
    if (!ShapeName.empty()) {
      // This check spans every kind, not only FSType, and runs before the shape is created, so a
      // name collision leaves the page unchanged.
      EachShape(FDrawPageObj, [&](const OfficeRef& shape) {
        if (NameOf(shape) == ShapeName) {
          throw LayerCheckError("Shape with specified name already exist.");
        }
        return false;
      });
    }
    const OfficeRef shape =
        Keep(As<css::lang::XMultiServiceFactory>(FDocument)->createInstance(U(FSType)));
    auto placed = As<css::drawing::XShape>(shape);
    placed->setPosition(css::awt::Point(X, Y));
    placed->setSize(css::awt::Size(Width, Height));
    // The name is written even when it is empty.
    SetProp(shape, "Name", Any(U(ShapeName)));
    As<css::drawing::XShapes>(FDrawPageObj)->add(placed);
  });
}

TOOBaseShape& TOOBaseShapes::AimByIndex(TOOBaseShape& shape, std::int32_t Index) {
  // The bounds check walks the page once through Count, and the search below walks it a second
  // time.
  if (Index < 0 || Index >= Count()) {
    throw LayerCheckError(FKind + " shape index out of bounds.");
  }
  Call([&] {
    // Example: for the page [text, ellipse, text] and Index 1 in the text collection, the first
    // text sees seen 0, which then becomes 1, and is skipped. The ellipse is skipped by type. The
    // second text matches with seen 1 and is aimed.
    std::int32_t seen = 0;
    EachShape(FDrawPageObj, [&](const OfficeRef& candidate) {
      if (TypeOf(candidate) != FSType) return false;
      if (seen++ != Index) return false;
      shape.Aim(candidate);
      return true;
    });
  });
  return shape;
}

TOOBaseShape& TOOBaseShapes::AimByName(TOOBaseShape& shape, const std::string& ShapeName) {
  // Keeps the last match, so when several shapes of this kind share a name, the latest one in page
  // order wins. An empty ShapeName picks the last shape of this kind whose name is empty.
  OfficeRef last;
  Call([&] {
    EachShape(FDrawPageObj, [&](const OfficeRef& candidate) {
      if (TypeOf(candidate) == FSType && NameOf(candidate) == ShapeName) last = candidate;
      return false;
    });
  });
  // Throws before Aim, so the shape keeps its previous target when the name is not found.
  if (last.Empty()) throw LayerCheckError(FKind + " shape with specified name does not exist.");
  shape.Aim(last);
  return shape;
}

}  // namespace uoo
