/*
 * Paints a finished card layout with QPainter and wraps it as a drawing. `DrawQCard` measures the
 * labels with the regular font and the title with the given font, lays the card out, fills the
 * background and hands the layout to `PaintQCard`. `PaintQCard` paints in layers: heading, met
 * spans, each panel, the requirement's limits, the Q labels, and the marked Q last so that it lies
 * over everything else. Within a panel, gridlines go down first, then the band region and F0, then
 * the curves, the frame and finally the text.
 */
#include <QPainterPathStroker>

#include "draw/q_card.h"
#include "draw/q_card_requirement.h"

namespace tarvex::draw {
namespace {

// Light enough that the gridlines and F0 show through the bands.
constexpr qreal kRegionFill = 0.28;
constexpr qreal kDotRadius = 3;

// `Stroke::Dotted`, and any value the switch does not list, falls through to the dotted pen after
// the switch.
QPen StrokePen(Stroke stroke, const Ink& ink) {
  switch (stroke) {
    case Stroke::Accent:
      return QPen(ink.accent, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    case Stroke::Dashed:
      return QPen(ink.text, 1.5, Qt::DashLine, Qt::FlatCap, Qt::RoundJoin);
    case Stroke::Dotted:
      break;
  }
  return QPen(ink.text, 1.5, Qt::DotLine, Qt::FlatCap, Qt::RoundJoin);
}

void PaintText(QPainter& p, const QText& t) {
  if (!t.text.isEmpty()) p.drawText(t.rect, Qt::AlignLeft | Qt::AlignTop, t.text);
}

void PaintPanel(QPainter& p, const QPanelLayout& panel, const std::vector<QTick>& qTicks,
                const Ink& ink) {
  const QRectF& f = panel.frame;
  p.setPen(QPen(ink.faint, 1));
  for (const QTick& t : panel.yTicks) p.drawLine(QPointF(f.left(), t.at), QPointF(f.right(), t.at));
  for (const QTick& t : qTicks) p.drawLine(QPointF(t.at, f.top()), QPointF(t.at, f.bottom()));

  // The band region and the F0 line are clipped to the frame exactly, so a band edge that runs to
  // the axis ends stops at the frame.
  p.save();
  p.setClipRect(f);
  if (!panel.region.isEmpty()) {
    QColor fill = ink.accent;
    fill.setAlphaF(kRegionFill);
    p.fillPath(panel.region, fill);
    p.strokePath(panel.region, QPen(ink.accent, 1.5));
  }
  if (panel.f0Y) {
    p.setPen(QPen(ink.text, 1, Qt::DashLine, Qt::FlatCap));
    p.drawLine(QPointF(f.left(), *panel.f0Y), QPointF(f.right(), *panel.f0Y));
  }
  p.restore();
  p.save();
  // Curves are clipped one pixel outside the frame, so that a curve held at the floor or ceiling
  // keeps its full width along the edge.
  p.setClipRect(f.adjusted(-1, -1, 1, 1));
  for (const QCurve& c : panel.curves) {
    p.setPen(StrokePen(c.stroke, ink));
    p.drawPolyline(c.line);
  }
  p.restore();
  p.setPen(QPen(ink.text, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(f);

  p.setPen(ink.text);
  PaintText(p, panel.title);
  PaintText(p, panel.figures);
  for (const QTick& t : panel.yTicks) PaintText(p, t.label);
  for (const QCurve& c : panel.curves) PaintText(p, c.name);
  if (panel.f0Y) PaintText(p, panel.f0Label);
  for (const QText& n : panel.notes) {
    // Each note gets a background box 2 px wider than its text, so it reads over the region and
    // the gridlines.
    p.fillRect(n.rect.adjusted(-2, 0, 2, 0), ink.background);
    PaintText(p, n);
  }
}

}  // namespace

void PaintQCard(QPainter& p, const QCardLayout& l, const Ink& ink, const QFont& font,
                const QFont& titleFont) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(ink.text);
  p.setFont(titleFont);
  PaintText(p, l.title);
  p.setFont(font);
  for (const QText& t : l.lines) PaintText(p, t);
  // The met spans go down before the panels, so their tint lies under the gridlines, bands and
  // curves; the limits come after, over the curves.
  PaintMetSpans(p, l, ink);
  for (const QPanelLayout& panel : l.panels) PaintPanel(p, panel, l.qTicks, ink);
  PaintLimits(p, l, ink);
  p.setPen(ink.text);
  for (const QTick& t : l.qTicks) PaintText(p, t.label);
  PaintText(p, l.qAxisTitle);

  if (l.markX && !l.panels.empty()) {
    // The marked Q: one line down through every panel, a ring where it meets each curve, and
    // its label boxed below the axis.
    p.setPen(QPen(ink.text, 1.5));
    for (const QPanelLayout& panel : l.panels) {
      p.drawLine(QPointF(*l.markX, panel.frame.top()), QPointF(*l.markX, panel.frame.bottom()));
    }
    p.setPen(QPen(ink.accent, 2));
    // Rings are filled with the background, which hides the curve inside each ring.
    p.setBrush(ink.background);
    for (const QPanelLayout& panel : l.panels) {
      for (const QPointF& dot : panel.dots) p.drawEllipse(dot, kDotRadius, kDotRadius);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink.text, 1));
    // Inset by half a pixel so that the 1 px box lands on whole pixels inside the label's
    // rectangle.
    p.drawRect(l.markLabel.rect.adjusted(0.5, 0.5, -0.5, -0.5));
    p.drawText(l.markLabel.rect, Qt::AlignCenter, l.markLabel.text);
  }
  p.restore();
}

Drawing DrawQCard(const QCardContent& content, const QFont& font, const QPalette& palette,
                  qreal dpr) {
  // With no title nothing is laid out or painted, and an empty drawing comes back.
  if (content.title.isEmpty()) return Drawing();
  dpr = UsableRatio(dpr);
  const Ink ink = InkFrom(palette);
  const QFont labelFont = RegularFont(font);
  const QCardLayout layout =
      LayOutQCard(content, CanvasMetrics(labelFont, dpr), CanvasMetrics(font, dpr));
  Drawing drawing;
  drawing.size = layout.size;
  QPainter painter(&drawing.picture);
  painter.fillRect(QRectF(QPointF(0, 0), drawing.size), ink.background);
  PaintQCard(painter, layout, ink, labelFont, font);
  painter.end();
  return drawing;
}

}  // namespace tarvex::draw
