// Excel's enumeration values, by the names its object model gives them. The
// layer takes and returns these plain integers, exactly as automation does.
#pragma once

namespace korvald::excel {

// Alignment.
inline constexpr int xlGeneral = 1;
// Several codes are shared across groups: xlBottom equals xlLegendPositionBottom, and xlRight
// equals xlLegendPositionRight. A value alone does not tell which meaning is intended.
inline constexpr int xlLeft = -4131;
inline constexpr int xlCenter = -4108;
inline constexpr int xlRight = -4152;
inline constexpr int xlTop = -4160;
inline constexpr int xlBottom = -4107;

// Borders: edges, line styles and weights.
inline constexpr int xlEdgeLeft = 7;
inline constexpr int xlEdgeTop = 8;
inline constexpr int xlEdgeBottom = 9;
inline constexpr int xlEdgeRight = 10;
inline constexpr int xlInsideVertical = 11;
inline constexpr int xlInsideHorizontal = 12;
inline constexpr int xlContinuous = 1;
// xlDash and xlDot equal xlMarkerStyleDash and xlMarkerStyleDot.
inline constexpr int xlDash = -4115;
inline constexpr int xlDot = -4118;
inline constexpr int xlDouble = -4119;
inline constexpr int xlLineStyleNone = -4142;
// xlHairline shares 1 with xlContinuous, and xlThick shares 4 with xlMinimum and
// xlTickLabelPositionNextToAxis.
inline constexpr int xlHairline = 1;
inline constexpr int xlThin = 2;
inline constexpr int xlMedium = -4138;
inline constexpr int xlThick = 4;
// Accepts exactly the four weights 1, 2, 4 and −4138; a line style such as xlContinuous also
// passes because it equals xlHairline.
constexpr bool isLineWeight(int weight) {
  return weight == xlHairline || weight == xlThin || weight == xlMedium || weight == xlThick;
}
inline constexpr int xlAutomatic = -4105;
// −4142 also serves as xlLineStyleNone, xlTickLabelPositionNone, xlDataLabelsShowNone and
// xlMarkerStyleNone.
inline constexpr int xlNone = -4142;

// Application and workbook.
inline constexpr int xlCalculationAutomatic = -4105;
inline constexpr int xlCalculationManual = -4135;
inline constexpr int xlNoChange = 1;
inline constexpr int xlPaperA4 = 9;
inline constexpr int xlTypePDF = 0;

// Charts.
inline constexpr int xlLocationAsNewSheet = 1;
inline constexpr int xlLocationAsObject = 2;
inline constexpr int xlRows = 1;
inline constexpr int xlColumns = 2;
inline constexpr int xlCategory = 1;
inline constexpr int xlValue = 2;
inline constexpr int xlPrimary = 1;
inline constexpr int xlTickLabelPositionNextToAxis = 4;
inline constexpr int xlTickLabelPositionHigh = -4127;
inline constexpr int xlTickLabelPositionLow = -4134;
// Where the other axis crosses a value axis.
inline constexpr int xlAxisCrossesAutomatic = -4105;
// Used for where an axis crosses, not as a tick label position, even though it shares 4 with
// xlTickLabelPositionNextToAxis.
inline constexpr int xlMinimum = 4;
inline constexpr int xlTickLabelPositionNone = -4142;

// Chart types.
inline constexpr int xlLine = 4;
inline constexpr int xlPie = 5;
inline constexpr int xlColumnClustered = 51;
inline constexpr int xlBarClustered = 57;
inline constexpr int xlPieExploded = 69;
inline constexpr int xl3DPie = -4102;
inline constexpr int xl3DPieExploded = 70;
inline constexpr int xlXYScatter = -4169;
inline constexpr int xlXYScatterSmooth = 72;
inline constexpr int xlXYScatterSmoothNoMarkers = 73;
inline constexpr int xlXYScatterLines = 74;
inline constexpr int xlXYScatterLinesNoMarkers = 75;

// Legend positions.
inline constexpr int xlLegendPositionBottom = -4107;
// Equal to xlRight, −4152.
inline constexpr int xlLegendPositionRight = -4152;

// How a line chart shows empty cells among its values.
inline constexpr int xlNotPlotted = 1;
inline constexpr int xlZero = 2;
inline constexpr int xlInterpolated = 3;

// Data labels.
inline constexpr int xlDataLabelsShowNone = -4142;
inline constexpr int xlDataLabelsShowValue = 2;
inline constexpr int xlDataLabelsShowPercent = 3;
inline constexpr int xlDataLabelsShowLabel = 4;
inline constexpr int xlDataLabelsShowLabelAndPercent = 5;

// Series markers.
inline constexpr int xlMarkerStyleNone = -4142;
// Shares −4105 with xlAutomatic.
inline constexpr int xlMarkerStyleAutomatic = -4105;
inline constexpr int xlMarkerStyleSquare = 1;
inline constexpr int xlMarkerStyleDiamond = 2;
inline constexpr int xlMarkerStyleTriangle = 3;
inline constexpr int xlMarkerStyleX = -4168;
inline constexpr int xlMarkerStyleStar = 5;
// Shares −4118 with xlDot, the dotted line style.
inline constexpr int xlMarkerStyleDot = -4118;
inline constexpr int xlMarkerStyleDash = -4115;
inline constexpr int xlMarkerStyleCircle = 8;
inline constexpr int xlMarkerStylePlus = 9;

}  // namespace korvald::excel
