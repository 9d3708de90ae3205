#pragma once

#include <QFontMetricsF>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <span>
#include <vector>

#include "calc/networks.h"

namespace tarvex::draw {

enum class Symbol { Generator, Resistor, Inductor, Capacitor };

// One part of the drawing: where its symbol goes and where its label goes. Coordinates are
// logical pixels from the drawing's top left corner.
struct Placed {
  Symbol symbol = Symbol::Resistor;
  bool across = false;  // drawn from the top line towards the ground line, not along the top line
  QRectF body;          // the symbol; its wires end on its edges
  QString text;         // empty for the generator
  QRectF label;         // empty when there is no text
};

// A whole schematic. Wires lie on pixel centres of their stroke, so that they stay crisp at
// device pixel ratios 1 and 2.
struct SchematicLayout {
  QSizeF size;  // whole logical pixels
  qreal stroke = 1;
  qreal top = 0;     // y of the top line
  qreal ground = 0;  // y of the ground line
  Placed generator;
  Placed sourceResistor;         // RS, in the top line after the generator
  std::vector<Placed> elements;  // the network's elements, source side first
  Placed load;                   // RL, across the lines at the far end
  std::vector<QLineF> wires;
  std::vector<QPointF> junctions;  // where a shunt branch meets a line
};

// Places the source on the left, the load on the right and the network's elements in order
// between them, each with its label: labels[i] for element i, or the element's name where a
// label is missing. A drawing narrower than minWidth is widened by spreading its elements.
SchematicLayout LayOutSchematic(const Arrangement& network, std::span<const QString> labels,
                                const QFontMetricsF& metrics, qreal minWidth = 0);
// The same for a ladder of any length: the parts of several sections.
SchematicLayout LayOutSchematic(std::span<const NetworkElement> elements,
                                std::span<const QString> labels, const QFontMetricsF& metrics,
                                qreal minWidth = 0);

}  // namespace tarvex::draw
