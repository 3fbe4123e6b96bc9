#pragma once

// Records, enumerations and sets of the office automation layer. Enumerators
// travel to the office as their ordinals, so their values are the office's own.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace uoo {

// A colour as the application keeps it: red in bits 0-7, green 8-15, blue 16-23.
using TColor = std::int32_t;

// Open mode of a document: a set of flags.
enum TOpenOMFlag : unsigned { oomHidden = 1u << 0, oomAsTemplate = 1u << 1, oomReadOnly = 1u << 2 };
using TOpenOM = unsigned;

// Macro execution mode; the ordinals are the office's MacroExecMode values.
enum class TOpenMM : std::int16_t {
  ommNever = 0,
  ommList = 1,
  ommAlways = 2,
  ommConfig = 3,
  ommAlwaysNoWarn = 4,
  ommConfigReject = 5,
  ommConfigApprove = 6,
  ommListNoWarn = 7,
  ommListSignedWarn = 8,
  ommListSignedNoWarn = 9,
};
using enum TOpenMM;

struct TOpenRangeAddress {
  std::int32_t Sheet = 0;
  std::int32_t StartColumn = 0;
  std::int32_t StartRow = 0;
  std::int32_t EndColumn = 0;
  std::int32_t EndRow = 0;
  bool operator==(const TOpenRangeAddress&) const = default;
};
using TOpenRangeAddresses = std::vector<TOpenRangeAddress>;

TOpenRangeAddress MakeOpenRangeAddress(std::int32_t Sheet, std::int32_t StartColumn,
                                       std::int32_t StartRow, std::int32_t EndColumn,
                                       std::int32_t EndRow);

// Replace parameters: a set of flags.
enum TOpenRPFlag : unsigned { orpWholeWords = 1u << 0, orpCaseSensitive = 1u << 1 };
using TOpenRP = unsigned;

enum class TOpenDT { odtEmpty = 0, odtNumber = 1, odtText = 2, odtFormula = 3 };
using enum TOpenDT;

enum class TOpenHA { ohaDefault = 0, ohaLeft = 1, ohaCenter = 2, ohaRight = 3 };
using enum TOpenHA;

enum class TOpenVA { ovaDefault = 0, ovaTop = 1, ovaCenter = 2, ovaBottom = 3 };
using enum TOpenVA;

// One value of a two-dimensional cell array: a number or a text.
using TOpenCellValue = std::variant<double, std::string>;
using TOpenCellArray = std::vector<std::vector<TOpenCellValue>>;  // rows first
using TOpenFormulaArray = std::vector<std::vector<std::string>>;  // rows first

struct TOpenBorderLine {
  std::int32_t Color = 0;
  std::int32_t InnerLineWidth = 0;
  std::int32_t OuterLineWidth = 0;
  std::int32_t LineDistance = 0;
  bool operator==(const TOpenBorderLine&) const = default;
};

enum class TOpenPHA { ophLeft = 0, ophRight = 1, ophBlock = 2, ophCenter = 3, ophStretch = 4 };
using enum TOpenPHA;

enum class TOpenLS { olsProp = 0, olsMinimum = 1, olsLeading = 2, olsFix = 3 };
using enum TOpenLS;

struct TOpenLineSpacing {
  TOpenLS Mode = olsProp;
  std::int32_t Height = 0;
  bool operator==(const TOpenLineSpacing&) const = default;
};

struct TOpenDropCapFormat {
  std::int32_t Lines = 0;
  std::int32_t Count = 0;
  std::int32_t Distance = 0;
  bool operator==(const TOpenDropCapFormat&) const = default;
};

enum class TOpenSF {
  osfNone = 0,
  osfTopLeft = 1,
  osfTopRight = 2,
  osfBottomLeft = 3,
  osfBottomRight = 4
};
using enum TOpenSF;

struct TOpenShadowFormat {
  TOpenSF Location = osfNone;
  std::int32_t ShadowWidth = 0;
  bool IsTransparent = false;
  TColor Color = 0;
  bool operator==(const TOpenShadowFormat&) const = default;
};

enum class TOpenSGS {
  osgsLinear = 0,
  osgsAxial = 1,
  osgsRadial = 2,
  osgsElliptical = 3,
  osgsSquare = 4,
  osgsRect = 5,
};
using enum TOpenSGS;

// Colours of a gradient or a hatch are in the office's own colour form.
struct TOpenGradient {
  TOpenSGS Style = osgsLinear;
  std::int32_t StartColor = 0;
  std::int32_t EndColor = 0;
  std::int32_t Angle = 0;
  std::int32_t Border = 0;
  std::int32_t XOffset = 0;
  std::int32_t YOffset = 0;
  std::int32_t StartIntensity = 0;
  std::int32_t EndIntensity = 0;
  std::int32_t StepCount = 0;
  bool operator==(const TOpenGradient&) const = default;
};

enum class TOpenSHS { oshsSingle = 0, oshsDouble = 1, oshsTriple = 2 };
using enum TOpenSHS;

struct TOpenHatch {
  TOpenSHS Style = oshsSingle;
  std::int32_t Color = 0;
  std::int32_t Distance = 0;
  std::int32_t Angle = 0;
  bool operator==(const TOpenHatch&) const = default;
};

enum class TOpenSFS {
  osfsNone = 0,
  osfsSolid = 1,
  osfsGradient = 2,
  osfsHatch = 3,
  osfsBitmap = 4
};
using enum TOpenSFS;

struct TOpenPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  bool operator==(const TOpenPoint&) const = default;
};

struct TOpenSize {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  bool operator==(const TOpenSize&) const = default;
};

struct TOpenRect {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  bool operator==(const TOpenRect&) const = default;
};

TOpenRect MakeOpenRect(std::int32_t X, std::int32_t Y, std::int32_t Width, std::int32_t Height);

enum class TOpenCDS { ocdsRows = 0, ocdsColumns = 1 };
using enum TOpenCDS;

enum class TOpenCLP { olpNone = 0, olpLeft = 1, olpTop = 2, olpRight = 3, olpBottom = 4 };
using enum TOpenCLP;

enum class TOpenSPT { osptNone = 0, osptCubic = 1, osptBSpline = 2 };
using enum TOpenSPT;

// The application keeps red in the low byte, the office keeps blue there; the
// exchange is its own inverse and drops bits 24-31.
constexpr std::int32_t SwapColorBytes(std::int32_t c) {
  return ((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16);
}

}  // namespace uoo
