/*
 * Counts references to an office object by hand: building from a pointer or copying acquires once,
 * moving hands the pointer over without touching the count, and every release goes through Clear.
 */
#include "uOpenOffice/OfficeRef.h"

#include <utility>

#include "uOpenOffice/detail/Uno.h"

namespace uoo {

OfficeRef::OfficeRef(css::uno::XInterface* object) : object_(object) {
  if (object_) object_->acquire();
}

OfficeRef::OfficeRef(const OfficeRef& other) : OfficeRef(other.object_) {}

OfficeRef::OfficeRef(OfficeRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}

OfficeRef& OfficeRef::operator=(const OfficeRef& other) {
  if (this != &other) {
    // The other's object is acquired first, so the release of ours cannot end it when both point
    // at the same object.
    OfficeRef copy(other);
    *this = std::move(copy);
  }
  return *this;
}

OfficeRef& OfficeRef::operator=(OfficeRef&& other) noexcept {
  if (this != &other) {
    Clear();
    object_ = std::exchange(other.object_, nullptr);
  }
  return *this;
}

OfficeRef::~OfficeRef() { Clear(); }

void OfficeRef::Clear() {
  // Releasing a reference to a dead office must not take the program down.
  if (auto* object = std::exchange(object_, nullptr)) {
    try {
      object->release();
    } catch (...) {
    }
  }
}

}  // namespace uoo
