#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/one_two_five.h"
#include "analysis/response.h"
#include "calc/num_text.h"
#include "draw/q_card.h"
#include "draw/q_card_axes.h"
#include "draw/q_card_requirement.h"
#include "draw/q_card_band.h"
#include "draw/qt_text.h"
#include "draw/spacing.h"

namespace tarvex::draw {
namespace {

// The card's width in lines of text at the least, and each panel's height.
constexpr qreal kLeastWidthUnits = 38;
constexpr qreal kBandUnits = 10;
constexpr qreal kLossUnits = 6;
constexpr qreal kHarmonicsUnits = 6;
// The curves run between the figures' own bounds: no gain below the deepest stated, no loss
// beyond it.
constexpr double kFloorDb = kGainFloorDb;
constexpr double kMostLossDb = -kGainFloorDb;

qreal Width(const QFontMetricsF& fm, const QString& text) {
  qreal widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    widest = std::max(widest, std::ceil(fm.horizontalAdvance(line)));
  }
  return widest;
}

qreal Height(const QFontMetricsF& fm, const QString& text) {
  return std::ceil(fm.height()) * static_cast<qreal>(text.count(QLatin1Char('\n')) + 1);
}

QText Placed(const QFontMetricsF& fm, const QString& text, QPointF topLeft) {
  return {text, QRectF(topLeft, QSizeF(Width(fm, text), Height(fm, text)))};
}

// Gridlines with labels left of the frame; a label that would touch the one before keeps its
// gridline and loses its text.
std::vector<QTick> YTicks(const YAxis& axis, const QRectF& frame, const QFontMetricsF& fm,
                          qreal gap) {
  std::vector<QTick> ticks;
  for (const auto& [value, text] : axis.ticks) {
    QTick tick;
    tick.at = OnPixels(MapY(frame, value, axis.low, axis.high, axis.logarithmic));
    const qreal w = Width(fm, text);
    const qreal h = std::ceil(fm.height());
    const QRectF rect(frame.left() - gap - w, std::round(tick.at - h / 2), w, h);
    bool clear = true;
    for (const QTick& t : ticks) {
      clear =
          clear && (t.label.text.isEmpty() || !t.label.rect.adjusted(0, -1, 0, 1).intersects(rect));
    }
    if (clear) tick.label = {text, rect};
    ticks.push_back(tick);
  }
  return ticks;
}

// Names at the right ends of curves, level with their ends and pushed apart where they meet.
void NameCurves(std::vector<QCurve>& curves, const QRectF& frame, const QFontMetricsF& fm,
                qreal gap) {
  std::vector<QCurve*> order;
  for (QCurve& c : curves) {
    if (!c.line.isEmpty()) order.push_back(&c);
  }
  std::sort(order.begin(), order.end(), [](const QCurve* a, const QCurve* b) {
    return a->line.last().y() < b->line.last().y();
  });
  const qreal h = std::ceil(fm.height());
  qreal next = frame.top() - h / 2;
  for (QCurve* c : order) {
    const qreal top = std::max(std::round(c->line.last().y() - h / 2), next);
    c->name.rect = QRectF(frame.right() + gap, top, Width(fm, c->name.text), h);
    next = top + h;
  }
  // Pushed below the frame's foot: the whole stack moves up.
  if (!order.empty()) {
    const qreal over = order.back()->name.rect.bottom() - (frame.bottom() + h / 2);
    if (over > 0) {
      for (QCurve* c : order) c->name.rect.translate(0, -over);
    }
  }
}

// A note inside the frame, centred over the middle of the first run of Qs where `holds`, at
// its foot or its top.
template <typename Holds>
std::optional<QText> Note(const QTrade& trade, const std::vector<qreal>& xs, Holds holds,
                          const QString& text, const QRectF& frame, bool atFoot,
                          const QFontMetricsF& fm, qreal gap) {
  std::optional<std::size_t> from, to;
  for (std::size_t i = 0; i < trade.swept.size(); ++i) {
    if (holds(trade.swept[i])) {
      if (!from) from = i;
      to = i;
    } else if (from) {
      break;
    }
  }
  if (!from) return std::nullopt;
  const qreal w = Width(fm, text);
  const qreal h = std::ceil(fm.height());
  const qreal middle = (xs[*from] + xs[*to]) / 2;
  const qreal x = std::clamp(middle - w / 2, frame.left() + gap, frame.right() - gap - w);
  const qreal y = atFoot ? frame.bottom() - gap - h : frame.top() + gap;
  return QText{text, QRectF(std::round(x), std::round(y), w, h)};
}

// The axis' upper end as its label gives it: four significant digits at most.
double FourDigits(double q) {
  if (!(q > 0) || !std::isfinite(q)) return q;
  const double step = std::pow(10.0, std::floor(std::log10(q)) - 3);
  return std::round(q / step) * step;
}

// Where the panels lie across the card, and the spacing everything keeps.
struct Across {
  TextSpacing spacing;
  qreal leftMargin = 0;   // the widest y label, with a gap either side
  qreal rightMargin = 0;  // the curves' names and "F0", with a gap either side
  qreal left = 0;         // the frames' left edge
  qreal frameWidth = 0;
};

// The title and the lines of text above the panels; returns the height below them.
qreal LayOutHeading(QCardLayout& layout, const QCardContent& content, const QFontMetricsF& fm,
                    const QFontMetricsF& titleFm, const TextSpacing& s) {
  qreal y = s.pad;
  layout.title = Placed(titleFm, content.title, QPointF(s.pad, y));
  y = layout.title.rect.bottom() + s.gap;
  for (const QString& l : content.lines) {
    layout.lines.push_back(Placed(fm, l, QPointF(s.pad, y)));
    y += s.line;
  }
  return y;
}

// The margins beside the frames and the frames' width: wide enough for the heading, the marked
// Q's figures and the least width, whichever is widest.
Across Measure(const QCardContent& content, const std::array<YAxis, 3>& axes, qreal contentWidth,
               const QFontMetricsF& fm, const TextSpacing& s) {
  Across a{s};
  // The marked Q's figures, on rows of their own where they are long, fit the card.
  qreal widestFigures = 0;
  if (content.mark) {
    for (const QString& f : content.mark->figures)
      widestFigures = std::max(widestFigures, Width(fm, f));
  }
  for (const YAxis& axis : axes) {
    for (const auto& tick : axis.ticks)
      a.leftMargin = std::max(a.leftMargin, Width(fm, tick.second));
  }
  a.leftMargin += 2 * s.gap;
  a.rightMargin = Width(fm, QStringLiteral("F0"));
  for (const QString& n : content.lossNames) a.rightMargin = std::max(a.rightMargin, Width(fm, n));
  a.rightMargin = std::max(a.rightMargin, Width(fm, QStringLiteral("3F0"))) + 2 * s.gap;
  contentWidth = std::max(contentWidth, a.leftMargin + widestFigures);
  a.left = OnPixels(s.pad + a.leftMargin);
  a.frameWidth = 2 * std::floor((contentWidth - a.leftMargin - a.rightMargin) / 2);
  return a;
}

// The three panels one below the other from the height y: each one's title, the marked Q's
// figures, its frame and its y axis.
void LayOutPanels(QCardLayout& layout, const QCardContent& content,
                  const std::array<YAxis, 3>& axes, const Across& a, qreal y,
                  const QFontMetricsF& fm) {
  const TextSpacing& s = a.spacing;
  const std::array<qreal, 3> heights{kBandUnits, kLossUnits, kHarmonicsUnits};
  for (std::size_t p = 0; p < 3; ++p) {
    // Each panel's title keeps clear of the axis labels of the one above.
    y += p == 0 ? 0 : std::round(s.line / 2);
    QPanelLayout panel;
    panel.title = Placed(fm,
                         p < static_cast<std::size_t>(content.panelTitles.size())
                             ? content.panelTitles[static_cast<qsizetype>(p)]
                             : QString(),
                         QPointF(a.left, y));
    qreal rowBottom = panel.title.rect.bottom();
    if (content.mark && p < static_cast<std::size_t>(content.mark->figures.size())) {
      const QString& figures = content.mark->figures[static_cast<qsizetype>(p)];
      const qreal w = Width(fm, figures);
      const qreal right = a.left + a.frameWidth + a.rightMargin;
      // Beside the title where both fit on the row, else on rows of their own below it.
      if (!figures.contains(QLatin1Char('\n')) &&
          panel.title.rect.right() + 2 * s.unit + w <= right) {
        panel.figures = Placed(fm, figures, QPointF(right - w, y));
      } else {
        panel.figures = Placed(fm, figures, QPointF(a.left, rowBottom));
        rowBottom = panel.figures.rect.bottom();
      }
    }
    panel.frame = QRectF(a.left, OnPixels(rowBottom + s.gap), a.frameWidth,
                         2 * std::floor(heights[p] * s.unit / 2));
    panel.yTicks = YTicks(axes[p], panel.frame, fm, s.gap);
    y = panel.frame.bottom() + s.gap;
    layout.panels.push_back(std::move(panel));
  }
}

// The band panel: the region, F0, and notes where a band runs off the axis.
void LayOutBandPanel(QCardLayout& layout, const QTrade& trade, const YAxis& axis,
                     const std::vector<qreal>& xs, const TextSpacing& s, const QFontMetricsF& fm) {
  QPanelLayout& band = layout.panels[0];
  layout.lowHz = axis.low;
  layout.highHz = axis.high;
  std::vector<std::pair<qreal, BandColumn>> columns;
  for (std::size_t i = 0; i < trade.swept.size(); ++i) {
    columns.emplace_back(xs[i], ColumnOf(trade.swept[i], band.frame, axis));
  }
  band.region = BandRegion(columns, band.frame);
  band.f0Y = OnPixels(MapY(band.frame, trade.entries.f0, axis.low, axis.high, true));
  band.f0Label = Placed(fm, QStringLiteral("F0"),
                        QPointF(band.frame.right() + s.gap, std::round(*band.f0Y - s.line / 2)));
  const auto reachesDc = [](const TradePoint& p) {
    const std::vector<Passband> bands = p.bands.bands;
    return !bands.empty() && !bands.front().low;
  };
  const auto openEnded = [](const TradePoint& p) {
    const std::vector<Passband> bands = p.bands.bands;
    return !bands.empty() && !bands.back().high;
  };
  if (auto n =
          Note(trade, xs, reachesDc, QStringLiteral("band from DC"), band.frame, true, fm, s.gap)) {
    band.notes.push_back(*n);
  }
  if (auto n = Note(trade, xs, openEnded, QStringLiteral("band without an upper edge"), band.frame,
                    false, fm, s.gap)) {
    band.notes.push_back(*n);
  }
}

// The curves: loss with each coil Q, then the two harmonics, each named at its right end.
void LayOutCurves(QCardLayout& layout, const QCardContent& content,
                  const std::array<YAxis, 3>& axes, const std::vector<qreal>& xs,
                  const QFontMetricsF& fm, qreal gap) {
  const QTrade& trade = *content.trade;
  auto curve = [&](std::size_t panelIndex, auto value, Stroke stroke, const QString& name) {
    QPanelLayout& panel = layout.panels[panelIndex];
    const YAxis& axis = axes[panelIndex];
    QCurve c;
    c.stroke = stroke;
    c.name.text = name;
    for (std::size_t i = 0; i < trade.swept.size(); ++i) {
      c.line << QPointF(
          xs[i], MapY(panel.frame, value(trade.swept[i]), axis.low, axis.high, axis.logarithmic));
    }
    if (content.mark) {
      panel.dots.emplace_back(
          layout.QX(content.mark->point.q),
          MapY(panel.frame, value(content.mark->point), axis.low, axis.high, axis.logarithmic));
    }
    panel.curves.push_back(std::move(c));
  };
  const auto lossName = [&content](std::size_t k) {
    return k < static_cast<std::size_t>(content.lossNames.size())
               ? content.lossNames[static_cast<qsizetype>(k)]
               : QString();
  };
  // The loss with the requirement's coil Q is the solid curve, since its limit and every loss
  // the program quotes are read against it; the others take the secondary strokes in turn. A
  // coil Q that is none of the three gets a curve of its own, the loss the analysis quotes.
  const double chosen = trade.requirement.coilQ;
  constexpr std::array kSecondary{Stroke::Dashed, Stroke::Dotted};
  std::size_t secondary = 0;
  for (std::size_t k = 0; k < kCoilQs.size(); ++k) {
    const Stroke stroke =
        kCoilQs[k] == chosen ? Stroke::Accent : kSecondary[secondary++ % kSecondary.size()];
    curve(
        1, [k](const TradePoint& p) { return std::min(p.lossDb[k], kMostLossDb); }, stroke,
        lossName(k));
  }
  if (BeyondCoilQs(chosen)) {
    curve(
        1, [](const TradePoint& p) { return std::min(p.quotedLossDb, kMostLossDb); },
        Stroke::Accent, lossName(kCoilQs.size()));
  }
  curve(
      2, [](const TradePoint& p) { return std::max(p.second.gainDb, kFloorDb); }, Stroke::Accent,
      QStringLiteral("2F0"));
  curve(
      2, [](const TradePoint& p) { return std::max(p.third.gainDb, kFloorDb); }, Stroke::Dashed,
      QStringLiteral("3F0"));
  for (std::size_t p = 1; p < 3; ++p) {
    NameCurves(layout.panels[p].curves, layout.panels[p].frame, fm, gap);
  }
}

// The Q axis under the last panel: the first Q, the 1, 2, 5 values, and the marked Q, whose
// label takes the place of any it meets; then the axis' title, and the card's size.
void LayOutQAxis(QCardLayout& layout, const QCardContent& content, const Across& a,
                 const QFontMetricsF& fm) {
  const TextSpacing& s = a.spacing;
  const QRectF& lastFrame = layout.panels.back().frame;
  // Below the half line that the lowest y label and the curves' names reach past the frame.
  const qreal labelsTop = lastFrame.bottom() + std::ceil(s.line / 2) + 1;
  auto qLabel = [&](double q, const QString& text) {
    const qreal x = OnPixels(layout.QX(q));
    const qreal w = Width(fm, text);
    const qreal lx = std::clamp(std::round(x - w / 2), a.left - a.leftMargin + s.gap,
                                a.left + a.frameWidth + a.rightMargin - w);
    return QTick{x, {text, QRectF(lx, labelsTop, w, s.line)}};
  };
  if (content.mark) {
    const QTick mark = qLabel(content.mark->point.q, content.mark->label);
    layout.markX = mark.at;
    layout.markLabel = mark.label;
    layout.markLabel.rect.adjust(-s.gap, 0, s.gap, 0);
  }
  // Both ends first, so that a value of the series crowding either end gives way to it.
  std::vector<std::pair<double, QString>> qValues{
      {layout.lowQ, ToQString(content.trade->firstText)},
      {layout.highQ, ToQString(NumberText(FourDigits(layout.highQ)))}};
  for (double q : OneTwoFive(layout.lowQ, layout.highQ, false)) {
    qValues.emplace_back(q, ToQString(NumberText(q)));
  }
  for (const auto& [q, text] : qValues) {
    QTick tick = qLabel(q, text);
    bool clear = !layout.markX ||
                 !tick.label.rect.adjusted(-s.gap, 0, s.gap, 0).intersects(layout.markLabel.rect);
    for (const QTick& t : layout.qTicks) {
      if (!t.label.text.isEmpty() &&
          t.label.rect.adjusted(-s.gap, 0, s.gap, 0).intersects(tick.label.rect))
        clear = false;
    }
    if (!clear) tick.label = {};
    // The ends lie on the frame's edges, whose gridlines are the frame; a value of the series
    // on an end is that end.
    if (std::any_of(layout.qTicks.begin(), layout.qTicks.end(),
                    [&](const QTick& t) { return std::fabs(tick.at - t.at) < 1; })) {
      continue;
    }
    layout.qTicks.push_back(tick);
  }
  std::sort(layout.qTicks.begin(), layout.qTicks.end(),
            [](const QTick& a, const QTick& b) { return a.at < b.at; });
  const QString title = QStringLiteral("Q, on a logarithmic scale");
  layout.qAxisTitle =
      Placed(fm, title,
             QPointF(a.left + a.frameWidth / 2 - Width(fm, title) / 2, labelsTop + s.line + s.gap));
  layout.size = QSizeF(std::ceil(s.pad + a.leftMargin + a.frameWidth + a.rightMargin + s.pad),
                       std::ceil(layout.qAxisTitle.rect.bottom() + s.pad));
}

}  // namespace

