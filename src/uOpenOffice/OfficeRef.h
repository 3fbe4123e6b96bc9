#pragma once

namespace com::sun::star::uno {
class XInterface;
}

namespace uoo {

// A counted reference to an object that lives in the office process. It may be
// empty. Releasing it closes or deletes nothing in the office; copying it
// allocates nothing.
class OfficeRef {
 public:
  OfficeRef() = default;
  explicit OfficeRef(com::sun::star::uno::XInterface* object);
  OfficeRef(const OfficeRef& other);
  OfficeRef(OfficeRef&& other) noexcept;
  OfficeRef& operator=(const OfficeRef& other);
  OfficeRef& operator=(OfficeRef&& other) noexcept;
  ~OfficeRef();

  bool Empty() const { return object_ == nullptr; }
  void Clear();
  com::sun::star::uno::XInterface* get() const { return object_; }

 private:
  com::sun::star::uno::XInterface* object_ = nullptr;
};

}  // namespace uoo
