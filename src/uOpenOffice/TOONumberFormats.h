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
  virtual void ClearReferences() {
    FDocument.Clear();
    FFormats.Clear();
    FFormatsOf.Clear();
  }

  // The key of Format, added to the document when it has no such format yet.
  std::int32_t Add(const std::string& Format);
  // The same in the locale `Language`-`Country` (such as "ru", "RU"): the
  // format is written in that locale's notation, and the cells and axes that
  // use it show that locale's decimal separator whatever the office's own.
  std::int32_t Add(const std::string& Format, const std::string& Language,
                   const std::string& Country);
  // The key of Format, or -1 when the document has no such format.
  std::int32_t Find(const std::string& Format);

 private:
  friend class TOpenOffice;
  // The document's formats, kept while they serve the same document: the
  // office's bridge then answers the query for them without a message.
  OfficeRef Formats();
  OfficeRef FDocument;
  OfficeRef FFormats;
  OfficeRef FFormatsOf;
};

}  // namespace uoo
