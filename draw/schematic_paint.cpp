#include "draw/schematic_paint.h"

#include <QPainterPath>

namespace tarvex::draw {
namespace {

// A source: a circle with one period of a sine inside.
void PaintGenerator(QPainter& p, const QRectF& body) {
  p.drawEllipse(body);
  const QPointF c = body.center();
  const qreal half = body.width() * 0.3;
  const qreal lift = body.height() * 0.26;  // a cubic's peak lies at 3/4 of its control height
  QPainterPath sine(QPointF(c.x() - half, c.y()));
  sine.cubicTo(c.x() - half * 0.64, c.y() - lift, c.x() - half * 0.36, c.y() - lift, c.x(), c.y());
  sine.cubicTo(c.x() + half * 0.36, c.y() + lift, c.x() + half * 0.64, c.y() + lift, c.x() + half,
               c.y());
  p.drawPath(sine);
}

// Four turns: half circles on one side of the wire, above it or to its right.
void PaintInductor(QPainter& p, const Placed& part) {
  constexpr int kTurns = 4;
  const QRectF& b = part.body;
  const qreal d = (part.across ? b.height() : b.width()) / kTurns;
  for (int i = 0; i < kTurns; ++i) {
    if (part.across) {
      p.drawArc(QRectF(b.center().x() - d / 2, b.top() + i * d, d, d), -90 * 16, 180 * 16);
    } else {
      p.drawArc(QRectF(b.left() + i * d, b.center().y() - d / 2, d, d), 0, 180 * 16);
    }
  }
}

// Two plates, filled so that their edges fall between pixels.
void PaintCapacitor(QPainter& p, const Placed& part, const QColor& ink, qreal stroke) {
  const QRectF& b = part.body;
  const qreal t = 2 * stroke;
  if (part.across) {
    p.fillRect(QRectF(b.left(), b.top(), b.width(), t), ink);
    p.fillRect(QRectF(b.left(), b.bottom() - t, b.width(), t), ink);
  } else {
    p.fillRect(QRectF(b.left(), b.top(), t, b.height()), ink);
    p.fillRect(QRectF(b.right() - t, b.top(), t, b.height()), ink);
  }
}

void PaintPart(QPainter& p, const Placed& part, const Ink& ink, qreal stroke) {
  switch (part.symbol) {
    case Symbol::Generator:
      PaintGenerator(p, part.body);
      break;
    case Symbol::Resistor:
      p.drawRect(part.body);
      break;
    case Symbol::Inductor:
      PaintInductor(p, part);
      break;
    case Symbol::Capacitor:
      PaintCapacitor(p, part, ink.text, stroke);
      break;
  }
}

}  // namespace

void PaintSchematic(QPainter& painter, const SchematicLayout& layout, const Ink& ink,
                    const QFont& labelFont) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  // Square caps close the corners where the top and ground lines meet the end branches.
  painter.setPen(QPen(ink.text, layout.stroke, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  for (const QLineF& wire : layout.wires) painter.drawLine(wire);

  PaintPart(painter, layout.generator, ink, layout.stroke);
  PaintPart(painter, layout.sourceResistor, ink, layout.stroke);
  for (const Placed& part : layout.elements) PaintPart(painter, part, ink, layout.stroke);
  PaintPart(painter, layout.load, ink, layout.stroke);

  painter.setPen(Qt::NoPen);
  painter.setBrush(ink.text);
  const qreal dot = 1.5 * layout.stroke + 0.5;
  for (const QPointF& junction : layout.junctions) painter.drawEllipse(junction, dot, dot);

  painter.setFont(labelFont);
  painter.setPen(ink.text);
  auto label = [&painter](const Placed& part) {
    if (!part.text.isEmpty()) painter.drawText(part.label, Qt::AlignCenter, part.text);
  };
  label(layout.sourceResistor);
  for (const Placed& part : layout.elements) label(part);
  label(layout.load);
  painter.restore();
}

}  // namespace tarvex::draw
