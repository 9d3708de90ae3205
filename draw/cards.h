#pragma once

#include <QFont>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "analysis/smith_path.h"
#include "draw/canvas.h"
#include "draw/plot_content.h"

namespace tarvex::draw {

// The paths of a design on the Smith chart: the network as designed, and built from standard
// parts.
struct SmithPaths {
  SmithPath ideal;
  std::optional<SmithPath> parts;
};

// What a card shows: one network drawn with a label per element, facts beside the drawing,
// and, after a result, the gain plot with the Smith chart beside it and notes below them.
struct CardContent {
  int network = 0;  // 1 to 14
  // The ladder's parts, source side first, where they are not the network's own three or two:
  // the parts of several sections.
  std::vector<NetworkElement> elements;
  std::vector<QString> elementLabels;  // one per element, source side first: "C1" or "C1 3.898 nF"
  QStringList facts;                   // lines beside the drawing; may be empty
  std::optional<GainPlotContent> plot;
  QStringList notes;  // lines under the plots, across the card; may be empty
  std::optional<SmithPaths> smith;
};

// One network with its labels, facts and plot; a null drawing for a network outside 1 to 14.
// Colours come from the palette, so one drawing serves light, dark and high-contrast themes;
// dpr is the device pixel ratio the drawing is laid out for (lines on pixel centres, text
// measured as it will be painted).
Drawing DrawCard(const CardContent& content, const QFont& font, const QPalette& palette, qreal dpr);

}  // namespace tarvex::draw
