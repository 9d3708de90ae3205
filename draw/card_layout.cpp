#include "draw/card_layout.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "draw/spacing.h"

namespace tarvex::draw {
namespace {

// The lines one under another from a top left corner, as wide as the widest.
std::vector<TextLine> Lines(const QStringList& texts, QPointF at, const QFontMetricsF& metrics) {
  const qreal lineHeight = std::ceil(metrics.lineSpacing());
  qreal widest = 0;
  for (const QString& text : texts) {
    widest = std::max(widest, std::ceil(metrics.horizontalAdvance(text)));
  }
  std::vector<TextLine> lines;
  for (qsizetype i = 0; i < texts.size(); ++i) {
    lines.push_back({texts[i], QRectF(at.x(), at.y() + i * lineHeight, widest, lineHeight)});
  }
  return lines;
}

// A text broken after its separators into lines that fit in `width` where they can, every line
// after the first indented.
QStringList Broken(const QString& text, const QString& separator, qreal width,
                   const QFontMetricsF& metrics) {
  const QString indent = QStringLiteral("    ");
  const QStringList clauses = text.split(separator);
  QStringList lines;
  QString line;
  for (qsizetype i = 0; i < clauses.size(); ++i) {
    const QString clause = clauses[i] + (i + 1 < clauses.size() ? separator.trimmed() : QString());
    const QString joined = line.isEmpty() ? clause : line + QLatin1Char(' ') + clause;
    if (line.isEmpty() ||
        metrics.horizontalAdvance(lines.isEmpty() ? joined : indent + joined) <= width) {
      line = joined;
      continue;
    }
    lines << (lines.isEmpty() ? line : indent + line);
    line = clause;
  }
  lines << (lines.isEmpty() ? line : indent + line);
  return lines;
}

// Each text as it fits in `width`: a longer one is broken after a "; " (or, without one, after a
// ", "), so that the notes under the plots never make the card wider than its drawings. A clause
// longer than the width stays whole.
QStringList Wrapped(const QStringList& texts, qreal width, const QFontMetricsF& metrics) {
  QStringList lines;
  for (const QString& text : texts) {
    if (metrics.horizontalAdvance(text) <= width) {
      lines << text;
    } else if (text.contains(QStringLiteral("; "))) {
      lines << Broken(text, QStringLiteral("; "), width, metrics);
    } else {
      lines << Broken(text, QStringLiteral(", "), width, metrics);
    }
  }
  return lines;
}

qreal RightOf(const std::vector<TextLine>& lines, qreal otherwise) {
  return lines.empty() ? otherwise : lines.front().rect.right();
}

qreal BottomOf(const std::vector<TextLine>& lines, qreal otherwise) {
  return lines.empty() ? otherwise : lines.back().rect.bottom();
}

// The gain plot under the drawing and its facts, as wide as they are or as it needs; the Smith
// chart on the right of all three, from the card's top to the plot's bottom, so that it is large
// while the card stays no taller than the plot makes it.
void LayOutPlots(CardLayout& card, const CardContent& content, const QFontMetricsF& metrics,
                 qreal top, qreal width) {
  const TextSpacing s = SpacingOf(metrics);
  const qreal height = kGainPlotUnits * s.unit;
  qreal right = width;
  if (content.plot) {
    const QSizeF size(std::max(width - 2 * s.pad, GainPlotWidth(*content.plot, metrics)), height);
    card.plot = LayOutGainPlot(*content.plot, metrics, size);
    card.plotAt = QPointF(s.pad, top);
    right = std::max(right, card.plotAt.x() + size.width() + s.pad);
  }
  if (content.smith) {
    const qreal side = card.plot ? top + height - s.pad : kSmithChartUnits * s.unit;
    card.smith = LayOutSmithChart(content.smith->ideal, content.smith->parts, metrics, side);
    card.smithAt = QPointF(right, card.plot ? s.pad : top);
  }
}

}  // namespace

std::optional<CardLayout> LayOutCard(const CardContent& content, const QFontMetricsF& metrics) {
  if (content.network < 1 || content.network > kNetworkCount) return std::nullopt;
  const TextSpacing s = SpacingOf(metrics);
  CardLayout card;
  const std::span<const NetworkElement> elements =
      content.elements.empty() ? NetworkArrangement(content.network).elements()
                               : std::span<const NetworkElement>(content.elements);
  card.schematic = LayOutSchematic(elements, content.elementLabels, metrics);
  const QSizeF drawing = card.schematic.size;
  // The facts beside the drawing, their first line level with the labels above the top line.
  card.facts =
      Lines(content.facts,
            QPointF(drawing.width() + s.pad, card.schematic.sourceResistor.label.top()), metrics);
  qreal width = card.facts.empty() ? drawing.width() : RightOf(card.facts, 0) + s.pad;
  qreal bottom = std::ceil(std::max(drawing.height(), BottomOf(card.facts, 0) + s.pad));

  LayOutPlots(card, content, metrics, bottom, width);
  if (card.plot) {
    width = std::max(width, card.plotAt.x() + card.plot->size.width() + s.pad);
    bottom = std::max(bottom, card.plotAt.y() + card.plot->size.height() + s.pad);
  }
  if (card.smith) {
    width = std::max(width, card.smithAt.x() + card.smith->size.width() + s.pad);
    bottom = std::max(bottom, card.smithAt.y() + card.smith->size.height() + s.pad);
  }
  if (content.plot) {
    const QSizeF size(width - 2 * s.pad, kPercentLookUnits * s.unit);
    card.percent = LayOutPercentLook(*content.plot, metrics, size);
    if (card.percent) {
      card.percentAt = QPointF(s.pad, bottom);
      bottom += size.height() + s.pad;
    }
  }
  card.notes =
      Lines(Wrapped(content.notes, width - 2 * s.pad, metrics), QPointF(s.pad, bottom), metrics);
  width = std::max(width, RightOf(card.notes, 0) + s.pad);
  bottom = card.notes.empty() ? bottom : BottomOf(card.notes, bottom) + s.pad;
  card.size = QSizeF(std::ceil(width), std::ceil(bottom));
  return card;
}

}  // namespace tarvex::draw
