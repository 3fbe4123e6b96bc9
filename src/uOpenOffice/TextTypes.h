#pragma once

// Records and enumerations of text documents: cursors, header and footer
// parts, tables and frames. Enumerators travel to the office as their
// ordinals, equal in order to the office's own values.

#include <cstdint>

#include "uOpenOffice/OpenTypes.h"

namespace uoo {

// Whether a cursor is a text cursor of the office.
enum class TOpenCT { octOther = 0, octWriter = 1 };
using enum TOpenCT;

// Break types.
enum class TOpenBT {
  obtNone = 0,
  obtColumnBefore = 1,
  obtColumnAfter = 2,
  obtColumnBoth = 3,
  obtPageBefore = 4,
  obtPageAfter = 5,
  obtPageBoth = 6,
};
using enum TOpenBT;

// Where InsertDocument puts the inserted text.
enum class TOpenIP { oipCurrent = 0, oipEnd = 1, oipEndNewPage = 2 };
using enum TOpenIP;

// The header or footer part of a text page style; owhNone is the body.
enum class TOpenWH {
  owhNone = 0,
  owhHeader = 1,
  owhLeftPageHeader = 2,
  owhRightPageHeader = 3,
  owhFooter = 4,
  owhLeftPageFooter = 5,
  owhRightPageFooter = 6,
};
using enum TOpenWH;

// The twelve header and footer parts of a spreadsheet page style.
enum class TOpenCH {
  ochNone = 0,
  ochLeftPageHeaderLeft = 1,
  ochLeftPageHeaderCenter = 2,
  ochLeftPageHeaderRight = 3,
  ochRightPageHeaderLeft = 4,
  ochRightPageHeaderCenter = 5,
  ochRightPageHeaderRight = 6,
  ochLeftPageFooterLeft = 7,
  ochLeftPageFooterCenter = 8,
  ochLeftPageFooterRight = 9,
  ochRightPageFooterLeft = 10,
  ochRightPageFooterCenter = 11,
  ochRightPageFooterRight = 12,
};
using enum TOpenCH;

// Which lines of a table border SetAll draws.
enum class TOpenTB {
  otbNone = 0,
  otbOuter = 1,
  otbOuterHori = 2,
  otbOuterVert = 3,
  otbOuterHoriVert = 4
};
using enum TOpenTB;

// Horizontal orientation of a frame or table.
enum class TOpenFHO {
  ofhoNone = 0,
  ofhoRight = 1,
  ofhoCenter = 2,
  ofhoLeft = 3,
  ofhoInside = 4,
  ofhoOutside = 5,
  ofhoFull = 6,
  ofhoLeftAndWidth = 7,
};
using enum TOpenFHO;

// Vertical orientation of a frame or a table cell.
enum class TOpenFVO {
  ofvoNone = 0,
  ofvoTop = 1,
  ofvoCenter = 2,
  ofvoBottom = 3,
  ofvoCharTop = 4,
  ofvoCharCenter = 5,
  ofvoCharBottom = 6,
  ofvoLineTop = 7,
  ofvoLineCenter = 8,
  ofvoLineBottom = 9,
};
using enum TOpenFVO;

// What a frame's orientation is relative to.
enum class TOpenRO {
  oroFrame = 0,
  oroPrintArea = 1,
  oroChar = 2,
  oroPageLeft = 3,
  oroPageRight = 4,
  oroFrameLeft = 5,
  oroFrameRight = 6,
  oroPageFrame = 7,
  oroPagePrintArea = 8,
  oroTextLine = 9,
};
using enum TOpenRO;

// How text flows around a frame.
enum class TOpenFSR {
  ofsrNone = 0,
  ofsrThrough = 1,
  ofsrParallel = 2,
  ofsrDynamic = 3,
  ofsrLeft = 4,
  ofsrRight = 5
};
using enum TOpenFSR;

// Colour mode of a picture.
enum class TOpenCR { ocrStandard = 0, ocrGreys = 1, ocrMono = 2, ocrWatermark = 3 };
using enum TOpenCR;

// Cropping of a picture, 1/100 mm.
struct TOpenGraphicCrop {
  std::int32_t Top = 0;
  std::int32_t Bottom = 0;
  std::int32_t Left = 0;
  std::int32_t Right = 0;
  bool operator==(const TOpenGraphicCrop&) const = default;
};

}  // namespace uoo
