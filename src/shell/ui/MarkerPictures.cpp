/*
 * Draws one marker as an antialiased black outline, with no fill, on a transparent square of
 * `side` pixels, centred on c with reach r.
 */
#include "shell/ui/MarkerPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace korvald::ui {

QPixmap markerPicture(int marker, int side) {
  // Any number outside 0 … 8 yields a null pixmap with nothing drawn.
  if (marker < 0 || marker >= kDrawnMarkers) return {};
  QPixmap picture(side, side);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.4));
  p.setBrush(Qt::NoBrush);
  const double c = side / 2.0;
  // Two pixels kept free at each edge hold the 1.4-pixel pen inside the picture; at side 16, c is
  // 8 and r is 6, so the square spans 3.2 … 12.8.
  const double r = side / 2.0 - 2;
  switch (marker) {
    case 0:  // square
      p.drawRect(QRectF(c - r * 0.8, c - r * 0.8, r * 1.6, r * 1.6));
      break;
    case 1:  // diamond
      p.drawPolygon(QPolygonF({{c, c - r}, {c + r, c}, {c, c + r}, {c - r, c}}));
      break;
    case 2:  // triangle
      p.drawPolygon(QPolygonF({{c, c - r}, {c + r, c + r * 0.8}, {c - r, c + r * 0.8}}));
      break;
    case 3:  // X
      p.drawLine(QPointF(c - r * 0.8, c - r * 0.8), QPointF(c + r * 0.8, c + r * 0.8));
      p.drawLine(QPointF(c - r * 0.8, c + r * 0.8), QPointF(c + r * 0.8, c - r * 0.8));
      break;
    case 4:  // six-armed star
      for (int arm = 0; arm < 3; ++arm) {
        // Three lines through the centre, at 90°, 150° and 210°, give six arms 60° apart; sine is
        // subtracted because screen y grows downward.
        const double a = arm * std::numbers::pi / 3 + std::numbers::pi / 2;
        p.drawLine(QPointF(c + r * std::cos(a), c - r * std::sin(a)),
                   QPointF(c - r * std::cos(a), c + r * std::sin(a)));
      }
      break;
    case 5:  // short bar
      p.drawLine(QPointF(c - r * 0.35, c), QPointF(c + r * 0.35, c));
      break;
    case 6:  // long bar
      p.drawLine(QPointF(c - r, c), QPointF(c + r, c));
      break;
    case 7:  // circle
      p.drawEllipse(QPointF(c, c), r * 0.85, r * 0.85);
      break;
    case 8:  // plus
      p.drawLine(QPointF(c, c - r), QPointF(c, c + r));
      p.drawLine(QPointF(c - r, c), QPointF(c + r, c));
      break;
  }
  return picture;
}

}  // namespace korvald::ui
