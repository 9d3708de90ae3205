#pragma once

#include <QString>

#include "calc/design.h"
#include "draw/cards.h"

namespace tarvex {

// What the display's card and its screen-reader description hold.

// The chosen network drawn with its element names only: before a result.
draw::CardContent ArrangementContent(int network);

// The designed network: values in engineering units, the facts, the band, the E24 parts
// and the gain plot. Computes the response: only when a card or a description needs it.
draw::CardContent DesignContent(const Design& design);

// The display's accessible description. Without the response it holds the elements and the
// facts; with it, also the band and the E24 line.
QString DesignDescription(const Design& design, bool withResponse);
QString ArrangementDescription(int network);

// One line per network for the network-number field: "7: series L1, shunt C2, series C3".
QString ChartDescription();

}  // namespace tarvex
