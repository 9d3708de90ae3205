#include <QPainterPath>

#include "draw/gain_plot.h"

namespace tarvex::draw {
namespace {

// Light enough that the gridlines and the curve show through it; the band's dashed edges in
// the accent say where it ends.
constexpr qreal kBandFill = 0.16;

void PaintGrid(QPainter& p, const PlotPanel& l, const Ink& ink) {
  const QRectF& f = l.frame;
  p.setPen(QPen(ink.faint, 1));
  for (const AxisTick& t : l.frequencyTicks)
    p.drawLine(QPointF(t.at, f.top()), QPointF(t.at, f.bottom()));
  for (const AxisTick& t : l.gainTicks)
    p.drawLine(QPointF(f.left(), t.at), QPointF(f.right(), t.at));
  // Dotted, so that the labelled lines stand out as the scale's steps.
  p.setPen(QPen(ink.faint, 1, Qt::DotLine, Qt::FlatCap));
  for (const qreal x : l.minorX) p.drawLine(QPointF(x, f.top()), QPointF(x, f.bottom()));
}

// The range's bar in the text colour: an upright stroke at an end within the frame, an
// arrowhead at one that goes on beyond it.
void PaintRange(QPainter& p, const RangeMark& mark, const Ink& ink) {
  const QLineF& bar = mark.bar;
  const qreal reach = 3;
  p.setPen(QPen(ink.text, 1.5, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(bar);
  const auto end = [&](QPointF at, bool goesOn, qreal outward) {
    if (!goesOn) {
      p.drawLine(at - QPointF(0, reach), at + QPointF(0, reach));
      return;
    }
    QPainterPath head(at + QPointF(outward * reach, 0));
    head.lineTo(at + QPointF(-outward * reach, -reach));
    head.lineTo(at + QPointF(-outward * reach, reach));
    head.closeSubpath();
    p.fillPath(head, ink.text);
  };
  end(bar.p1(), mark.goesOnLeft, -1);
  end(bar.p2(), mark.goesOnRight, 1);
}

void PaintPanel(QPainter& p, const PlotPanel& l, const Ink& ink) {
  const QRectF& f = l.frame;
  if (l.band) {
    QColor fill = ink.accent;
    fill.setAlphaF(kBandFill);
    p.fillRect(*l.band, fill);
  }
  PaintGrid(p, l, ink);

  p.setPen(QPen(ink.text, 1, Qt::DashLine, Qt::FlatCap));
  p.drawLine(QPointF(f.left(), l.minus3Y), QPointF(f.right(), l.minus3Y));
  p.setPen(QPen(ink.accent, 1, Qt::DashLine, Qt::FlatCap));
  for (qreal x : l.edgeX) p.drawLine(QPointF(x, f.top()), QPointF(x, f.bottom()));

  p.setPen(QPen(ink.text, 1));
  p.drawLine(QPointF(l.f0X, f.top()), QPointF(l.f0X, f.bottom()));
  p.drawRect(f);
  if (l.vswr2) PaintRange(p, *l.vswr2, ink);
  if (l.vswr15) PaintRange(p, *l.vswr15, ink);

  p.setPen(QPen(ink.accent, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setClipRect(f.adjusted(-1, -1, 1, 1));
  for (const QPolygonF& run : l.curve) p.drawPolyline(run);
  p.setClipping(false);

  p.setPen(QPen(ink.accent, 2));
  p.setBrush(ink.background);
  for (const Marker& m : l.markers) p.drawEllipse(m.at, kMarkerRadius, kMarkerRadius);
  p.setBrush(Qt::NoBrush);
}

// Figures inside the frame stand on the background, so that no gridline runs through them.
void PaintFigure(QPainter& p, const QRectF& r, const QString& text, const Ink& ink) {
  p.fillRect(r, ink.background);
  p.drawText(r, Qt::AlignCenter, text);
}

void PaintLabels(QPainter& p, const PlotPanel& l, const Ink& ink) {
  p.setPen(ink.text);
  p.drawText(l.f0Label, Qt::AlignCenter, QStringLiteral("F0"));
  p.drawText(l.minus3Label, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("-3 dB"));
  for (const AxisTick& t : l.frequencyTicks) p.drawText(t.label, Qt::AlignCenter, t.text);
  for (const AxisTick& t : l.gainTicks)
    p.drawText(t.label, Qt::AlignRight | Qt::AlignVCenter, t.text);
  for (const Marker& m : l.markers) PaintFigure(p, m.label, m.text, ink);
  if (l.vswr2) PaintFigure(p, l.vswr2->label, l.vswr2->text, ink);
  if (l.vswr15) PaintFigure(p, l.vswr15->label, l.vswr15->text, ink);
}

}  // namespace

void PaintGainPlot(QPainter& p, const GainPlotLayout& l, const Ink& ink, const QFont& labelFont) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setFont(labelFont);
  PaintPanel(p, l.wide, ink);
  PaintLabels(p, l.wide, ink);
  if (l.zoom) {
    PaintPanel(p, *l.zoom, ink);
    PaintLabels(p, *l.zoom, ink);
  }
  p.restore();
}

void PaintPercentLook(QPainter& p, const PercentLookLayout& l, const Ink& ink,
                      const QFont& labelFont) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setFont(labelFont);
  PaintPanel(p, l.panel, ink);
  PaintLabels(p, l.panel, ink);
  p.restore();
}

}  // namespace tarvex::draw
