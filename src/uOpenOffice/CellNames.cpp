#include <string>

#include "uOpenOffice/RangeTypes.h"

namespace uoo {

std::string MakeCellName(std::int32_t Col, std::int32_t Row) {
  // Bijective base 26: A..Z, AA..ZZ, AAA.. as the office names columns.
  std::string letters;
  for (std::int64_t column = static_cast<std::int64_t>(Col) + 1; column > 0;
       column = (column - 1) / 26) {
    letters.insert(letters.begin(), static_cast<char>('A' + (column - 1) % 26));
  }
  return letters + std::to_string(static_cast<std::int64_t>(Row) + 1);
}

}  // namespace uoo
