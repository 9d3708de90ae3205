#include "draw/chart.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "draw/ink.h"
#include "draw/schematic_layout.h"
#include "draw/schematic_paint.h"

namespace tarvex::draw {
namespace {

// Four columns keep the chart within a 1024-pixel-wide screen at the window's font.
constexpr int kColumns = 4;

}  // namespace

Drawing DrawChart(const QFont& font, const QPalette& palette, qreal dpr) {
  dpr = UsableRatio(dpr);
  const Ink ink = InkFrom(palette);
  const QFont labelFont = RegularFont(font);
  const QFontMetricsF metrics = CanvasMetrics(labelFont, dpr);
  const QFontMetricsF numberMetrics = CanvasMetrics(font, dpr);

  // Every cell as wide as the widest network; narrower ones spread their elements to match.
  qreal widest = 0;
  for (int n = 1; n <= kNetworkCount; ++n) {
    widest = std::max(widest, LayOutSchematic(NetworkArrangement(n), {}, metrics).size.width());
  }
  std::array<SchematicLayout, kNetworkCount> layouts;
  for (int n = 1; n <= kNetworkCount; ++n) {
    layouts[n - 1] = LayOutSchematic(NetworkArrangement(n), {}, metrics, widest);
  }
  const qreal pad = std::round(metrics.height() / 2);
  const qreal numberWidth = std::ceil(numberMetrics.horizontalAdvance(QStringLiteral("14"))) + pad;
  const QSizeF cell(numberWidth + widest, layouts[0].size.height());
  const int rows = (kNetworkCount + kColumns - 1) / kColumns;

  Drawing drawing;
  drawing.size = QSizeF(kColumns * cell.width() + 1, rows * cell.height() + 1);
  QPainter painter(&drawing.picture);
  painter.fillRect(QRectF(QPointF(0, 0), drawing.size), ink.background);
  for (int i = 0; i < kNetworkCount; ++i) {
    const QPointF corner((i % kColumns) * cell.width(), (i / kColumns) * cell.height());
    painter.setPen(QPen(ink.faint, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(corner + QPointF(0.5, 0.5), cell));

    const SchematicLayout& layout = layouts[static_cast<std::size_t>(i)];
    painter.setFont(font);
    painter.setPen(ink.text);
    const QRectF number(corner.x() + 1 + pad / 2,
                        corner.y() + 1 + layout.sourceResistor.label.top(), numberWidth - pad / 2,
                        std::ceil(numberMetrics.height()));
    painter.drawText(number, Qt::AlignLeft | Qt::AlignTop, QString::number(i + 1));

    painter.save();
    painter.translate(corner.x() + 1 + numberWidth, corner.y() + 1);
    PaintSchematic(painter, layout, ink, labelFont);
    painter.restore();
  }
  painter.end();
  return drawing;
}

}  // namespace tarvex::draw
