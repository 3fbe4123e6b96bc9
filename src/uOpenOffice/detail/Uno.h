#pragma once

// The office's C++ binding, seen only by the layer's own sources: callers of the
// layer never include an office header.

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/uno/Any.hxx>
#include <com/sun/star/uno/Exception.hpp>
#include <com/sun/star/uno/Reference.hxx>
#include <com/sun/star/uno/RuntimeException.hpp>
#include <com/sun/star/uno/Sequence.hxx>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <cppu/unotype.hxx>
#include <cstdint>
#include <rtl/string.hxx>
#include <rtl/ustring.hxx>
#include <string>
#include <string_view>
#include <utility>

#include "uOpenOffice/OfficeError.h"
#include "uOpenOffice/OfficeRef.h"

namespace css = com::sun::star;

namespace uoo::detail {

using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::XInterface;

inline rtl::OUString U(std::string_view utf8) {
  return rtl::OUString(utf8.data(), static_cast<sal_Int32>(utf8.size()), RTL_TEXTENCODING_UTF8);
}

inline std::string S(const rtl::OUString& text) {
  const rtl::OString utf8 = rtl::OUStringToOString(text, RTL_TEXTENCODING_UTF8);
  return std::string(utf8.getStr(), static_cast<std::size_t>(utf8.getLength()));
}

// Turns an exception of the office into the layer's OfficeError, keeping the
// office's message. An office exception without a message is named by its type
// so that the user still learns what failed.
// Must be called inside a handler that caught css::uno::Exception.
[[noreturn]] void RethrowOfficeError();

// Runs one operation of the layer: the office's errors leave as OfficeError, the
// layer's own errors pass unchanged.
template <typename F>
decltype(auto) Call(F&& operation) {
  try {
    return std::forward<F>(operation)();
  } catch (const css::uno::Exception&) {
    RethrowOfficeError();
  }
}

[[noreturn]] void ThrowEmptyReference();

inline Reference<XInterface> Ref(const OfficeRef& ref) {
  if (ref.Empty()) ThrowEmptyReference();
  return Reference<XInterface>(ref.get());
}

inline OfficeRef Keep(const Reference<XInterface>& object) { return OfficeRef(object.get()); }

// Every office interface is an XInterface: the upcast costs no office call.
template <typename I>
OfficeRef Keep(const Reference<I>& object) {
  return OfficeRef(static_cast<XInterface*>(object.get()));
}

// An object handed out by the office inside an any (a container's element).
inline OfficeRef KeepAny(const Any& value) {
  return Keep(Reference<XInterface>(value, css::uno::UNO_QUERY_THROW));
}

// The office object behind ref, seen through interface I; an object without I
// is the office's error (an unsatisfied query), as any unknown member would be.
template <typename I>
Reference<I> As(const OfficeRef& ref) {
  return Reference<I>(Ref(ref), css::uno::UNO_QUERY_THROW);
}

template <typename I>
Reference<I> As(const Reference<XInterface>& object) {
  return Reference<I>(object, css::uno::UNO_QUERY_THROW);
}

// Properties by name, one office call each.
void SetProp(const OfficeRef& object, std::string_view name, const Any& value);
Any GetProp(const OfficeRef& object, std::string_view name);

inline void WriteProp(const OfficeRef& object, std::string_view name, const Any& value) {
  Call([&] { SetProp(object, name, value); });
}

inline Any ReadProp(const OfficeRef& object, std::string_view name) {
  return Call([&] { return GetProp(object, name); });
}

std::int32_t ToInt(const Any& value);
double ToDouble(const Any& value);
bool ToBool(const Any& value);
std::string ToString(const Any& value);

template <typename E>
Any EnumAny(int ordinal) {
  const E value = static_cast<E>(ordinal);
  return Any(&value, cppu::UnoType<E>::get());
}

css::beans::PropertyValue MakePropertyValue(std::string_view name, const Any& value);

}  // namespace uoo::detail
