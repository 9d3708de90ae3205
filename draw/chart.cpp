#include "draw/chart.h"

#include <algorithm>
#include <cmath>

#include "draw/schematic_paint.h"

namespace tarvex::draw {
namespace {

// Four columns keep the chart within a 1024-pixel-wide screen at the window's font.
constexpr int kColumns = 4;
// With the comparison's figures under them, five columns of smaller drawings keep the chart
// low enough to lie below the network-number field on a 1024 by 768 screen, clear of the
// controls it describes, with the figures at the labels' full size, a requirement's line under
// each included. Each number then stands in its drawing's top left corner, above the
// generator, where nothing else is. The cells stay as wide as a drawing at kComparedCellScale,
// which the figures' lines need; the drawings themselves take less, since the figures under
// them name the elements again.
constexpr int kComparedColumns = 5;
constexpr qreal kComparedDrawingScale = 0.6;
constexpr qreal kComparedCellScale = 0.8;
// Room inside a best run's frame on either side of its text, and the frame's stroke.
constexpr qreal kFrameRoom = 3;
constexpr qreal kFrameStroke = 2;

// Cuts a text after each of its separators (", ", "; " or " "), keeping the separator with the
// piece before it, so that pieces put back together give the text. A blank before a unit sign
// ("5.51 %") never parts the number from its unit.
QStringList Pieces(const QString& text, const QStringList& separators) {
  QStringList pieces;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    for (const QString& s : separators) {
      if (s == QStringLiteral(" ") && text.mid(i + 1, 1) == QStringLiteral("%")) continue;
      if (text.mid(i, s.size()) == s) {
        pieces << text.mid(start, i + s.size() - start);
        start = i + s.size();
        i = start - 1;
        break;
      }
    }
  }
  if (start < text.size()) pieces << text.mid(start);
  return pieces;
}

// Places lines of runs from `top` down within `width`, starting a new line wherever the next
// piece of a run would pass the right edge. Returns the y below the last line. A run that fits
// is measured once; one that does not is measured a piece at a time, which the break needs.
qreal PlaceLines(const std::vector<ChartLine>& lines, const QFontMetricsF& metrics,
                 const QFontMetricsF& bestMetrics, const QStringList& separators, QPointF at,
                 qreal width, qreal lineHeight, std::vector<PlacedRun>& placed) {
  const qreal right = at.x() + width;
  qreal y = at.y();
  for (const ChartLine& line : lines) {
    qreal x = at.x();
    for (const ChartRun& run : line) {
      const qreal room = run.best ? kFrameRoom : 0;
      const QFontMetricsF& m = run.best ? bestMetrics : metrics;
      const auto place = [&](const QString& text, qreal advance) {
        const qreal w = std::ceil(advance) + 2 * room;
        placed.push_back({text, QRectF(x, y, w, lineHeight), run.best});
        x += w;
      };
      if (const qreal advance = m.horizontalAdvance(run.text); x + advance + 2 * room <= right) {
        place(run.text, advance);
        continue;
      }
      // A piece wider than the whole line is cut at its blanks as well.
      QStringList pieces;
      for (const QString& piece : Pieces(run.text, separators)) {
        if (m.horizontalAdvance(piece) + 2 * room <= width) {
          pieces << piece;
        } else {
          pieces << Pieces(piece, {QStringLiteral(" ")});
        }
      }
      QString text;
      qreal textWidth = 0;
      for (const QString& piece : pieces) {
        const qreal pieceWidth = m.horizontalAdvance(piece);
        if (x + textWidth + pieceWidth + 2 * room > right && (x > at.x() || !text.isEmpty())) {
          if (!text.isEmpty()) place(text, m.horizontalAdvance(text));
          text.clear();
          textWidth = 0;
          x = at.x();
          y += lineHeight;
        }
        text += piece;
        textWidth += pieceWidth;
      }
      if (!text.isEmpty()) place(text, m.horizontalAdvance(text));
    }
    y += lineHeight;
  }
  return y;
}

// Puts each cell in its place in the grid from `origin`, each row as tall as its entry in
// `rowHeights`: its frame, its number (`number` its width and height) and its drawing
// `drawingLeft` in from the cell's edge; and moves its runs, laid out from the cell's corner,
// with it.
void PlaceCells(ChartLayout& layout, int columns, QPointF origin, qreal cellWidth,
                const std::vector<qreal>& rowHeights, QSizeF number, qreal drawingLeft, qreal pad) {
  for (int i = 0; i < kNetworkCount; ++i) {
    ChartCell& c = layout.cells[static_cast<std::size_t>(i)];
    const std::size_t row = static_cast<std::size_t>(i / columns);
    qreal top = origin.y();
    for (std::size_t r = 0; r < row; ++r) top += rowHeights[r];
    const QPointF corner(origin.x() + (i % columns) * cellWidth, top);
    c.frame = QRectF(corner + QPointF(0.5, 0.5), QSizeF(cellWidth, rowHeights[row]));
    const SchematicLayout& schematic = layout.schematics[static_cast<std::size_t>(i)];
    c.number = QRectF(corner.x() + 1 + pad / 2,
                      corner.y() + 1 + schematic.sourceResistor.label.top() * layout.schematicScale,
                      number.width() - pad / 2, number.height());
    c.schematicAt = corner + QPointF(1 + drawingLeft, 1);
    for (PlacedRun& run : c.runs) run.box.translate(corner);
  }
}

}  // namespace

