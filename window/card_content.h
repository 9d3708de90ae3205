#pragma once

#include <QString>
#include <QStringList>

#include "calc/design.h"
#include "draw/cards.h"

namespace tarvex {

// What the display's card and its screen-reader description say. The card draws the network
// with a label per element and shows the design's lines beside the drawing; the description
// reads the elements, then the same lines. A new fact about a design is one more section in
// DesignLines (card_content.cpp); a new picture on the card is one more part of DesignContent.

// The lines shown beside the drawing and read after the elements, section by section. Without
// the response only the sections that need none (the facts); with it, also the band and the
// E24 parts, which take the response to work out.
QStringList DesignLines(const Design& design, bool withResponse);

// The chosen network drawn with its element names only: before a result.
draw::CardContent ArrangementContent(int network);

// The designed network: values in engineering units, its lines and the gain plot. Computes
// the response: only when a card needs it.
draw::CardContent DesignContent(const Design& design);

// The display's accessible description: the elements with their values, then DesignLines.
QString DesignDescription(const Design& design, bool withResponse);
QString ArrangementDescription(int network);

// One line per network for the network-number field: "7: series L1, shunt C2, series C3".
QString ChartDescription();

}  // namespace tarvex
