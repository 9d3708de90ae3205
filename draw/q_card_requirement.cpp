/*
 * Turns the requirement into marks on the card: spans of Q where it is met, limit lines with
 * labels on the three panels, and dotted curves for the close match range in the band panel. The
 * two layout functions fill in the layout after the panels and their frames exist.
 * `LayOutRequirement` does nothing unless there are three panels. The two paint functions draw
 * only what the layout holds.
 */
#include "draw/q_card_requirement.h"

#include <cmath>

#include "calc/num_text.h"
#include "draw/qt_text.h"
#include "texts/requirement_text.h"

namespace tarvex::draw {
namespace {

// A tint of the text's colour, unlike the band's accent, so that the two read apart.
constexpr qreal kMetFill = 0.12;

// A limit's line and its label just above it, inside the frame at its left; nothing where the
// value lies off the panel's axis.
void AddLimit(QPanelLayout& panel, const YAxis& axis, double value, const QString& label,
              const QFontMetricsF& fm, qreal gap) {
  // An axis may run either way, so its ends are sorted for the range test; the negated form also
  // drops a NaN value.
  const double low = std::min(axis.low, axis.high);
  const double high = std::max(axis.low, axis.high);
  if (!(value >= low && value <= high)) return;
  const qreal y = std::round(MapY(panel.frame, value, axis.low, axis.high, axis.logarithmic)) + 0.5;
  const qreal h = std::ceil(fm.height());
  // The label sits above the line where it fits below the frame's top, else just under it: with y
  // = 10.5, h = 14 and a top of 5, 10.5 − 15 is above the top, so the label starts at 11.5.
  const qreal top = y - h - 1 >= panel.frame.top() ? y - h - 1 : y + 1;
  panel.limits.push_back(
      {y, {label, QRectF(panel.frame.left() + gap, top, std::ceil(fm.horizontalAdvance(label)), h)}});
}

}  // namespace

void LayOutRequirement(QCardLayout& layout, const QTrade& trade, const std::array<YAxis, 3>& axes,
                       const QFontMetricsF& fm, qreal gap) {
  if (!trade.ranges || layout.panels.size() < 3) return;
  for (const QRange& r : trade.ranges->met) {
    // A span with no lower end starts at the first Q, one with no upper end runs to the ranges'
    // last Q; spans under a pixel wide are dropped.
    const qreal from = layout.QX(r.low.value_or(layout.lowQ));
    const qreal to = layout.QX(r.high.value_or(trade.ranges->last));
    if (to - from >= 1) layout.metSpans.emplace_back(from, to);
  }
  const Requirement& asked = trade.requirement;
  const double f0 = trade.entries.f0;
  if (asked.matchShare) {
    // The share is a fraction, shown as a percentage to four decimals: 0.012345 × 1e6 rounds to
    // 12345, and 12345 / 1e4 = 1.2345 %.
    const QString within = ToQString("VSWR 1.5 within \u00B1" +
                                     NumberText(std::round(*asked.matchShare * 1e6) / 1e4) + " %");
    AddLimit(layout.panels[0], axes[0], f0 * (1 + *asked.matchShare), within, fm, gap);
    // The lower edge gets an empty label, so it is drawn as a line alone.
    AddLimit(layout.panels[0], axes[0], f0 * (1 - *asked.matchShare), QString(), fm, gap);
  }
  if (asked.mostLossDb) {
    AddLimit(layout.panels[1], axes[1], *asked.mostLossDb,
             ToQString("at most " + NumberText(*asked.mostLossDb) + " dB" + WithCoilQ(asked.coilQ)),
             fm, gap);
  }
  if (asked.harmonicsDownDb) {
    // The harmonics panel plots gains, so "N dB down" is drawn at −N.
    AddLimit(layout.panels[2], axes[2], -*asked.harmonicsDownDb,
             ToQString("at least " + NumberText(*asked.harmonicsDownDb) + " dB down"), fm, gap);
  }
}

void LayOutMatchRange(QCardLayout& layout, const QTrade& trade, const YAxis& axis,
                      const std::vector<qreal>& xs) {
  if (layout.panels.empty() || xs.size() != trade.swept.size()) return;
  QPanelLayout& band = layout.panels[0];
  QCurve low, high;
  low.stroke = high.stroke = Stroke::Dotted;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const VswrRange& r = trade.swept[i].closeMatch;
    // Qs without a match at F0 are skipped, so the curves join only the Qs that have one.
    if (!r.atF0) continue;
    // An end beyond the search runs off the axis, as the band's does.
    low.line << QPointF(xs[i], MapY(band.frame, r.low.value_or(axis.low / 10), axis.low,
                                    axis.high, axis.logarithmic));
    high.line << QPointF(xs[i], MapY(band.frame, r.high.value_or(axis.high * 10), axis.low,
                                     axis.high, axis.logarithmic));
  }
  // Both curves get a point at the same Qs, so checking one covers both.
  if (low.line.size() < 2) return;
  band.curves.push_back(std::move(low));
  band.curves.push_back(std::move(high));
}

void PaintMetSpans(QPainter& p, const QCardLayout& layout, const Ink& ink) {
  QColor fill = ink.text;
  fill.setAlphaF(kMetFill);
  for (const QPanelLayout& panel : layout.panels) {
    for (const auto& [from, to] : layout.metSpans) {
      p.fillRect(QRectF(from, panel.frame.top(), to - from, panel.frame.height()), fill);
    }
  }
}

void PaintLimits(QPainter& p, const QCardLayout& layout, const Ink& ink) {
  for (const QPanelLayout& panel : layout.panels) {
    for (const QTick& limit : panel.limits) {
      // The pen is set again for each limit, because drawing the previous label left the plain
      // text pen in place.
      p.setPen(QPen(ink.text, 1.5, Qt::DashDotLine, Qt::FlatCap));
      p.drawLine(QPointF(panel.frame.left(), limit.at), QPointF(panel.frame.right(), limit.at));
      if (limit.label.text.isEmpty()) continue;
      p.fillRect(limit.label.rect.adjusted(-2, 0, 2, 0), ink.background);
      p.setPen(ink.text);
      p.drawText(limit.label.rect, Qt::AlignLeft | Qt::AlignTop, limit.label.text);
    }
  }
}

}  // namespace tarvex::draw
