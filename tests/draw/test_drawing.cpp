#include <QGuiApplication>
#include <QPainter>
#include <QtTest>
#include <cmath>
#include <limits>

#include "draw/canvas.h"
#include "draw/cards.h"
#include "draw/gain_plot.h"
#include "draw/ink.h"
#include "draw/schematic_layout.h"
#include "draw/schematic_paint.h"
#include "draw_fixture.h"

using tarvex::Band;
using tarvex::GainPoint;
using tarvex::NetworkArrangement;
using namespace tarvex::draw;

Q_DECLARE_METATYPE(std::vector<GainPoint>)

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
constexpr double kInf = std::numeric_limits<double>::infinity();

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

  void plotCentresF0OnItsLogAxis_data() {
    QTest::addColumn<double>("f0");
    QTest::addColumn<QStringList>("ticks");
    QTest::newRow("1 MHz") << 1e6 << QStringList{"100 kHz", "1 MHz", "10 MHz"};
    QTest::newRow("159.2 kHz") << 159.2e3 << QStringList{"15.92 kHz", "159.2 kHz", "1.592 MHz"};
    QTest::newRow("2.45 GHz") << 2.45e9 << QStringList{"245 MHz", "2.45 GHz", "24.5 GHz"};
    QTest::newRow("rounds up to the next prefix")
        << 99.9996e3 << QStringList{"10 kHz", "100 kHz", "1 MHz"};
    QTest::newRow("beyond the prefixes") << 1e15 << QStringList{"100 THz", "1E+15 Hz", "1E+16 Hz"};
  }

  void plotCentresF0OnItsLogAxis() {
    QFETCH(double, f0);
    QFETCH(QStringList, ticks);
    tarvex::draw::GainCurve curve;
    curve.f0 = f0;
    curve.band = Band{f0 * 0.7124, f0 * 1.404};
    const GainPlotLayout l =
        LayOutGainPlot(curve, CanvasMetrics(WindowFont(), 1), QSizeF(320, 140));

    QCOMPARE(l.f0X, l.frame.center().x());
    QCOMPARE(l.Map(f0, -10), l.frame.center());
    QVERIFY(*l.lowEdgeX > l.frame.left() && *l.lowEdgeX < l.f0X);
    QVERIFY(*l.highEdgeX > l.f0X && *l.highEdgeX < l.frame.right());
    QVERIFY(std::abs(*l.highEdgeX - l.f0X - l.frame.width() * std::log10(1.404) / 2) < 1);
    QStringList shown;
    for (const AxisTick& t : l.frequencyTicks) shown << t.text;
    QCOMPARE(shown, ticks);
    std::vector<AxisTick> labels = l.frequencyTicks;
    labels.insert(labels.end(), l.gainTicks.begin(), l.gainTicks.end());
    labels.push_back(AxisTick{l.f0X, QStringLiteral("F0"), l.f0Label});
    const QRectF image(QPointF(0, 0), l.size);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      QVERIFY2(image.contains(labels[i].label), qPrintable(labels[i].text));
      QVERIFY2(!labels[i].label.intersects(l.frame), qPrintable(labels[i].text));
      for (std::size_t j = 0; j < i; ++j) {
        QVERIFY2(!labels[i].label.intersects(labels[j].label),
                 qPrintable(labels[i].text + QStringLiteral(" / ") + labels[j].text));
      }
    }
  }

  void plotKeepsTheCurveInside_data() {
    QTest::addColumn<std::vector<GainPoint>>("points");
    QTest::addColumn<int>("drawn");
    QTest::addColumn<bool>("reachesBottom");
    QTest::newRow("-200 dB at F0")
        << std::vector{Point(1e5, -0.5), Point(1e6, -200), Point(1e7, -1)} << 3 << true;
    QTest::newRow("beyond both axis ends")
        << std::vector{Point(1e2, -1), Point(1e9, 3)} << 2 << false;
    QTest::newRow("not numbers left out")
        << std::vector{Point(kNaN, -1), Point(1e6, kNaN), Point(kInf, -kInf), Point(0, -1)} << 2
        << true;
  }

  void plotKeepsTheCurveInside() {
    QFETCH(std::vector<GainPoint>, points);
    QFETCH(int, drawn);
    QFETCH(bool, reachesBottom);
    tarvex::draw::GainCurve curve{points, 1e6, Band{}};
    const GainPlotLayout l =
        LayOutGainPlot(curve, CanvasMetrics(WindowFont(), 2), QSizeF(320, 140));
    QCOMPARE(l.curve.size(), drawn);
    bool bottom = false;
    for (const QPointF& p : l.curve) {
      QVERIFY(l.frame.contains(p));
      bottom = bottom || p.y() == l.frame.bottom();
    }
    QCOMPARE(bottom, reachesBottom);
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
    CardContent content{network, {labels.begin(), labels.end()}, facts, std::nullopt};
    if (withCurve) {
      content.curve = tarvex::draw::GainCurve{
          {Point(1e5, -12), Point(1e6, -200), Point(1e7, kNaN)}, 1e6, Band{std::nullopt, 1.4e6}};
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
      QVERIFY(RenderCard(CardContent{network, {}, {}, std::nullopt}, WindowFont(), palette, 1)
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
