#include "draw/gain_plot.h"

namespace tarvex::draw {

void PaintGainPlot(QPainter& p, const GainPlotLayout& l, const Ink& ink, const QFont& labelFont) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  const QRectF& f = l.frame;

  QColor band = ink.accent;
  band.setAlphaF(0.14);
  const qreal from = l.lowEdgeX.value_or(f.left());
  const qreal to = l.highEdgeX.value_or(f.right());
  p.fillRect(QRectF(from, f.top(), to - from, f.height()), band);

  p.setPen(QPen(ink.faint, 1));
  for (qreal x : l.frequencyGrid) p.drawLine(QPointF(x, f.top()), QPointF(x, f.bottom()));
  for (qreal y : l.gainGrid) p.drawLine(QPointF(f.left(), y), QPointF(f.right(), y));

  QPen dashed(ink.accent, 1, Qt::DashLine, Qt::FlatCap);
  p.setPen(dashed);
  p.drawLine(QPointF(f.left(), l.minus3Y), QPointF(f.right(), l.minus3Y));
  for (const auto& edge : {l.lowEdgeX, l.highEdgeX}) {
    if (edge) p.drawLine(QPointF(*edge, f.top()), QPointF(*edge, f.bottom()));
  }

  p.setPen(QPen(ink.text, 1));
  p.drawLine(QPointF(l.f0X, f.top()), QPointF(l.f0X, f.bottom()));
  p.drawRect(f);

  p.setPen(QPen(ink.accent, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setClipRect(f.adjusted(-1, -1, 1, 1));
  p.drawPolyline(l.curve);
  p.setClipping(false);

  p.setFont(labelFont);
  p.setPen(ink.text);
  p.drawText(l.f0Label, Qt::AlignCenter, QStringLiteral("F0"));
  for (const AxisTick& t : l.frequencyTicks) p.drawText(t.label, Qt::AlignCenter, t.text);
  for (const AxisTick& t : l.gainTicks)
    p.drawText(t.label, Qt::AlignRight | Qt::AlignVCenter, t.text);
  p.restore();
}

}  // namespace tarvex::draw
