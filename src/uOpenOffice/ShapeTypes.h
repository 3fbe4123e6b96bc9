#pragma once

// Records and enumerations of drawing shapes. Enumerators travel to the
// office as their ordinals, equal in order to the office's own values.

#include <cstdint>

namespace uoo {

// Dash style, line style, line joint and circle kind of a shape.
enum class TOpenSDS { osdsRect = 0, osdsRound = 1, osdsRectRelative = 2, osdsRoundRelative = 3 };
using enum TOpenSDS;
enum class TOpenSLS { oslsNone = 0, oslsSolid = 1, oslsDash = 2 };
using enum TOpenSLS;
enum class TOpenSLJ { osljNone = 0, osljMiddle = 1, osljBevel = 2, osljMiter = 3, osljRound = 4 };
using enum TOpenSLJ;
enum class TOpenSCK { osckFull = 0, osckSection = 1, osckCut = 2, osckArc = 3 };
using enum TOpenSCK;

struct TOpenLineDash {
  TOpenSDS Style = osdsRect;
  std::int32_t Dots = 0;
  std::int32_t DotLen = 0;
  std::int32_t Dashes = 0;
  std::int32_t DashLen = 0;
  std::int32_t Distance = 0;
  bool operator==(const TOpenLineDash&) const = default;
};

// One line of a homogeneous 3x3 matrix, and the matrix.
struct TOpenLine {
  double C1 = 0;
  double C2 = 0;
  double C3 = 0;
  bool operator==(const TOpenLine&) const = default;
};

struct TOpenMatrix {
  TOpenLine L1;
  TOpenLine L2;
  TOpenLine L3;
  bool operator==(const TOpenMatrix&) const = default;
};

}  // namespace uoo
