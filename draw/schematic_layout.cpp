#include "draw/schematic_layout.h"

#include <algorithm>
#include <cmath>

#include "draw/qt_text.h"
#include "draw/spacing.h"

namespace tarvex::draw {
namespace {

// Every size follows the label font's height, so that a larger font gives a larger drawing.
// SizesFor is the only maker: each size is worked out there.
struct Sizes {
  TextSpacing text;
  qreal stroke;
  // Between two labels side by side above the top line (two series elements in a row): well
  // over a word space, so that "L1 2.387 mH" and "C2 67.27 nF" read as two labels, not one.
  qreal labelSpacing;
  qreal slot;  // a symbol's length along its wire
  qreal rail;  // from the top line to the ground line
};

Sizes SizesFor(const QFontMetricsF& fm) {
  const TextSpacing text = SpacingOf(fm);
  const qreal slot = 4 * std::round(text.unit / 2);  // four inductor turns of whole pixels
  return {.text = text,
          .stroke = std::max<qreal>(1, std::round(text.unit / 14)),
          .labelSpacing = text.unit,
          .slot = slot,
          // Even, so that the middle between the lines is a pixel centre as well.
          .rail = 2 * std::ceil((slot + 2 * text.pad) / 2)};
}

// A symbol's extent along its wire (width) and across it (height). Stroked outlines (the box,
// the circle) have even extents, so that centred on a wire they fall on pixel centres too;
// filled plates have the parity of the stroke, so that their edges fall between pixels.
QSizeF Extent(Symbol symbol, const Sizes& s) {
  const qreal odd = std::fmod(s.stroke, 2);
  switch (symbol) {
    case Symbol::Generator: {
      const qreal d = 2 * std::round(0.8 * s.text.unit);
      return {d, d};
    }
    case Symbol::Resistor:
      return {s.slot, 2 * std::round(0.35 * s.text.unit)};
    case Symbol::Inductor:
      return {s.slot, s.slot / 4};
    case Symbol::Capacitor:
      return {4 * s.stroke + 2 * std::floor(s.text.unit / 6) + odd,
              2 * std::round(0.6 * s.text.unit) + odd};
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
  c.width = across ? 2 * s.text.pad + extent.height() + s.text.gap + c.labelWidth
                   : std::max(extent.width() + 2 * s.text.pad, c.labelWidth + s.labelSpacing);
  c.width = std::ceil(c.width);
  c.stretches = stretches;
  return c;
}

QString ElementText(const NetworkElement& e, std::span<const QString> labels, std::size_t i) {
  if (i < labels.size() && !labels[i].isEmpty()) return labels[i];
  return ToQString(e.name);
}

// The label row above the top line clears the tallest symbol on that line, the capacitor.
struct Rows {
  qreal top;       // the top line
  qreal ground;    // the ground line
  qreal middle;    // halfway between them, where shunt symbols are centred
  qreal labelTop;  // the top of the labels above the top line
};

Rows RowsFor(const Sizes& s) {
  const qreal highest = Extent(Symbol::Capacitor, s).height() / 2;
  const qreal top = OnPixelsUp(s.text.pad + s.text.line + s.text.gap + highest, s.stroke);
  return {top, top + s.rail, top + s.rail / 2,
          std::floor(top - highest - s.text.gap - s.text.line)};
}

// RS, the network's elements in order, then RL.
std::vector<Column> ColumnsOf(std::span<const NetworkElement> elements,
                              std::span<const QString> labels, const QFontMetricsF& fm,
                              const Sizes& s) {
  std::vector<Column> columns;
  columns.push_back(MakeColumn(Symbol::Resistor, false, QStringLiteral("RS"), false, fm, s));
  std::size_t i = 0;
  for (const NetworkElement& e : elements) {
    const Symbol symbol = e.kind == ElementKind::Inductor ? Symbol::Inductor : Symbol::Capacitor;
    columns.push_back(
        MakeColumn(symbol, e.place == Placement::Shunt, ElementText(e, labels, i++), true, fm, s));
  }
  columns.push_back(MakeColumn(Symbol::Resistor, true, QStringLiteral("RL"), false, fm, s));
  return columns;
}

// A series symbol centred in its column on the top line with its label above it; a shunt one
// across the lines with its label on its right, the two centred together in the column.
void PlaceInColumn(Column& c, qreal x, qreal width, const Rows& rows, const Sizes& s) {
  const QSizeF extent = Extent(c.part.symbol, s);
  if (!c.part.across) {
    const qreal cx = OnPixels(x + width / 2, s.stroke);
    c.part.body = QRectF(cx - extent.width() / 2, rows.top - extent.height() / 2, extent.width(),
                         extent.height());
    c.part.label =
        QRectF(std::round(cx - c.labelWidth / 2), rows.labelTop, c.labelWidth, s.text.line);
    return;
  }
  const qreal group = extent.height() + s.text.gap + c.labelWidth;
  const qreal wx = OnPixels(x + (width - group) / 2 + extent.height() / 2, s.stroke);
  c.part.body = QRectF(wx - extent.height() / 2, rows.middle - extent.width() / 2, extent.height(),
                       extent.width());
  c.part.label = QRectF(std::ceil(c.part.body.right() + s.text.gap),
                        std::round(rows.middle - s.text.line / 2), c.labelWidth, s.text.line);
}

// The top and ground lines from the generator to the load, broken by the series symbols, and a
// branch down through each shunt symbol, with a dot where a branch meets a line.
void AddWires(SchematicLayout& out, const std::vector<Column>& columns) {
  const qreal gx = out.generator.body.center().x();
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
}

}  // namespace

SchematicLayout LayOutSchematic(const Arrangement& network, std::span<const QString> labels,
                                const QFontMetricsF& metrics, qreal minWidth) {
  return LayOutSchematic(network.elements(), labels, metrics, minWidth);
}

SchematicLayout LayOutSchematic(std::span<const NetworkElement> elements,
                                std::span<const QString> labels, const QFontMetricsF& metrics,
                                qreal minWidth) {
  const Sizes s = SizesFor(metrics);
  const Rows rows = RowsFor(s);
  SchematicLayout out;
  out.stroke = s.stroke;
  out.top = rows.top;
  out.ground = rows.ground;

  const QSizeF generator = Extent(Symbol::Generator, s);
  const qreal gx = OnPixels(s.text.pad + generator.width() / 2, s.stroke);
  out.generator.symbol = Symbol::Generator;
  out.generator.across = true;
  out.generator.body = QRectF(gx - generator.width() / 2, rows.middle - generator.height() / 2,
                              generator.width(), generator.height());

  std::vector<Column> columns = ColumnsOf(elements, labels, metrics, s);
  qreal natural = out.generator.body.right();
  for (const Column& c : columns) natural += c.width;
  // A drawing narrower than asked spreads its elements, not RS and RL.
  const qreal extra = minWidth > natural
                          ? std::floor((minWidth - natural) / static_cast<qreal>(elements.size()))
                          : 0;
  qreal x = out.generator.body.right();
  for (Column& c : columns) {
    const qreal width = c.width + (c.stretches ? extra : 0);
    PlaceInColumn(c, x, width, rows, s);
    x += width;
  }
  out.sourceResistor = columns.front().part;
  out.load = columns.back().part;
  for (std::size_t k = 1; k + 1 < columns.size(); ++k) out.elements.push_back(columns[k].part);
  out.size =
      QSizeF(std::ceil(std::max(x, minWidth)), std::ceil(out.ground + s.stroke / 2 + s.text.pad));
  AddWires(out, columns);
  return out;
}

}  // namespace tarvex::draw
