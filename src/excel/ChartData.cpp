/*
 * Sorts chart-type constants into the pie family, the scatter family and the supported set; the
 * supported set is both families plus clustered column, clustered bar and line.
 */
#include "excel/ChartData.h"

namespace korvald::excel {

bool isPieType(int type) {
  return type == xlPie || type == xlPieExploded || type == xl3DPie || type == xl3DPieExploded;
}

bool isScatterType(int type) {
  return type == xlXYScatter || type == xlXYScatterSmooth || type == xlXYScatterSmoothNoMarkers ||
         type == xlXYScatterLines || type == xlXYScatterLinesNoMarkers;
}

bool isSupportedChartType(int type) {
  return isPieType(type) || isScatterType(type) || type == xlColumnClustered ||
         type == xlBarClustered || type == xlLine;
}

}  // namespace korvald::excel
