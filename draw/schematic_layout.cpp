#include "draw/schematic_layout.h"

#include <algorithm>
#include <cmath>

namespace tarvex::draw {
namespace {

// Every size follows the label font's height, so that a larger font gives a larger drawing.
struct Sizes {
  qreal unit = 12;
  qreal stroke = 1;
  qreal pad = 6;  // around a column's contents and around the drawing
  qreal gap = 3;  // between a symbol and its label
  // Between two labels side by side above the top line (two series elements in a row): well
  // over a word space, so that "L1 2.387 mH" and "C2 67.27 nF" read as two labels, not one.
  qreal labelSpacing = 12;
  qreal slot = 24;  // a symbol's length along its wire
  qreal rail = 36;  // from the top line to the ground line
  qreal labelHeight = 12;
};

Sizes SizesFor(const QFontMetricsF& fm) {
  Sizes s;
  s.labelHeight = std::ceil(fm.height());
  s.unit = std::max<qreal>(8, std::round(fm.height()));
  s.stroke = std::max<qreal>(1, std::round(s.unit / 14));
  s.pad = std::round(s.unit / 2);
  s.gap = std::max<qreal>(2, std::round(s.unit / 4));
  s.labelSpacing = s.unit;
  s.slot = 4 * std::round(s.unit / 2);  // four inductor turns of whole pixels
  // Even, so that the middle between the lines is a pixel centre as well.
  s.rail = 2 * std::ceil((s.slot + 2 * s.pad) / 2);
  return s;
}

// The nearest coordinate (or the next one up) on which a line of the stroke covers whole pixels.
qreal Snap(qreal v, qreal stroke) { return std::round(v - stroke / 2) + stroke / 2; }
qreal SnapUp(qreal v, qreal stroke) { return std::ceil(v - stroke / 2) + stroke / 2; }

// A symbol's extent along its wire (width) and across it (height). Stroked outlines (the box,
// the circle) have even extents, so that centred on a wire they fall on pixel centres too;
// filled plates have the parity of the stroke, so that their edges fall between pixels.
QSizeF Extent(Symbol symbol, const Sizes& s) {
  const qreal odd = std::fmod(s.stroke, 2);
  switch (symbol) {
    case Symbol::Generator: {
      const qreal d = 2 * std::round(0.8 * s.unit);
      return {d, d};
    }
    case Symbol::Resistor:
      return {s.slot, 2 * std::round(0.35 * s.unit)};
    case Symbol::Inductor:
      return {s.slot, s.slot / 4};
    case Symbol::Capacitor:
      return {4 * s.stroke + 2 * std::floor(s.unit / 6) + odd, 2 * std::round(0.6 * s.unit) + odd};
  }
  return {};
}

struct Column {
  Placed part;
  qreal labelWidth = 0;
  qreal width = 0;
  bool stretches = false;
};

Column MakeColumn(Symbol symbol, bool across, const QString& text, bool stretches,
                  const QFontMetricsF& fm, const Sizes& s) {
  Column c;
  c.part.symbol = symbol;
  c.part.across = across;
  c.part.text = text;
  c.labelWidth = std::ceil(fm.horizontalAdvance(text));
  const QSizeF extent = Extent(symbol, s);
  c.width = across ? 2 * s.pad + extent.height() + s.gap + c.labelWidth
                   : std::max(extent.width() + 2 * s.pad, c.labelWidth + s.labelSpacing);
  c.width = std::ceil(c.width);
  c.stretches = stretches;
  return c;
}

QString ElementText(const NetworkElement& e, std::span<const QString> labels, std::size_t i) {
  if (i < labels.size() && !labels[i].isEmpty()) return labels[i];
  return QString::fromUtf8(e.name.data(), static_cast<qsizetype>(e.name.size()));
}

}  // namespace

SchematicLayout LayOutSchematic(const Arrangement& network, std::span<const QString> labels,
                                const QFontMetricsF& metrics, qreal minWidth) {
  const Sizes s = SizesFor(metrics);
  SchematicLayout out;
  out.stroke = s.stroke;

  // The label row above the top line clears the tallest symbol on that line, the capacitor.
  const qreal highest = Extent(Symbol::Capacitor, s).height() / 2;
  out.top = SnapUp(s.pad + s.labelHeight + s.gap + highest, s.stroke);
  out.ground = out.top + s.rail;
  const qreal middle = out.top + s.rail / 2;
  const qreal labelTop = std::floor(out.top - highest - s.gap - s.labelHeight);

  const QSizeF generator = Extent(Symbol::Generator, s);
  const qreal gx = Snap(s.pad + generator.width() / 2, s.stroke);
  out.generator.symbol = Symbol::Generator;
  out.generator.across = true;
  out.generator.body = QRectF(gx - generator.width() / 2, middle - generator.height() / 2,
                              generator.width(), generator.height());

  std::vector<Column> columns;
  columns.push_back(MakeColumn(Symbol::Resistor, false, QStringLiteral("RS"), false, metrics, s));
  std::size_t i = 0;
  for (const NetworkElement& e : network.elements()) {
    const Symbol symbol = e.kind == ElementKind::Inductor ? Symbol::Inductor : Symbol::Capacitor;
    columns.push_back(MakeColumn(symbol, e.place == Placement::Shunt, ElementText(e, labels, i++),
                                 true, metrics, s));
  }
  columns.push_back(MakeColumn(Symbol::Resistor, true, QStringLiteral("RL"), false, metrics, s));

  qreal natural = out.generator.body.right();
  for (const Column& c : columns) natural += c.width;
  const qreal extra = minWidth > natural ? std::floor((minWidth - natural) / network.count) : 0;

  qreal x = out.generator.body.right();
  for (Column& c : columns) {
    const qreal width = c.width + (c.stretches ? extra : 0);
    const QSizeF extent = Extent(c.part.symbol, s);
    if (!c.part.across) {
      const qreal cx = Snap(x + width / 2, s.stroke);
      c.part.body = QRectF(cx - extent.width() / 2, out.top - extent.height() / 2, extent.width(),
                           extent.height());
      c.part.label =
          QRectF(std::round(cx - c.labelWidth / 2), labelTop, c.labelWidth, s.labelHeight);
    } else {
      const qreal group = extent.height() + s.gap + c.labelWidth;
      const qreal wx = Snap(x + (width - group) / 2 + extent.height() / 2, s.stroke);
      c.part.body = QRectF(wx - extent.height() / 2, middle - extent.width() / 2, extent.height(),
                           extent.width());
      c.part.label = QRectF(std::ceil(c.part.body.right() + s.gap),
                            std::round(middle - s.labelHeight / 2), c.labelWidth, s.labelHeight);
    }
    x += width;
  }
  out.sourceResistor = columns.front().part;
  out.load = columns.back().part;
  for (std::size_t k = 1; k + 1 < columns.size(); ++k) out.elements.push_back(columns[k].part);
  out.size = QSizeF(std::ceil(std::max(x, minWidth)), std::ceil(out.ground + s.stroke / 2 + s.pad));

  const qreal rx = out.load.body.center().x();
  const qreal top = out.top;
  out.wires.emplace_back(gx, top, gx, out.generator.body.top());
  out.wires.emplace_back(gx, out.generator.body.bottom(), gx, out.ground);
  out.wires.emplace_back(gx, out.ground, rx, out.ground);
  qreal from = gx;
  for (const Column& c : columns) {
    const Placed& p = c.part;
    if (!p.across) {
      out.wires.emplace_back(from, top, p.body.left(), top);
      from = p.body.right();
      continue;
    }
    const qreal wx = p.body.center().x();
    out.wires.emplace_back(wx, top, wx, p.body.top());
    out.wires.emplace_back(wx, p.body.bottom(), wx, out.ground);
    if (&c != &columns.back()) {
      out.junctions.emplace_back(wx, top);
      out.junctions.emplace_back(wx, out.ground);
    }
  }
  out.wires.emplace_back(from, top, rx, top);
  return out;
}

}  // namespace tarvex::draw
