#include <vector>

#include "draw/smith_chart.h"

namespace tarvex::draw {
namespace {

// The standard parts' path dashed in the text colour. When the palette has no accent, both paths
// are in the text colour: a rim of the background about each dash then keeps them apart. Dash
// patterns count in pen widths: both pens dash 4 pixels and leave 3.
std::vector<QPen> PartsPens(const Ink& ink) {
  std::vector<QPen> pens;
  if (Contrast(ink.accent, ink.text) < 1.5) {
    pens.emplace_back(ink.background, 3, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
    pens.back().setDashPattern({4.0 / 3, 1});
  }
  pens.emplace_back(ink.text, 1, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
  pens.back().setDashPattern({4, 3});
  return pens;
}

// The network's path in the accent with its arrowheads, and the parts' path dashed over it, so
// that where the parts follow it closely the dashes still show.
void PaintPaths(QPainter& p, const std::vector<SmithCurve>& ideal,
                const std::vector<QPolygonF>& parts, const Ink& ink) {
  p.setPen(QPen(ink.accent, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (const SmithCurve& c : ideal) p.drawPolyline(c.line);
  for (const QPen& pen : PartsPens(ink)) {
    p.setPen(pen);
    for (const QPolygonF& line : parts) p.drawPolyline(line);
  }
  p.setPen(QPen(ink.accent, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(ink.accent);
  for (const SmithCurve& c : ideal) {
    if (!c.arrow.isEmpty()) p.drawPolygon(c.arrow);
  }
  p.setBrush(Qt::NoBrush);
}

void PaintCloseUp(QPainter& p, const SmithCloseUp& up, qreal markRadius, const Ink& ink) {
  p.setPen(QPen(ink.text, 1));
  p.drawRect(up.source);
  p.fillRect(up.frame, ink.background);
  p.drawRect(up.frame);
  p.save();
  p.setClipRect(up.frame);
  p.setPen(QPen(ink.faint, 1));
  for (const QPolygonF& line : up.axis) p.drawPolyline(line);
  p.setPen(QPen(ink.text, 1));
  for (const QPolygonF& line : up.rim) p.drawPolyline(line);
  PaintPaths(p, up.ideal, up.parts, ink);
  if (up.load) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink.text);
    p.drawEllipse(*up.load, markRadius, markRadius);
    p.setBrush(Qt::NoBrush);
  }
  if (up.centre) {
    p.setPen(QPen(ink.text, 1.5));
    p.drawEllipse(*up.centre, markRadius, markRadius);
  }
  p.restore();
  p.setPen(ink.text);
  p.drawText(up.scale.rect, Qt::AlignCenter, up.scale.text);
  for (const SmithCurve& c : up.ideal) {
    if (!c.label.text.isEmpty()) p.drawText(c.label.rect, Qt::AlignCenter, c.label.text);
  }
}

}  // namespace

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

  std::vector<QPolygonF> parts;
  for (const SmithCurve& c : l.parts) parts.push_back(c.line);
  PaintPaths(p, l.ideal, parts, ink);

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
  if (l.closeUp) PaintCloseUp(p, *l.closeUp, l.markRadius, ink);
  p.restore();
}

}  // namespace tarvex::draw
