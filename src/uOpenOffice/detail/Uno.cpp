/*
 * Implements the binding helpers: turning a caught office exception into OfficeError, reading and
 * writing properties by name, and converting anys into int, double, bool and string. Each
 * conversion tries the closest type first and then falls back in a fixed order. When nothing fits
 * it gives zero, false or an empty string.
 */
#include "uOpenOffice/detail/Uno.h"

#include <cppuhelper/exc_hlp.hxx>

namespace uoo::detail {

void RethrowOfficeError() {
  const Any caught = cppu::getCaughtException();
  // The Message field is read through the common Exception base of whatever type was caught.
  const auto* error = static_cast<const css::uno::Exception*>(caught.getValue());
  const std::string type = S(caught.getValueTypeName());
  std::string message = error ? S(error->Message) : std::string();
  if (message.empty()) message = type;
  throw OfficeError(message, type);
}

void ThrowEmptyReference() {
  throw OfficeError("The office object is not set: connect and open a document first.",
                    "com.sun.star.uno.RuntimeException");
}

void SetProp(const OfficeRef& object, std::string_view name, const Any& value) {
  As<css::beans::XPropertySet>(object)->setPropertyValue(U(name), value);
}

Any GetProp(const OfficeRef& object, std::string_view name) {
  return As<css::beans::XPropertySet>(object)->getPropertyValue(U(name));
}

std::int32_t ToInt(const Any& value) {
  sal_Int32 whole = 0;
  if (value >>= whole) return whole;
  double real = 0;
  // Doubles are truncated toward zero, so 2.9 gives 2 and -2.9 gives -2.
  if (value >>= real) return static_cast<std::int32_t>(real);
  if (value.getValueTypeClass() == css::uno::TypeClass_ENUM) {
    // An enum is read as its 32-bit ordinal.
    return *static_cast<const sal_Int32*>(value.getValue());
  }
  bool flag = false;
  if (value >>= flag) return flag ? 1 : 0;
  return 0;
}

double ToDouble(const Any& value) {
  double real = 0;
  if (value >>= real) return real;
  // Any value that is not a double takes the ToInt path, so true gives 1.0.
  return ToInt(value);
}

bool ToBool(const Any& value) {
  bool flag = false;
  if (value >>= flag) return flag;
  return ToInt(value) != 0;
}

std::string ToString(const Any& value) {
  rtl::OUString text;
  value >>= text;
  return S(text);
}

css::beans::PropertyValue MakePropertyValue(std::string_view name, const Any& value) {
  css::beans::PropertyValue property;
  property.Name = U(name);
  property.Value = value;
  return property;
}

}  // namespace uoo::detail
