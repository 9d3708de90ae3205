#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "analysis/comparison.h"
#include "analysis/figures.h"
#include "calc/no_values.h"
#include "draw/cards.h"
#include "draw/chart.h"

namespace tarvex {

// What the display's card and its screen-reader description say. The card draws the network
// with a label per element, the design's facts beside the drawing, the plots below it and the
// design's notes under the plots; the description reads the elements, the facts and the same
// notes in words of their own where a picture says it on the card. A new fact about a design is
// one more section in kSections (card_content.cpp); a new picture on the card is one more part
// of DesignContent.

// The chosen network drawn with its element names only: before a result, or where "Get LC"
// computed no values, with the line that says why under the drawing.
draw::CardContent ArrangementContent(int network, const std::optional<NoValues>& why = {});

// The designed network: values in engineering units, its facts, the plots and the notes. Needs
// the figures with their response.
draw::CardContent DesignContent(const DesignFigures& figures);

// The display's accessible description: the elements with their values, then the lines of each
// section; from brief figures (BriefFigures) only the facts.
QString DesignDescription(const DesignFigures& figures);
QString ArrangementDescription(int network, const std::optional<NoValues>& why = {});

// One line per network for the network-number field: "7: series L1, shunt C2, series C3".
QString ChartDescription();

// Once a result is shown: the same fourteen lines, then the comparison of the fourteen networks
// with its values, one line per network and the best of each figure.
QString ChartDescription(const Comparison& comparison);

// A card's heading, which a screen reader gives as the card's name. The display's card, with
// values or without: "Network 1: shunt C1, series L2, shunt C3".
QString NetworkHeading(int network);
// The heading of a design's card: of several sections, the parts of every section.
QString NetworkHeading(const Design& design);
// The chart of the fourteen networks, and once a result is shown the title it draws above them.
QString ChartHeading();
QString ChartHeading(const Comparison& comparison);

// What the chart shows of the comparison: its title and legend, and each network's figures.
draw::ChartFigures ChartContent(const Comparison& comparison);

}  // namespace tarvex
