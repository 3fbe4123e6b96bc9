// Small black line drawings of the graph's point markers, in the order of
// ChartOptions::marker: square, diamond, triangle, X, star, dot, dash, circle,
// plus.
#pragma once

#include <QPixmap>

namespace korvald::ui {

inline constexpr int kDrawnMarkers = 9;

// The drawing of marker 0 ... 8; an empty picture for any other number.
QPixmap markerPicture(int marker, int side = 16);

}  // namespace korvald::ui