qreal QCardLayout::QX(double q) const {
  if (panels.empty()) return 0;
  const QRectF& f = panels.front().frame;
  double t = std::log(q / lowQ) / std::log(highQ / lowQ);
  if (!(t >= 0)) t = 0;
  if (t > 1) t = 1;
  return f.left() + t * f.width();
}

qreal QCardLayout::BandY(double hz) const {
  if (panels.empty()) return 0;
  return MapY(panels.front().frame, hz, lowHz, highHz, true);
}

std::vector<QRectF> QCardLayout::Labels() const {
  std::vector<QRectF> labels{title.rect, qAxisTitle.rect};
  for (const QText& l : lines) labels.push_back(l.rect);
  for (const QPanelLayout& p : panels) {
    labels.push_back(p.title.rect);
    if (!p.figures.text.isEmpty()) labels.push_back(p.figures.rect);
    for (const QTick& t : p.yTicks) {
      if (!t.label.text.isEmpty()) labels.push_back(t.label.rect);
    }
    for (const QCurve& c : p.curves) labels.push_back(c.name.rect);
    for (const QText& n : p.notes) labels.push_back(n.rect);
    if (p.f0Y) labels.push_back(p.f0Label.rect);
  }
  for (const QTick& t : qTicks) {
    if (!t.label.text.isEmpty()) labels.push_back(t.label.rect);
  }
  if (markX) labels.push_back(markLabel.rect);
  std::erase_if(labels, [](const QRectF& r) { return r.isEmpty(); });
  return labels;
}

