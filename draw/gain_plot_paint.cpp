#include "draw/gain_plot.h"

namespace tarvex::draw {
namespace {

// Light enough that the gridlines and the curve show through it; the strip along the bottom
// edge carries the band's full colour, so the band reads even where the fill is faint.
constexpr qreal kBandFill = 0.16;
constexpr qreal kBandStrip = 4;

void PaintPanel(QPainter& p, const PlotPanel& l, const Ink& ink) {
  const QRectF& f = l.frame;
  if (l.band) {
    QColor fill = ink.accent;
    fill.setAlphaF(kBandFill);
    p.fillRect(*l.band, fill);
    p.fillRect(QRectF(l.band->left(), f.bottom() - kBandStrip, l.band->width(), kBandStrip),
               ink.accent);
  }

  p.setPen(QPen(ink.faint, 1));
  for (const AxisTick& t : l.frequencyTicks)
    p.drawLine(QPointF(t.at, f.top()), QPointF(t.at, f.bottom()));
  for (const AxisTick& t : l.gainTicks)
    p.drawLine(QPointF(f.left(), t.at), QPointF(f.right(), t.at));

  p.setPen(QPen(ink.text, 1, Qt::DashLine, Qt::FlatCap));
  p.drawLine(QPointF(f.left(), l.minus3Y), QPointF(f.right(), l.minus3Y));
  p.setPen(QPen(ink.accent, 1, Qt::DashLine, Qt::FlatCap));
  for (qreal x : l.edgeX) p.drawLine(QPointF(x, f.top()), QPointF(x, f.bottom()));

  p.setPen(QPen(ink.text, 1));
  p.drawLine(QPointF(l.f0X, f.top()), QPointF(l.f0X, f.bottom()));
  p.drawRect(f);

  p.setPen(QPen(ink.accent, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setClipRect(f.adjusted(-1, -1, 1, 1));
  for (const QPolygonF& run : l.curve) p.drawPolyline(run);
  p.setClipping(false);

  p.setPen(QPen(ink.accent, 2));
  p.setBrush(ink.background);
  for (const Marker& m : l.markers) p.drawEllipse(m.at, kMarkerRadius, kMarkerRadius);
  p.setBrush(Qt::NoBrush);
}

void PaintLabels(QPainter& p, const PlotPanel& l, const Ink& ink) {
  p.setPen(ink.text);
  p.drawText(l.f0Label, Qt::AlignCenter, QStringLiteral("F0"));
  p.drawText(l.minus3Label, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("-3 dB"));
  for (const AxisTick& t : l.frequencyTicks) p.drawText(t.label, Qt::AlignCenter, t.text);
  for (const AxisTick& t : l.gainTicks)
    p.drawText(t.label, Qt::AlignRight | Qt::AlignVCenter, t.text);
  for (const Marker& m : l.markers) p.drawText(m.label, Qt::AlignCenter, m.text);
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

}  // namespace tarvex::draw
