#include <QGuiApplication>
#include <QPainter>
#include <QtTest>
#include <cmath>
#include <limits>

#include "draw/canvas.h"
#include "draw/cards.h"
#include "draw/ink.h"
#include "draw/schematic_layout.h"
#include "draw/schematic_paint.h"
#include "draw_fixture.h"
#include "palettes.h"

using tarvex::Band;
using tarvex::GainPoint;
using tarvex::NetworkArrangement;
using namespace tarvex::draw;

namespace {

QPalette Colours(QColor base, QColor text, QColor window, QColor windowText, QColor highlight) {
  QPalette palette;
  palette.setColor(QPalette::ToolTipBase, base);
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, windowText);
  palette.setColor(QPalette::Highlight, highlight);
  return palette;
}

QRect DeviceRect(const QRectF& logical, qreal dpr, const QImage& image) {
  const QRectF scaled(logical.topLeft() * dpr, logical.size() * dpr);
  return scaled.toAlignedRect() & image.rect();
}

// The pixel of the area that differs most from the background (by grey level), or the
// background itself when the area is blank.
QColor Inkiest(const QImage& image, const QRect& area, QColor background) {
  QColor found = background;
  int most = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      const int difference = std::abs(qGray(c.rgb()) - qGray(background.rgb()));
      if (difference > most) {
        most = difference;
        found = c;
      }
    }
  }
  return found;
}

bool HasInk(const QImage& image, const QRectF& logical, qreal dpr, QColor background) {
  return Inkiest(image, DeviceRect(logical, dpr, image), background) != background;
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

GainPoint Point(double hz, double db) { return GainPoint{hz, db}; }

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

class TestDrawing : public QObject {
  Q_OBJECT

 private slots:
  void paintsInkWhereTheLayoutSays_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<qreal>("dpr");
    const QPalette light = Colours(QColor(255, 255, 220), Qt::black, QColor(239, 239, 239),
                                   Qt::black, QColor(48, 140, 198));
    const QPalette dark = Colours(QColor(49, 54, 59), QColor(239, 240, 241), QColor(42, 46, 50),
                                  QColor(239, 240, 241), QColor(61, 174, 233));
    const QPalette contrast = Colours(Qt::black, Qt::yellow, Qt::black, Qt::white, Qt::cyan);
    const QPalette unreadableTip = Colours(Qt::white, QColor(250, 250, 250), QColor(30, 30, 30),
                                           QColor(230, 230, 230), Qt::white);
    QTest::newRow("light, DPR 1") << light << 1.0;
    QTest::newRow("light, DPR 2") << light << 2.0;
    QTest::newRow("dark, DPR 1") << dark << 1.0;
    QTest::newRow("dark, DPR 2") << dark << 2.0;
    QTest::newRow("high contrast, DPR 2") << contrast << 2.0;
    QTest::newRow("unreadable tooltip colours, window's instead") << unreadableTip << 1.0;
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
        const QColor c = Inkiest(image, DeviceRect(area, dpr, image), ink.background);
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

  void cardShowsWhatItIsGiven_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("facts");
    QTest::addColumn<bool>("withCurve");
    const QStringList facts{"RS 50 Ω, RL 200 Ω", "F0 1.000 MHz", "Q 3, total Q 4.22"};
    QTest::newRow("network 1 with values, facts and curve")
        << 1 << QStringList{"C1 3.898 nF", "L2 13.45 µH", "C3 2.387 nF"} << facts << true;
    QTest::newRow("network 14 before a result") << 14 << QStringList{} << QStringList{} << false;
    QTest::newRow("fewer labels than elements")
        << 7 << QStringList{"L1 1.000 µH"} << facts << false;
  }

  // Text beside the drawing only with facts, a plot below it only with a curve.
  void cardShowsWhatItIsGiven() {
    QFETCH(int, network);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, facts);
    QFETCH(bool, withCurve);
    const QPalette palette = Colours(Qt::white, Qt::black, Qt::white, Qt::black, Qt::blue);
    CardContent content{network,     {labels.begin(), labels.end()}, facts, std::nullopt, {},
                        std::nullopt};
    if (withCurve) {
      tarvex::draw::GainCurve curve;
      curve.f0 = 1e6;
      curve.band = Band{true, std::nullopt, 1.4e6};
      curve.wide = {Point(1e5, -12), Point(1e6, -200), Point(1e7, kNaN)};
      content.curve = curve;
    }
    const qreal dpr = 2;
    const QImage card = RenderCard(content, WindowFont(), palette, dpr);
    QCOMPARE(card.devicePixelRatio(), dpr);

    const SchematicLayout drawing =
        LayOutSchematic(NetworkArrangement(network), content.elementLabels,
                        CanvasMetrics(RegularFont(WindowFont()), dpr));
    const QSizeF size = card.deviceIndependentSize();
    QVERIFY(size.width() >= drawing.size.width() && size.height() >= drawing.size.height());
    const QRectF beside(drawing.size.width(), 0, size.width() - drawing.size.width(),
                        drawing.size.height());
    const QRectF below(0, drawing.size.height(), size.width(),
                       size.height() - drawing.size.height());
    QCOMPARE(HasInk(card, beside, dpr, Qt::white), !facts.isEmpty());
    QCOMPARE(HasInk(card, below, dpr, Qt::white), withCurve);
  }

  void cardOfNoNetworkIsEmpty() {
    const QPalette palette;
    for (int network : {0, -1, 15}) {
      QVERIFY(RenderCard(CardContent{network, {}, {}, std::nullopt, {}, std::nullopt}, WindowFont(),
                         palette, 1)
                  .isNull());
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
  // one another, the heading and the other cells; the chart keeps its width, so that on an
  // 800 by 600 screen it is scaled as much as without them and no more.
  void chartFiguresStayInTheirCells() {
    const QFont font = WindowFont();
    const ChartFigures figures = WidestFigures();
    const ChartLayout plain =
        LayOutChart(CanvasMetrics(RegularFont(font), 1), CanvasMetrics(font, 1), nullptr);
    const ChartLayout l =
        LayOutChart(CanvasMetrics(RegularFont(font), 1), CanvasMetrics(font, 1), &figures);
    QCOMPARE(l.size.width(), plain.size.width());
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
      const qreal drawingBottom = cell.schematicAt.y() + l.schematics[i].size.height();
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
        const QColor frame = Inkiest(image, DeviceRect(edge, dpr, image), background);
        const QColor text =
            Inkiest(image, DeviceRect(run.box.adjusted(4, 2, -4, -2), dpr, image), background);
        QVERIFY2(Contrast(text, background) >= kReadableContrast, qPrintable(run.text));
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