ChartLayout LayOutChart(const QFontMetricsF& metrics, const QFontMetricsF& numberMetrics,
                        const ChartFigures* figures) {
  ChartLayout layout;
  // Every cell as wide as the widest network; narrower ones spread their elements to match.
  qreal widest = 0;
  for (int n = 1; n <= kNetworkCount; ++n) {
    widest = std::max(widest, LayOutSchematic(NetworkArrangement(n), {}, metrics).size.width());
  }
  for (int n = 1; n <= kNetworkCount; ++n) {
    layout.schematics[n - 1] = LayOutSchematic(NetworkArrangement(n), {}, metrics, widest);
  }
  const qreal pad = std::round(metrics.height() / 2);
  const bool compared = figures != nullptr;
  const int columns = compared ? kComparedColumns : kColumns;
  layout.schematicScale = compared ? kComparedDrawingScale : 1;
  const qreal numberWidth = std::ceil(numberMetrics.horizontalAdvance(QStringLiteral("14"))) + pad;
  const qreal cellWidth =
      compared ? std::ceil(widest * kComparedCellScale) + pad : numberWidth + widest;
  const qreal chartWidth = columns * cellWidth + 1;
  const qreal schematicHeight =
      std::ceil(layout.schematics[0].size.height() * layout.schematicScale);
  const qreal lineHeight = std::ceil(metrics.lineSpacing()) + 2;

  // The heading across the chart, then each network's lines under its drawing; every cell is
  // as tall as the tallest of its row, so that the grid stays a grid and a row of shorter
  // figures takes no more room than they need.
  qreal gridTop = 0;
  if (figures != nullptr) {
    const qreal titleHeight = std::ceil(numberMetrics.lineSpacing()) + 2;
    const qreal width = chartWidth - 2 * pad;
    const QStringList blanks{QStringLiteral(" ")};
    qreal y = PlaceLines({{{figures->title, false}}}, numberMetrics, numberMetrics, blanks,
                         QPointF(pad, pad / 2), width, titleHeight, layout.title);
    y = PlaceLines({{{figures->legend, false}}}, metrics, numberMetrics, blanks, QPointF(pad, y),
                   width, lineHeight, layout.legend);
    gridTop = std::ceil(y + pad / 2);
  }
  const int rows = (kNetworkCount + columns - 1) / columns;
  std::vector<qreal> rowHeights(static_cast<std::size_t>(rows), schematicHeight);
  if (figures != nullptr) {
    for (int i = 0; i < kNetworkCount; ++i) {
      std::vector<PlacedRun> runs;
      const qreal bottom =
          PlaceLines(figures->lines[static_cast<std::size_t>(i)], metrics, numberMetrics,
                     {QStringLiteral(", "), QStringLiteral("; ")},
                     QPointF(1 + pad / 2, 1 + schematicHeight), cellWidth - pad, lineHeight, runs);
      qreal& rowHeight = rowHeights[static_cast<std::size_t>(i / columns)];
      rowHeight = std::max(rowHeight, std::ceil(bottom + pad / 2));
      layout.cells[static_cast<std::size_t>(i)].runs = std::move(runs);
    }
  }

  qreal gridHeight = 0;
  for (const qreal h : rowHeights) gridHeight += h;
  layout.size = QSizeF(chartWidth, gridTop + gridHeight + 1);
  PlaceCells(layout, columns, QPointF(0, gridTop), cellWidth, rowHeights,
             QSizeF(numberWidth, std::ceil(numberMetrics.height())),
             compared ? pad / 2 : numberWidth, pad);
  return layout;
}

