#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "analysis/q_trade.h"
#include "draw/canvas.h"
#include "draw/ink.h"

namespace tarvex::draw {

// The Q the Q field holds, picked out across the panels: its design, the label under the Q
// axis ("Q 3") and each panel's figures at that Q, in the order of the panels.
struct QMark {
  TradePoint point;
  QString label;
  QStringList figures;  // band, loss, harmonics
};

// What the Q field's card shows: a title, then for networks 1 to 12 three panels over one
// logarithmic Q axis (the -3 dB bands, the loss at F0 with three coil Qs, the gains at 2F0 and
// 3F0), or for networks 13 and 14, whose Q RS and RL fix, the lines of that one design.
struct QCardContent {
  QString title;
  QStringList lines;            // under the title
  std::optional<QTrade> trade;  // the spread to plot; none for networks 13 and 14
  std::optional<QMark> mark;    // the field's Q, when it reads a number within the axis
  QStringList panelTitles;      // band, loss, harmonics
  // One per coil Q of kCoilQs ("coil Q 50"), then the requirement's own where it is none of them.
  QStringList lossNames;
};

// How a curve is drawn: the accent's solid line, or the text colour dashed or dotted, so that
// curves are told apart without colour. In the loss panel the solid one is the loss with the
// requirement's coil Q, which its limit is read against (kTypicalCoilQ where none is chosen).
enum class Stroke { Accent, Dashed, Dotted };

struct QText {
  QString text;
  QRectF rect;
};

struct QCurve {
  QPolygonF line;
  Stroke stroke = Stroke::Accent;
  QText name;  // right of the frame, level with the curve's end
};

// A gridline across a frame with its label: along y left of the frame, along x below the last.
struct QTick {
  qreal at = 0;
  QText label;
};

struct QPanelLayout {
  QText title;    // above the frame, at its left
  QText figures;  // the marked Q's figures, right of the title or on a row below it
  QRectF frame;   // edges on pixel centres
  std::vector<QTick> yTicks;
  std::vector<QCurve> curves;
  QPainterPath region;       // the band panel's passbands over Q; empty elsewhere
  std::optional<qreal> f0Y;  // the band panel's F0 line
  QText f0Label;
  std::vector<QText> notes;   // "band from DC", "band without an upper edge": off the axis
  std::vector<QPointF> dots;  // where the marked Q meets each curve
  std::vector<QTick> limits;  // a requirement's limits: a line across the frame, labelled inside
};

struct QCardLayout {
  QSizeF size;
  QText title;
  std::vector<QText> lines;
  std::vector<QPanelLayout> panels;  // band, loss, harmonics; none for networks 13 and 14
  std::vector<QTick> qTicks;         // across every panel, labelled below the last
  QText qAxisTitle;
  std::optional<qreal> markX;  // the marked Q, across every panel
  QText markLabel;             // below the last panel, in place of the ticks it meets
  std::vector<std::pair<qreal, qreal>> metSpans;  // the Qs meeting a requirement, left to right
  // Every text placed, for tests of overlap.
  std::vector<QRectF> Labels() const;
  // Where a Q lies along the axis (within the frames' span).
  qreal QX(double q) const;
  // Where a frequency lies in the band panel (within its frame).
  qreal BandY(double hz) const;
  double lowQ = 1, highQ = 10;
  double lowHz = 1, highHz = 10;  // the band panel's span
};

QCardLayout LayOutQCard(const QCardContent& content, const QFontMetricsF& metrics,
                        const QFontMetricsF& titleMetrics);

void PaintQCard(QPainter& painter, const QCardLayout& layout, const Ink& ink, const QFont& font,
                const QFont& titleFont);

// The card as a drawing; a null one with nothing to show.
Drawing DrawQCard(const QCardContent& content, const QFont& font, const QPalette& palette,
                  qreal dpr);

}  // namespace tarvex::draw
