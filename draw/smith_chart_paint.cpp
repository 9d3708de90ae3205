#include <vector>

#include "draw/smith_chart.h"

namespace tarvex::draw {

void PaintSmithChart(QPainter& p, const SmithLayout& l, const Ink& ink, const QFont& labelFont) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setBrush(Qt::NoBrush);

  p.setPen(QPen(ink.faint, 1));
  p.drawLine(l.axis);
  for (const QRectF& circle : l.resistanceCircles) p.drawEllipse(circle);
  for (const QPolygonF& arc : l.reactanceArcs) p.drawPolyline(arc);
  p.setPen(QPen(ink.text, 1));
  p.drawEllipse(l.centre, l.radius, l.radius);

  p.setPen(QPen(ink.accent, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (const SmithCurve& c : l.ideal) p.drawPolyline(c.line);
  // Over the network's path, so that where the standard parts follow it closely the dashes
  // still show. When the palette has no accent, both paths are in the text colour: a rim of the
  // background about each dash then keeps them apart. Dash patterns count in pen widths: both
  // pens dash 4 pixels and leave 3.
  std::vector<QPen> pens;
  if (Contrast(ink.accent, ink.text) < 1.5) {
    pens.emplace_back(ink.background, 3, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
    pens.back().setDashPattern({4.0 / 3, 1});
  }
  pens.emplace_back(ink.text, 1, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
  pens.back().setDashPattern({4, 3});
  for (const QPen& pen : pens) {
    p.setPen(pen);
    for (const SmithCurve& c : l.parts) p.drawPolyline(c.line);
  }

  // The load a filled dot where both paths start, the centre a ring where a match ends.
  p.setPen(Qt::NoPen);
  p.setBrush(ink.text);
  p.drawEllipse(l.LoadMark());
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ink.text, 1.5));
  p.drawEllipse(l.CentreMark());

  p.setFont(labelFont);
  p.setPen(ink.text);
  for (const SmithLabel& label : l.gridLabels) p.drawText(label.rect, Qt::AlignCenter, label.text);
  p.drawText(l.loadLabel.rect, Qt::AlignCenter, l.loadLabel.text);
  for (const SmithCurve& c : l.ideal) p.drawText(c.label.rect, Qt::AlignCenter, c.label.text);
  p.restore();
}

}  // namespace tarvex::draw
