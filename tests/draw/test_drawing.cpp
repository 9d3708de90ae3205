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
    CardContent content{network, {labels.begin(), labels.end()}, facts, std::nullopt, {}, std::nullopt};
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
      QVERIFY(RenderCard(CardContent{network, {}, {}, std::nullopt, {}, std::nullopt}, WindowFont(), palette, 1)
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
};

QTEST_MAIN(TestDrawing)
#include "test_drawing.moc"
