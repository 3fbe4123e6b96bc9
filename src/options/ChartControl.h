// Identities of the chart settings dialog's controls.
#pragma once

#include <cstddef>
#include <string_view>

namespace korvald::options {

// X(identity, initial caption)
#define KORVALD_CHART_CONTROLS(X)                           \
  X(window, "Настройка графика")                            \
  X(markerChoice, "")                                       \
  X(colorLabel, "Цвет:")                                    \
  X(swatch, "")                                             \
  X(grid, "Вертикальные линии сетки")                       \
  X(boundsGroup, "Максимальное и минимальное значение оси") \
  X(boundsAuto, "Автоматически")                            \
  X(boundsManual, "Вручную")                                \
  X(maxLabel, "Максимальное значение:")                     \
  X(maxBox, "")                                             \
  X(minLabel, "Минимальное значение:")                      \
  X(minBox, "")                                             \
  X(divisionGroup, "Цена деления (Температура)")            \
  X(divisionAuto, "Автоматически")                          \
  X(divisionManual, "Вручную")                              \
  X(divisionBox, "")                                        \
  X(timeGroup, "Цена деления (Время)")                      \
  X(timeChoice, "")                                         \
  X(hoursList, "")                                          \
  X(daysList, "")                                           \
  X(ok, "OK")

// One enumerator per table row, in row order from 0, so an identity's value is its row and indexes
// kNames and kCaptions directly.
enum class ChartControl {
#define KORVALD_ENUMERATOR(name, caption) name,
  KORVALD_CHART_CONTROLS(KORVALD_ENUMERATOR)
#undef KORVALD_ENUMERATOR
};

// Each row expands to "+1", so the expression reads 0 +1 +1 … and counts the 21 rows; a row added
// to the table grows the enumeration, this count and both text tables together.
inline constexpr std::size_t kChartControlCount = 0
#define KORVALD_COUNT(name, caption) +1
    KORVALD_CHART_CONTROLS(KORVALD_COUNT)
#undef KORVALD_COUNT
    ;

// The identity as text, such as "hoursList", which exception messages use; initialCaption gives
// the caption a control starts with, empty for boxes, lists and the swatch.
std::string_view controlName(ChartControl id);
std::string_view initialCaption(ChartControl id);

}  // namespace korvald::options
