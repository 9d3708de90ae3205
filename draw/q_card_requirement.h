#pragma once

#include <QFontMetricsF>
#include <QPainter>
#include <array>

#include "draw/q_card.h"
#include "draw/q_card_axes.h"

namespace tarvex::draw {

// A requirement over the Q field's card: the Qs that meet it shaded across every panel, and each
// limit it sets drawn on its panel (the match width's two frequencies on the band panel, the
// loss on the loss panel, the harmonics' level on theirs), labelled inside the frame.
void LayOutRequirement(QCardLayout& layout, const QTrade& trade, const std::array<YAxis, 3>& axes,
                       const QFontMetricsF& fm, qreal gap);

// The VSWR 1.5 range over Q on the band panel: its two ends, dotted, inside the -3 dB band.
void LayOutMatchRange(QCardLayout& layout, const QTrade& trade, const YAxis& bandAxis,
                      const std::vector<qreal>& xs);

// The shading, painted before the panels so that their grids and curves lie over it.
void PaintMetSpans(QPainter& painter, const QCardLayout& layout, const Ink& ink);
// The limits, painted over the panels.
void PaintLimits(QPainter& painter, const QCardLayout& layout, const Ink& ink);

}  // namespace tarvex::draw
