#pragma once

#include <QFont>
#include <QPainter>

#include "draw/ink.h"
#include "draw/schematic_layout.h"

namespace tarvex::draw {

// Paints a laid-out schematic with the painter's current transformation: wires, symbols,
// junction dots and labels (in labelFont, the font the layout was measured with).
void PaintSchematic(QPainter& painter, const SchematicLayout& layout, const Ink& ink,
                    const QFont& labelFont);

}  // namespace tarvex::draw
