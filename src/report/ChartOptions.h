// The look of the temperature graph. Fixed values stand for "automatic".
#pragma once

#include <cstdint>
#include <string>

namespace korvald {

struct ChartOptions {
  static constexpr std::int32_t kNoColor = 909090;
  static constexpr double kAutomatic = 999999;
  static constexpr int kNoMarker = 9;

  std::int32_t lineColor = kNoColor;  // red in bits 0-7, green 8-15, blue 16-23
  int marker = kNoMarker;             // 0 square ... 8 plus, 9 none
  std::string gridLines = "false";    // "true" or "false"
  double axisMin = kAutomatic;
  double axisMax = kAutomatic;
  int tempMajorUnit = 0;              // 0: automatic
  int timeUnitKind = 0;               // 0 automatic, 1 hours, 2 days
  double timeMajorUnit = kAutomatic;  // in days
  std::string timeUnitIndex;          // entry of the hours or days list, from 0
};

}  // namespace korvald
