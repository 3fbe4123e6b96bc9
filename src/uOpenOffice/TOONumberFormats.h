#pragma once

#include <cstdint>
#include <string>

#include "uOpenOffice/OfficeRef.h"

namespace uoo {

class TOpenOffice;

// Number formats of the current document, by format string in the office's
// default locale.
class TOONumberFormats {
 public:
  virtual ~TOONumberFormats() = default;
  virtual void ClearReferences() { FDocument.Clear(); }

  // The key of Format, added to the document when it has no such format yet.
  std::int32_t Add(const std::string& Format);
  // The key of Format, or -1 when the document has no such format.
  std::int32_t Find(const std::string& Format);

 private:
  friend class TOpenOffice;
  OfficeRef FDocument;
};

}  // namespace uoo
