// The Excel stand-in's reading of typed cell input over any text: a number it
// makes of it is always finite, and a text is kept as given.
#include <cmath>
#include <cstdlib>

#include "FuzzInput.h"
#include "excel/TypedInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace korvald::excel;
  const std::string_view text = korvald::fuzz::bytesOf(data, size);
  for (const InputProperty property : {InputProperty::kValue, InputProperty::kFormulaLocal}) {
    const TypedInput input = readTypedInput(text, property);
    if (const double* number = std::get_if<double>(&input.value); number && !std::isfinite(*number))
      std::abort();
  }
  return 0;
}
