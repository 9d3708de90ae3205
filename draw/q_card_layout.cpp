#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/num_text.h"
#include "draw/q_card.h"
#include "texts/eng_units.h"

namespace tarvex::draw {
namespace {

constexpr qreal kInfinity = std::numeric_limits<qreal>::infinity();
// The card's width in lines of text at the least, and each panel's height.
constexpr qreal kLeastWidthUnits = 38;
constexpr qreal kBandUnits = 10;
constexpr qreal kLossUnits = 6;
constexpr qreal kHarmonicsUnits = 6;
// The band panel shows at most this many decades either side of F0; a band reaching beyond
// runs off the axis.
constexpr double kMostDecades = 4;
// The deepest gain the harmonics panel shows, as the response's floor.
constexpr double kFloorDb = -200;
constexpr double kMostLossDb = 200;

// Lines one logical pixel wide lie on pixel centres.
qreal Snap(qreal v) { return std::floor(v) + 0.5; }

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

// The value m·10^k of the 1, 2, 5 series nearest below (or at) x, and the next one above.
double SeriesAtOrBelow(double x) {
  const double decade = std::pow(10.0, std::floor(std::log10(x)));
  for (double m : {5.0, 2.0, 1.0}) {
    if (m * decade <= x) return m * decade;
  }
  return decade;
}

double NextInSeries(double x) {
  const double decade = std::pow(10.0, std::floor(std::log10(x) + 1e-9));
  const double m = x / decade;
  return m < 1.5 ? 2 * decade : m < 3.5 ? 5 * decade : 10 * decade;
}

// Every value of the 1, 2, 5 series (or, with `decadesOnly`, of 1·10^k) from low to high.
std::vector<double> Series(double low, double high, bool decadesOnly) {
  std::vector<double> values;
  if (!(low > 0) || !(high >= low) || !std::isfinite(high)) return values;
  for (double v = SeriesAtOrBelow(low); v <= high * (1 + 1e-9) && values.size() < 200;
       v = decadesOnly ? v * 10 : NextInSeries(v)) {
    if (v >= low * (1 - 1e-9)) values.push_back(v);
  }
  return values;
}

// A step of the 1, 2, 5 series that cuts the span into at most `most` pieces.
double NiceStep(double span, int most) {
  double step = SeriesAtOrBelow(span / most);
  while (span / step > most) step = NextInSeries(step);
  return step;
}

qreal MapY(const QRectF& frame, double v, double low, double high, bool logarithmic) {
  double t = logarithmic ? std::log(v / low) / std::log(high / low) : (v - low) / (high - low);
  if (!(t >= 0)) t = 0;
  if (t > 1) t = 1;
  return frame.bottom() - t * frame.height();
}

// What a panel plots along y.
struct YAxis {
  double low = 0;
  double high = 1;
  bool logarithmic = false;
  std::vector<std::pair<double, QString>> ticks;
};

YAxis BandAxis(const QTrade& trade) {
  const double f0 = trade.entries.f0;
  double low = f0, high = f0;
  for (const TradePoint& p : trade.swept) {
    for (const Passband& s : p.bands.bands) {
      for (const std::optional<double>& edge : {s.low, s.high}) {
        if (!edge) continue;
        low = std::min(low, *edge);
        high = std::max(high, *edge);
      }
    }
  }
  // A tenth of the span again either side, and at least 0.2 % of F0: a band narrower than the
  // panel can show at high Q still shows as the region's thin end.
  const double margin = std::max(0.1 * std::log(high / low), 2e-3);
  const double most = std::pow(10.0, kMostDecades);
  low = std::max(low * std::exp(-margin), f0 / most);
  high = std::min(high * std::exp(margin), f0 * most);
  YAxis axis{low, high, true, {}};
  std::vector<double> values = Series(low, high, std::log10(high / low) > 2.5);
  if (values.size() >= 3) {
    axis.low = SeriesAtOrBelow(low);
    axis.high = SeriesAtOrBelow(high) < high ? NextInSeries(SeriesAtOrBelow(high)) : high;
    values = Series(axis.low, axis.high, std::log10(axis.high / axis.low) > 2.5);
  } else {
    // Too narrow a span for the 1, 2, 5 values: evenly spaced round ones.
    const double step = NiceStep(high - low, 4);
    values.clear();
    for (double v = std::ceil(low / step) * step; v <= high && values.size() < 20; v += step) {
      values.push_back(v);
    }
  }
  for (double v : values)
    axis.ticks.emplace_back(v, QString::fromStdString(StandardValueText(v, "Hz")));
  return axis;
}

QString DbLabel(double db) {
  return QString::fromStdString(NumberText(db)) + QStringLiteral(" dB");
}

YAxis LossAxis(const QTrade& trade) {
  double most = 0;
  for (const TradePoint& p : trade.swept) {
    for (double loss : p.lossDb) {
      if (loss < kMostLossDb) most = std::max(most, loss);
    }
  }
  if (!(most > 0)) most = 0.1;
  const double step = NiceStep(most, 4);
  YAxis axis{0, std::ceil(most / step - 1e-9) * step, false, {}};
  for (int i = 0; i * step <= axis.high * (1 + 1e-9); ++i) {
    axis.ticks.emplace_back(i * step, DbLabel(i * step));
  }
  return axis;
}

YAxis HarmonicsAxis(const QTrade& trade) {
  double least = -1;
  for (const TradePoint& p : trade.swept) {
    least =
        std::min({least, std::max(p.second.gainDb, kFloorDb), std::max(p.third.gainDb, kFloorDb)});
  }
  const double step = NiceStep(-least, 4);
  YAxis axis{std::floor(least / step + 1e-9) * step, 0, false, {}};
  for (int i = 0; - i * step >= axis.low - 1e-9; ++i) {
    axis.ticks.emplace_back(-i * step, DbLabel(-i * step));
  }
  return axis;
}

// Gridlines with labels left of the frame; a label that would touch the one before keeps its
// gridline and loses its text.
std::vector<QTick> YTicks(const YAxis& axis, const QRectF& frame, const QFontMetricsF& fm,
                          qreal gap) {
  std::vector<QTick> ticks;
  for (const auto& [value, text] : axis.ticks) {
    QTick tick;
    tick.at = Snap(MapY(frame, value, axis.low, axis.high, axis.logarithmic));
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

// One column of the band panel: the passbands at one Q as heights above the frame's foot, in
// frequency order; DC and "no upper edge" run to the foot and the top.
using Column = std::vector<std::pair<qreal, qreal>>;

Column ColumnOf(const TradePoint& p, const QRectF& frame, const YAxis& axis) {
  Column column;
  for (const Passband& s : p.bands.bands) {
    const qreal low = s.low ? MapY(frame, *s.low, axis.low, axis.high, true) : frame.bottom();
    const qreal high = s.high ? MapY(frame, *s.high, axis.low, axis.high, true) : frame.top();
    column.emplace_back(frame.bottom() - low, frame.bottom() - high);
  }
  return column;
}

// The stretch of heights a band of a column may join up with in the next: up to halfway into
// the gaps either side of it.
std::pair<qreal, qreal> Cell(const Column& c, std::size_t j) {
  const qreal low = j == 0 ? -kInfinity : (c[j - 1].second + c[j].first) / 2;
  const qreal high = j + 1 == c.size() ? kInfinity : (c[j].second + c[j + 1].first) / 2;
  return {low, high};
}

// The passbands over Q as one region: between two neighbouring Qs each band joins every band
// it overlaps at the other, the two split at the middle of the gap that opens between them, so
// that a band dividing in two opens as a wedge. A band with nothing to join starts or ends
// halfway between the two Qs.
QPainterPath BandRegion(const std::vector<std::pair<qreal, Column>>& columns, const QRectF& frame) {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  const qreal foot = frame.bottom();
  auto quad = [&](qreal xa, std::pair<qreal, qreal> a, qreal xb, std::pair<qreal, qreal> b) {
    if (a.first > a.second || b.first > b.second) return;
    path.addPolygon(QPolygonF({QPointF(xa, foot - a.first), QPointF(xa, foot - a.second),
                               QPointF(xb, foot - b.second), QPointF(xb, foot - b.first),
                               QPointF(xa, foot - a.first)}));
  };
  for (std::size_t i = 0; i + 1 < columns.size(); ++i) {
    const auto& [xa, A] = columns[i];
    const auto& [xb, B] = columns[i + 1];
    const qreal xm = (xa + xb) / 2;
    std::vector<bool> joinedB(B.size(), false);
    for (std::size_t ia = 0; ia < A.size(); ++ia) {
      bool joined = false;
      for (std::size_t ib = 0; ib < B.size(); ++ib) {
        const auto [aLow, aHigh] = A[ia];
        const auto [bLow, bHigh] = B[ib];
        if (std::max(aLow, bLow) > std::min(aHigh, bHigh)) continue;
        const auto [cbLow, cbHigh] = Cell(B, ib);
        const auto [caLow, caHigh] = Cell(A, ia);
        quad(xa, {std::max(aLow, cbLow), std::min(aHigh, cbHigh)}, xb,
             {std::max(bLow, caLow), std::min(bHigh, caHigh)});
        joined = true;
        joinedB[ib] = true;
      }
      if (!joined)
        quad(xa, A[ia], xm, {(A[ia].first + A[ia].second) / 2, (A[ia].first + A[ia].second) / 2});
    }
    for (std::size_t ib = 0; ib < B.size(); ++ib) {
      if (!joinedB[ib])
        quad(xm, {(B[ib].first + B[ib].second) / 2, (B[ib].first + B[ib].second) / 2}, xb, B[ib]);
    }
  }
  return path.simplified();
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
  const qreal unit = std::round(fm.height());
  const qreal pad = std::round(unit / 2);
  const qreal gap = std::max<qreal>(2, std::round(unit / 4));
  const qreal line = std::ceil(fm.height());

  qreal contentWidth = kLeastWidthUnits * unit;
  contentWidth = std::max(contentWidth, Width(titleFm, content.title));
  for (const QString& l : content.lines) contentWidth = std::max(contentWidth, Width(fm, l));

  qreal y = pad;
  layout.title = Placed(titleFm, content.title, QPointF(pad, y));
  y = layout.title.rect.bottom() + gap;
  for (const QString& l : content.lines) {
    layout.lines.push_back(Placed(fm, l, QPointF(pad, y)));
    y += line;
  }

  if (!content.trade || content.trade->swept.size() < 2) {
    layout.size = QSizeF(std::ceil(contentWidth + 2 * pad), std::ceil(y + pad));
    return layout;
  }
  const QTrade& trade = *content.trade;
  // The marked Q's figures, on rows of their own where they are long, fit the card.
  qreal widestFigures = 0;
  if (content.mark) {
    for (const QString& f : content.mark->figures)
      widestFigures = std::max(widestFigures, Width(fm, f));
  }
  layout.lowQ = trade.swept.front().q;
  layout.highQ = trade.swept.back().q;
  if (!(layout.highQ > layout.lowQ)) layout.highQ = layout.lowQ * 10;

  const std::array<YAxis, 3> axes{BandAxis(trade), LossAxis(trade), HarmonicsAxis(trade)};
  const std::array<qreal, 3> heights{kBandUnits, kLossUnits, kHarmonicsUnits};

  // Margins: the widest y label on the left; on the right the curves' names and "F0".
  qreal leftMargin = 0;
  for (const YAxis& a : axes) {
    for (const auto& tick : a.ticks) leftMargin = std::max(leftMargin, Width(fm, tick.second));
  }
  leftMargin += 2 * gap;
  qreal rightMargin = Width(fm, QStringLiteral("F0"));
  for (const QString& n : content.lossNames) rightMargin = std::max(rightMargin, Width(fm, n));
  rightMargin = std::max(rightMargin, Width(fm, QStringLiteral("3F0"))) + 2 * gap;
  contentWidth = std::max(contentWidth, leftMargin + widestFigures);
  const qreal left = Snap(pad + leftMargin);
  const qreal frameWidth = 2 * std::floor((contentWidth - leftMargin - rightMargin) / 2);

  std::vector<qreal> xs;
  for (std::size_t p = 0; p < 3; ++p) {
    // Each panel's title keeps clear of the axis labels of the one above.
    y += p == 0 ? 0 : std::round(line / 2);
    QPanelLayout panel;
    panel.title = Placed(fm,
                         p < static_cast<std::size_t>(content.panelTitles.size())
                             ? content.panelTitles[static_cast<qsizetype>(p)]
                             : QString(),
                         QPointF(left, y));
    qreal rowBottom = panel.title.rect.bottom();
    if (content.mark && p < static_cast<std::size_t>(content.mark->figures.size())) {
      const QString& figures = content.mark->figures[static_cast<qsizetype>(p)];
      const qreal w = Width(fm, figures);
      const qreal right = left + frameWidth + rightMargin;
      // Beside the title where both fit on the row, else on rows of their own below it.
      if (!figures.contains(QLatin1Char('\n')) &&
          panel.title.rect.right() + 2 * unit + w <= right) {
        panel.figures = Placed(fm, figures, QPointF(right - w, y));
      } else {
        panel.figures = Placed(fm, figures, QPointF(left, rowBottom));
        rowBottom = panel.figures.rect.bottom();
      }
    }
    panel.frame =
        QRectF(left, Snap(rowBottom + gap), frameWidth, 2 * std::floor(heights[p] * unit / 2));
    panel.yTicks = YTicks(axes[p], panel.frame, fm, gap);
    y = panel.frame.bottom() + gap;
    layout.panels.push_back(std::move(panel));
  }

  for (const TradePoint& point : trade.swept) xs.push_back(layout.QX(point.q));

  // The band panel: the region, F0, and notes where a band runs off the axis.
  {
    QPanelLayout& band = layout.panels[0];
    const YAxis& axis = axes[0];
    layout.lowHz = axis.low;
    layout.highHz = axis.high;
    std::vector<std::pair<qreal, Column>> columns;
    for (std::size_t i = 0; i < trade.swept.size(); ++i) {
      columns.emplace_back(xs[i], ColumnOf(trade.swept[i], band.frame, axis));
    }
    band.region = BandRegion(columns, band.frame);
    band.f0Y = Snap(MapY(band.frame, trade.entries.f0, axis.low, axis.high, true));
    band.f0Label = Placed(fm, QStringLiteral("F0"),
                          QPointF(band.frame.right() + gap, std::round(*band.f0Y - line / 2)));
    const auto reachesDc = [](const TradePoint& p) {
      const std::vector<Passband> s = p.bands.bands;
      return !s.empty() && !s.front().low;
    };
    const auto openEnded = [](const TradePoint& p) {
      const std::vector<Passband> s = p.bands.bands;
      return !s.empty() && !s.back().high;
    };
    if (auto n =
            Note(trade, xs, reachesDc, QStringLiteral("band from DC"), band.frame, true, fm, gap)) {
      band.notes.push_back(*n);
    }
    if (auto n = Note(trade, xs, openEnded, QStringLiteral("band without an upper edge"),
                      band.frame, false, fm, gap)) {
      band.notes.push_back(*n);
    }
  }

  // The curves: loss with each coil Q, then the two harmonics.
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
  constexpr std::array kLossStrokes{Stroke::Dashed, Stroke::Accent, Stroke::Dotted};
  for (std::size_t k = 0; k < kCoilQs.size(); ++k) {
    const QString name = k < static_cast<std::size_t>(content.lossNames.size())
                             ? content.lossNames[static_cast<qsizetype>(k)]
                             : QString();
    curve(
        1, [k](const TradePoint& p) { return std::min(p.lossDb[k], kMostLossDb); },
        kLossStrokes[k % kLossStrokes.size()], name);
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

  // The Q axis under the last panel: the first Q, the 1, 2, 5 values, and the marked Q, whose
  // label takes the place of any it meets.
  const QRectF& lastFrame = layout.panels.back().frame;
  // Below the half line that the lowest y label and the curves' names reach past the frame.
  const qreal labelsTop = lastFrame.bottom() + std::ceil(line / 2) + 1;
  auto qLabel = [&](double q, const QString& text) {
    const qreal x = Snap(layout.QX(q));
    const qreal w = Width(fm, text);
    const qreal lx = std::clamp(std::round(x - w / 2), left - leftMargin + gap,
                                left + frameWidth + rightMargin - w);
    return QTick{x, {text, QRectF(lx, labelsTop, w, line)}};
  };
  if (content.mark) {
    const QTick mark = qLabel(content.mark->point.q, content.mark->label);
    layout.markX = mark.at;
    layout.markLabel = mark.label;
    layout.markLabel.rect.adjust(-gap, 0, gap, 0);
  }
  std::vector<std::pair<double, QString>> qValues{
      {layout.lowQ, QString::fromStdString(trade.firstText)}};
  for (double q : Series(layout.lowQ, layout.highQ, false)) {
    qValues.emplace_back(q, QString::fromStdString(NumberText(q)));
  }
  for (const auto& [q, text] : qValues) {
    QTick tick = qLabel(q, text);
    bool clear = !layout.markX ||
                 !tick.label.rect.adjusted(-gap, 0, gap, 0).intersects(layout.markLabel.rect);
    for (const QTick& t : layout.qTicks) {
      if (!t.label.text.isEmpty() &&
          t.label.rect.adjusted(-gap, 0, gap, 0).intersects(tick.label.rect))
        clear = false;
    }
    if (!clear) tick.label = {};
    // The first Q lies on the frame's left edge: its gridline is the frame.
    if (!layout.qTicks.empty() && std::fabs(tick.at - layout.qTicks.front().at) < 1) continue;
    layout.qTicks.push_back(tick);
  }
  y = labelsTop + line + gap;
  layout.qAxisTitle = Placed(
      fm, QStringLiteral("Q, on a logarithmic scale"),
      QPointF(left + frameWidth / 2 - Width(fm, QStringLiteral("Q, on a logarithmic scale")) / 2,
              y));
  y = layout.qAxisTitle.rect.bottom() + pad;
  layout.size = QSizeF(std::ceil(pad + leftMargin + frameWidth + rightMargin + pad), std::ceil(y));
  return layout;
}

}  // namespace tarvex::draw