void PaintChart(QPainter& painter, const ChartLayout& layout, const Ink& ink, const QFont& font,
                const QFont& labelFont) {
  painter.fillRect(QRectF(QPointF(0, 0), layout.size), ink.background);
  painter.setPen(ink.text);
  painter.setFont(font);
  for (const PlacedRun& run : layout.title) {
    painter.drawText(run.box, Qt::AlignLeft | Qt::AlignVCenter, run.text);
  }
  painter.setFont(labelFont);
  for (const PlacedRun& run : layout.legend) {
    painter.drawText(run.box, Qt::AlignLeft | Qt::AlignVCenter, run.text);
  }
  for (int i = 0; i < kNetworkCount; ++i) {
    const ChartCell& cell = layout.cells[static_cast<std::size_t>(i)];
    painter.setPen(QPen(ink.faint, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell.frame);

    painter.setFont(font);
    painter.setPen(ink.text);
    painter.drawText(cell.number, Qt::AlignLeft | Qt::AlignTop, QString::number(i + 1));

    painter.save();
    painter.translate(cell.schematicAt);
    painter.scale(layout.schematicScale, layout.schematicScale);
    PaintSchematic(painter, layout.schematics[static_cast<std::size_t>(i)], ink, labelFont);
    painter.restore();

    for (const PlacedRun& run : cell.runs) {
      if (run.best) {
        const qreal half = kFrameStroke / 2;
        painter.setPen(QPen(ink.accent, kFrameStroke));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(run.box.adjusted(half, half, -half, -half));
      }
      const qreal room = run.best ? kFrameRoom : 0;
      painter.setFont(run.best ? font : labelFont);
      painter.setPen(ink.text);
      painter.drawText(run.box.adjusted(room, 0, -room, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       run.text);
    }
  }
}

namespace {

Drawing Draw(const QFont& font, const QPalette& palette, qreal dpr, const ChartFigures* figures) {
  dpr = UsableRatio(dpr);
  const QFont labelFont = RegularFont(font);
  const ChartLayout layout =
      LayOutChart(CanvasMetrics(labelFont, dpr), CanvasMetrics(font, dpr), figures);
  Drawing drawing;
  drawing.size = layout.size;
  QPainter painter(&drawing.picture);
  PaintChart(painter, layout, InkFrom(palette), font, labelFont);
  painter.end();
  return drawing;
}

}  // namespace

Drawing DrawChart(const QFont& font, const QPalette& palette, qreal dpr) {
  return Draw(font, palette, dpr, nullptr);
}

Drawing DrawChart(const QFont& font, const QPalette& palette, qreal dpr,
                  const ChartFigures& figures) {
  return Draw(font, palette, dpr, &figures);
}

}  // namespace tarvex::draw
