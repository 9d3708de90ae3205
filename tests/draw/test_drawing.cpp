#include <QGuiApplication>
#include <QPainter>
#include <QtTest>
#include <cmath>

#include "analysis/response_plot.h"
#include "analysis/smith_path.h"
#include "designed.h"
#include "draw/canvas.h"
#include "draw/card_layout.h"
#include "draw/cards.h"
#include "draw/ink.h"
#include "draw/schematic_layout.h"
#include "draw/schematic_paint.h"
#include "draw_fixture.h"
#include "palettes.h"

using tarvex::NetworkArrangement;
using namespace tarvex::draw;

Q_DECLARE_METATYPE(CardContent)

namespace {

// Tooltip colours too close together to read, which the drawings leave for the window's: no
// desktop theme is built this way on purpose, so the palettes of tests/support do not have it.
QPalette UnreadableTooltip() {
  QPalette palette;
  palette.setColor(QPalette::ToolTipBase, Qt::white);
  palette.setColor(QPalette::ToolTipText, QColor(250, 250, 250));
  palette.setColor(QPalette::Window, QColor(30, 30, 30));
  palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
  palette.setColor(QPalette::Highlight, Qt::white);
  return palette;
}

// A design's response and paths, as the card is given them.
CardContent DesignedContent(int network, double rs, double rl, double q, bool withNotes) {
  const auto design = Designed(network, rs, rl, 1000, q);
  if (!design) qFatal("network %d computes nothing", network);
  CardContent content;
  content.network = network;
  content.elementLabels = ValueLabels(NetworkArrangement(network));
  content.facts = {"RS 50 Ω", "RL 200 Ω", "F0 1.000 MHz"};
  const tarvex::Ladder ladder = tarvex::HeldLadder(*design);
  content.plot = GainPlotContent{tarvex::PlotResponse(ladder, design->f0), std::nullopt, std::nullopt};
  content.smith = SmithPaths{tarvex::PathOnSmithChart(ladder, design->f0), std::nullopt};
  if (withNotes) content.notes = {"Low-pass: passes DC at -1.94 dB", "-3 dB band DC to 1.220 MHz"};
  return content;
}

// A card without a design: the network drawn, with labels and facts as given.
CardContent Arrangement(int network, std::vector<QString> labels, QStringList facts) {
  CardContent content;
  content.network = network;
  content.elementLabels = std::move(labels);
  content.facts = std::move(facts);
  return content;
}

// Figures of the widest forms under every network, with the best of each figure marked in a
// few of them, as the chart shows a comparison.
ChartFigures WidestFigures() {
  ChartFigures figures;
  figures.title = QString::fromUtf8(
      "Compared at RS 0.00001 Ω, RL 1.5E+20 Ω, F0 999.9 THz, Q 1234.56789 with E96 parts");
  figures.legend = QStringLiteral(
      "Under each network: the Q that \"Get LC\" would use, the gains at 2F0 and 3F0, the loss "
      "with coil Q 100 and capacitor Q 1000, the worst return loss with E96 parts and the largest "
      "rms voltage and current at 1 W. Framed: the best of each.");
  for (int n = 1; n <= tarvex::kNetworkCount; ++n) {
    if (n == 3) {
      figures.lines[2] = {{{QStringLiteral("needs RS below RL"), false}}};
      continue;
    }
    figures.lines[static_cast<std::size_t>(n - 1)] = {
        {{QStringLiteral("Q 1234.56789, band-pass"), false}},
        {{QString::fromUtf8("C1 999.9 pF, L2 999.9 µH, C3 999.9 pF"), false}},
        {{QStringLiteral("2F0 below -200 dB"), n == 1 || n == 5},
         {QStringLiteral(", 3F0 -199.99 dB"), false}},
        {{QStringLiteral("loss over 200 dB"), n == 13}},
        {{QStringLiteral("worst return loss 188.8 dB"), n == 14}},
        {{QStringLiteral("at most over 999 TV, under 1.00 aA"), false}},
    };
  }
  return figures;
}

}  // namespace

class TestDrawing : public QObject {
  Q_OBJECT