QCardLayout LayOutQCard(const QCardContent& content, const QFontMetricsF& fm,
                        const QFontMetricsF& titleFm) {
  QCardLayout layout;
  const TextSpacing s = SpacingOf(fm);
  qreal contentWidth = std::max(kLeastWidthUnits * s.unit, Width(titleFm, content.title));
  for (const QString& l : content.lines) contentWidth = std::max(contentWidth, Width(fm, l));
  const qreal y = LayOutHeading(layout, content, fm, titleFm, s);
  if (!content.trade || content.trade->swept.size() < 2) {
    layout.size = QSizeF(std::ceil(contentWidth + 2 * s.pad), std::ceil(y + s.pad));
    return layout;
  }
  const QTrade& trade = *content.trade;
  layout.lowQ = trade.swept.front().q;
  layout.highQ = trade.swept.back().q;
  if (!(layout.highQ > layout.lowQ)) layout.highQ = layout.lowQ * 10;

  const std::array<YAxis, 3> axes{BandAxis(trade), LossAxis(trade), HarmonicsAxis(trade)};
  const Across across = Measure(content, axes, contentWidth, fm, s);
  LayOutPanels(layout, content, axes, across, y, fm);
  std::vector<qreal> xs;
  for (const TradePoint& point : trade.swept) xs.push_back(layout.QX(point.q));
  LayOutBandPanel(layout, trade, axes[0], xs, s, fm);
  LayOutMatchRange(layout, trade, axes[0], xs);
  LayOutCurves(layout, content, axes, xs, fm, s.gap);
  LayOutQAxis(layout, content, across, fm);
  LayOutRequirement(layout, trade, axes, fm, s.gap);
  return layout;
}

}  // namespace tarvex::draw