 private slots:
  void paintsInkWhereTheLayoutSays_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("light, DPR 1") << LightPalette() << 1.0;
    QTest::newRow("light, DPR 2") << LightPalette() << 2.0;
    QTest::newRow("dark, DPR 1") << DarkerPalette() << 1.0;
    QTest::newRow("dark, DPR 2") << DarkerPalette() << 2.0;
    QTest::newRow("high contrast, DPR 2") << HighContrastPalette() << 2.0;
    QTest::newRow("unreadable tooltip colours, window's instead") << UnreadableTooltip() << 1.0;
  }

  // Each symbol and label has ink of the text colour, and the margin above the labels none.
  void paintsInkWhereTheLayoutSays() {
    QFETCH(QPalette, palette);
    QFETCH(qreal, dpr);
    const Ink ink = InkFrom(palette);
    QVERIFY(Contrast(ink.text, ink.background) >= 4.5);
    const QFont font = RegularFont(WindowFont());
    for (int n = 1; n <= tarvex::kNetworkCount; ++n) {
      const auto& arrangement = NetworkArrangement(n);
      const SchematicLayout l =
          LayOutSchematic(arrangement, ValueLabels(arrangement), CanvasMetrics(font, dpr));
      QImage image = NewCanvas(l.size, dpr, ink.background);
      QPainter painter(&image);
      PaintSchematic(painter, l, ink, font);
      painter.end();

      std::vector<QRectF> inked{l.generator.body, l.sourceResistor.body, l.sourceResistor.label,
                                l.load.body, l.load.label};
      for (const Placed& p : l.elements) {
        inked.push_back(p.body);
        inked.push_back(p.label);
      }
      for (const QRectF& area : inked) {
        const QColor c = Inkiest(image, area, dpr, ink.background);
        QVERIFY2(c != ink.background, qPrintable(QStringLiteral("network %1: blank").arg(n)));
        const int gray = qGray(c.rgb());
        QVERIFY2(
            std::abs(gray - qGray(ink.text.rgb())) < std::abs(gray - qGray(ink.background.rgb())),
            qPrintable(QStringLiteral("network %1: not the text colour").arg(n)));
      }
      const QRectF margin(0, 0, l.size.width(), l.sourceResistor.label.top());
      QVERIFY(!HasInk(image, margin, dpr, ink.background));
    }
  }

  void cardArrangement_data() {
    QTest::addColumn<CardContent>("content");
    const QStringList facts{"RS 50 Ω, RL 200 Ω", "F0 1.000 MHz", "Q 3, total Q 4.22"};
    QTest::newRow("network 1 designed, with notes") << DesignedContent(1, 50, 200, 3, true);
    QTest::newRow("network 9 designed, no notes") << DesignedContent(9, 50, 200, 3, false);
    QTest::newRow("network 1 with a close look at its band")
        << DesignedContent(1, 1, 10000, 150, true);
    QTest::newRow("network 14 before a result") << Arrangement(14, {}, {});
    QTest::newRow("fewer labels than elements, facts only")
        << Arrangement(7, {"L1 1.000 µH"}, facts);
  }

  // The facts beside the drawing, level with its labels; the plot below both; the Smith chart on
  // the right of all three, down to the plot's bottom; the close look in per cent of F0 under
  // them; the notes under that; nothing over anything else, all within the card.
  void cardArrangement() {
    QFETCH(CardContent, content);
    const QFontMetricsF fm = CanvasMetrics(RegularFont(WindowFont()), 1);
    const std::optional<CardLayout> card = LayOutCard(content, fm);
    QVERIFY(card);
    const QRectF whole(QPointF(0, 0), card->size);
    const QRectF drawing(QPointF(0, 0), card->schematic.size);
    std::vector<std::pair<QString, QRectF>> blocks{{"schematic", drawing}};
    QCOMPARE(card->facts.size(), std::size_t(content.facts.size()));
    for (const TextLine& line : card->facts) {
      QVERIFY(line.rect.left() >= drawing.right());
      blocks.push_back({line.text, line.rect});
    }
    if (!card->facts.empty()) {
      QCOMPARE(card->facts.front().rect.top(), card->schematic.sourceResistor.label.top());
    }
    QCOMPARE(card->plot.has_value(), content.plot.has_value());
    QCOMPARE(card->smith.has_value(), content.smith.has_value());
    qreal plotsBottom = drawing.bottom();
    if (card->plot && card->smith) {
      const QRectF plot(card->plotAt, card->plot->size);
      const QRectF smith(card->smithAt, card->smith->size);
      QVERIFY(plot.top() >= drawing.bottom());
      for (const TextLine& line : card->facts) {
        QVERIFY(plot.top() >= line.rect.bottom() && smith.left() >= line.rect.right());
      }
      QVERIFY(smith.left() >= plot.right() && smith.left() >= drawing.right());
      // From the card's top to the plot's bottom: larger than the plot is tall.
      QVERIFY(smith.top() < drawing.top() + drawing.height() / 4);
      QVERIFY(std::abs(smith.bottom() - plot.bottom()) <= 1);
      blocks.push_back({"plot", plot});
      blocks.push_back({"Smith chart", smith});
      plotsBottom = std::max(smith.bottom(), plot.bottom());
    }
    // The close look in per cent of F0 under both, across the card.
    QCOMPARE(card->percent.has_value(), content.plot.has_value());
    if (card->percent) {
      const QRectF look(card->percentAt, card->percent->size);
      QVERIFY(look.top() >= plotsBottom);
      QVERIFY(look.width() >= card->plot->size.width());
      blocks.push_back({"close look in per cent", look});
      plotsBottom = look.bottom();
    }
    for (const TextLine& line : card->notes) {
      QVERIFY(line.rect.top() >= plotsBottom);
      blocks.push_back({line.text, line.rect});
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      QVERIFY2(whole.contains(blocks[i].second), qPrintable(blocks[i].first));
      for (std::size_t j = 0; j < i; ++j) {
        QVERIFY2(!blocks[i].second.intersects(blocks[j].second),
                 qPrintable(blocks[i].first + " over " + blocks[j].first));
      }
    }
  }

  // The widest card, with the close look beside the wide view and the Smith chart, stays within
  // an 800 by 600 screen at the window's font, where it is shown without being made smaller.
  void cardFitsTheSmallestScreen() {
    const QFontMetricsF fm = CanvasMetrics(RegularFont(WindowFont()), 1);
    const std::optional<CardLayout> card = LayOutCard(DesignedContent(1, 1, 10000, 150, true), fm);
    QVERIFY(card && card->plot && card->plot->zoom);
    QVERIFY2(card->size.width() <= 800 && card->size.height() <= 600,
             qPrintable(QString("%1 x %2").arg(card->size.width()).arg(card->size.height())));
  }

  // Painted as laid out: ink of the text colour on each line of facts and notes, and on the
  // schematic's labels, under each palette.
  void cardPaintsWhereItIsLaidOut_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << LightPalette();
    QTest::newRow("dark") << DarkerPalette();
    QTest::newRow("high contrast") << HighContrastPalette();
  }

  void cardPaintsWhereItIsLaidOut() {
    QFETCH(QPalette, palette);
    const qreal dpr = 2;
    const CardContent content = DesignedContent(1, 50, 200, 3, true);
    const Ink ink = InkFrom(palette);
    const QImage image = RenderCard(content, WindowFont(), palette, dpr);
    const std::optional<CardLayout> card =
        LayOutCard(content, CanvasMetrics(RegularFont(WindowFont()), dpr));
    QVERIFY(card);
    QCOMPARE(image.deviceIndependentSize(), card->size);
    std::vector<QRectF> texts{card->schematic.sourceResistor.label, card->schematic.load.label};
    for (const auto* lines : {&card->facts, &card->notes}) {
      for (const TextLine& line : *lines) texts.push_back(line.rect);
    }
    for (const QRectF& r : texts) {
      const QColor found = Inkiest(image, r, dpr, ink.background);
      QVERIFY2(ColourDistance(found, ink.text) < ColourDistance(found, ink.background),
               qPrintable(NearestInk(found, ink)));
    }
    const QRectF belowTheNotes(0, card->notes.back().rect.bottom() + 1, card->size.width(),
                               card->size.height() - card->notes.back().rect.bottom() - 1);
    QVERIFY(!HasInk(image, belowTheNotes, dpr, ink.background));
  }

  void cardOfNoNetworkIsEmpty() {
    for (int network : {0, -1, 15}) {
      const CardContent content = Arrangement(network, {}, {});
      QVERIFY(!LayOutCard(content, CanvasMetrics(WindowFont(), 1)));
      QVERIFY(RenderCard(content, WindowFont(), QPalette(), 1).isNull());
    }
  }

  // The chart is a tooltip: at the window's font it must fit the smallest screen it meets.
  void chartFitsTheScreen() {
    const QImage once = RenderChart(WindowFont(), QPalette(), 1);
    const QImage twice = RenderChart(WindowFont(), QPalette(), 2);
    QVERIFY(once.width() <= 1024 && once.height() <= 768);
    QCOMPARE(twice.devicePixelRatio(), 2.0);
    QVERIFY(std::abs(twice.width() - 2 * once.width()) <= 8);
  }

  // With a comparison, each network's figures lie in its own cell under its drawing, clear of
  // one another, the heading and the other cells; the chart is no wider than without them, so
  // that on an 800 by 600 screen it is scaled no more than the chart without them.
  void chartFiguresStayInTheirCells() {
    const QFont font = WindowFont();
    const ChartFigures figures = WidestFigures();
    const ChartLayout plain =
        LayOutChart(CanvasMetrics(RegularFont(font), 1), CanvasMetrics(font, 1), nullptr);
    const ChartLayout l =
        LayOutChart(CanvasMetrics(RegularFont(font), 1), CanvasMetrics(font, 1), &figures);
    QVERIFY(l.size.width() <= plain.size.width());
    QVERIFY2(l.size.height() / 570 <= l.size.width() / 798,
             qPrintable(QString::number(l.size.height())));
    QVERIFY(plain.title.empty() && plain.legend.empty());
    QVERIFY(!l.title.empty() && !l.legend.empty());
    qreal headingBottom = 0;
    for (const auto* runs : {&l.title, &l.legend}) {
      for (const PlacedRun& run : *runs) {
        QVERIFY(QRectF(QPointF(0, 0), l.size).contains(run.box));
        headingBottom = std::max(headingBottom, run.box.bottom());
      }
    }
    for (std::size_t i = 0; i < l.cells.size(); ++i) {
      const ChartCell& cell = l.cells[i];
      QVERIFY(cell.frame.top() >= headingBottom);
      QVERIFY(!cell.runs.empty());
      const qreal drawingBottom =
          cell.schematicAt.y() + l.schematics[i].size.height() * l.schematicScale;
      for (std::size_t r = 0; r < cell.runs.size(); ++r) {
        const QRectF& box = cell.runs[r].box;
        QVERIFY2(cell.frame.contains(box), qPrintable(cell.runs[r].text));
        QVERIFY(box.top() >= drawingBottom);
        for (std::size_t o = 0; o < r; ++o) QVERIFY(!cell.runs[o].box.intersects(box));
      }
    }
  }

  // The best figures stand out under the light, dark and high-contrast palettes: their frame
  // against the background as a line must (3:1), their text as text must (4.5:1).
  void chartMarksReadUnderEveryPalette_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << LightPalette();
    QTest::newRow("dark") << DarkerPalette();
    QTest::newRow("high contrast") << HighContrastPalette();
  }
  void chartMarksReadUnderEveryPalette() {
    QFETCH(QPalette, palette);
    const QFont font = WindowFont();
    const ChartFigures figures = WidestFigures();
    const qreal dpr = 1;
    const QImage image = ToImage(DrawChart(font, palette, dpr, figures), dpr);
    const ChartLayout l =
        LayOutChart(CanvasMetrics(RegularFont(font), dpr), CanvasMetrics(font, dpr), &figures);
    const QColor background = InkFrom(palette).background;
    int marks = 0;
    for (const ChartCell& cell : l.cells) {
      for (const PlacedRun& run : cell.runs) {
        // The frame's left edge, where no text reaches.
        const QRectF edge(run.box.left(), run.box.top() + 2, 2, run.box.height() - 4);
        const QColor frame = Inkiest(image, edge, dpr, background);
        const QColor text = Inkiest(image, run.box.adjusted(4, 2, -4, -2), dpr, background);
        // A separator left at a line's end (", ") is too narrow to hold a letter past the edge.
        if (run.best || run.box.width() > 12) {
          QVERIFY2(Contrast(text, background) >= kReadableContrast, qPrintable(run.text));
        }
        if (!run.best) continue;
        ++marks;
        QVERIFY2(Contrast(frame, background) >= 3, qPrintable(run.text));
      }
    }
    QCOMPARE(marks, 4);
  }
};

QTEST_MAIN(TestDrawing)
#include "test_drawing.moc"
