// The gain plot of real designs: laid out so that the band always shows, deep enough for the
// harmonics, every label apart, the curve cut below the floor; and painted in an accent that
// stands out from the card and from its text under the light, dark and high-contrast palettes.
#include <QGuiApplication>
#include <QPainter>
#include <QtTest>
#include <cmath>
#include <limits>

#include "analysis/response_plot.h"
#include "analysis/sections.h"
#include "designed.h"
#include "draw/canvas.h"
#include "draw/gain_plot.h"
#include "draw/ink.h"
#include "draw/smith_chart.h"
#include "draw_fixture.h"
#include "palettes.h"
#include "texts/eng_units.h"
#include "texts/response_text.h"

using namespace tarvex;
using namespace tarvex::draw;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

GainPlotContent CurveOf(int network, double rl, double q, double scale = 1, double f0kHz = 1000,
                        double rs = 50) {
  const auto design = Designed(network, rs, rl, f0kHz, q);
  if (!design) qFatal("network %d, RL %g, Q %g computes nothing", network, rl, q);
  Ladder ladder = HeldLadder(*design);
  for (auto& [element, value] : ladder.elements) value *= scale;
  return {PlotResponse(ladder, design->f0), std::nullopt, std::nullopt};
}

GainPlotContent CurveOf(const ResponsePlot& response) {
  return {response, std::nullopt, std::nullopt};
}

QSizeF PlotSize(const GainPlotContent& content, const QFontMetricsF& fm) {
  return {GainPlotWidth(content, fm), kSmithChartUnits * std::round(fm.height())};
}

GainPlotLayout LayOut(const GainPlotContent& content, qreal dpr = 1) {
  const QFontMetricsF fm = CanvasMetrics(RegularFont(WindowFont()), dpr);
  return LayOutGainPlot(content, fm, PlotSize(content, fm));
}

qreal DistanceTo(const QRectF& r, QPointF p) {
  const qreal dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
  const qreal dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
  return std::hypot(dx, dy);
}

// Whether a segment of a run passes through a rectangle: sampled every half pixel, which no
// segment of the plot slips between.
bool Through(const QPolygonF& run, const QRectF& r) {
  for (qsizetype i = 1; i < run.size(); ++i) {
    const QLineF step(run[i - 1], run[i]);
    const int samples = 1 + static_cast<int>(2 * step.length());
    for (int k = 0; k <= samples; ++k) {
      if (r.contains(step.pointAt(static_cast<qreal>(k) / samples))) return true;
    }
  }
  return false;
}

// No two labels of the whole plot overlap, each lies within the plot, and no harmonic's figure
// lies across a ring, the F0 line or a band's edge.
QString LabelFault(const GainPlotLayout& l) {
  std::vector<QRectF> labels = l.wide.Labels();
  if (l.zoom) {
    const std::vector<QRectF> more = l.zoom->Labels();
    labels.insert(labels.end(), more.begin(), more.end());
  }
  const QRectF plot(QPointF(0, 0), l.size);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (!plot.contains(labels[i])) return QString("label %1 outside the plot").arg(i);
    for (std::size_t j = 0; j < i; ++j) {
      if (labels[i].intersects(labels[j])) return QString("labels %1 and %2 overlap").arg(j).arg(i);
    }
  }
  // A harmonic's figure over the F0 line or a band's edge hides where the line meets the axis.
  for (const PlotPanel* panel : {&l.wide, l.zoom ? &*l.zoom : &l.wide}) {
    std::vector<qreal> uprights{panel->f0X};
    uprights.insert(uprights.end(), panel->edgeX.begin(), panel->edgeX.end());
    for (const Marker& m : panel->markers) {
      for (const qreal x : uprights) {
        if (m.label.left() <= x && x <= m.label.right())
          return QString("%1 lies across the line at x %2").arg(m.text).arg(x);
      }
    }
  }
  // A marker's ring drawn over a label hides a character of it ("3F0" reading "F0").
  for (const PlotPanel* panel : {&l.wide, l.zoom ? &*l.zoom : &l.wide}) {
    for (const Marker& ringed : panel->markers) {
      const QRectF ring(ringed.at - QPointF(4, 4), QSizeF(8, 8));
      for (const Marker& m : panel->markers) {
        if (m.label.intersects(ring))
          return QString("%1 lies on the ring of %2").arg(m.text, ringed.text);
      }
    }
  }
  return {};
}

// Within the curve's runs, no stretch lies along the frame's bottom: a run may only end there.
bool RunsAlongTheFloor(const PlotPanel& panel) {
  for (const QPolygonF& run : panel.curve) {
    for (qsizetype i = 1; i < run.size(); ++i) {
      if (run[i].y() >= panel.frame.bottom() && run[i - 1].y() >= panel.frame.bottom()) return true;
    }
    for (qsizetype i = 1; i + 1 < run.size(); ++i) {
      if (run[i].y() >= panel.frame.bottom()) return true;
    }
  }
  return false;
}

// The design's plot with its VSWR ranges, as a card shows it.
GainPlotContent WithRanges(GainPlotContent content) {
  const auto range = [](const VswrRange& r) -> std::optional<FrequencyRange> {
    if (!r.atF0) return std::nullopt;
    return FrequencyRange{r.low, r.high};
  };
  content.vswr2 = range(content.response.looseMatch);
  content.vswr15 = range(content.response.closeMatch);
  return content;
}

}  // namespace

class TestGainPlot : public QObject {
  Q_OBJECT

 private slots:

  void layOutDesigns_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rl");
    QTest::addColumn<double>("q");
    QTest::addColumn<double>("scale");  // of every element value: 3 leaves it unmatched
    QTest::addColumn<bool>("zoomed");
    QTest::addColumn<bool>("banded");
    QTest::newRow("band-pass, wide band") << 3 << 200.0 << 3.0 << 1.0 << false << true;
    QTest::newRow("low-pass, band from DC") << 1 << 200.0 << 3.0 << 1.0 << false << true;
    QTest::newRow("high-pass, RS = RL") << 2 << 50.0 << 2.0 << 1.0 << false << true;
    QTest::newRow("low-pass, Q 50") << 1 << 200.0 << 50.0 << 1.0 << true << true;
    QTest::newRow("band-pass, Q 40") << 12 << 200.0 << 40.0 << 1.0 << true << true;
    QTest::newRow("low-pass, Q 1000") << 1 << 200.0 << 1000.0 << 1.0 << true << true;
    QTest::newRow("band-pass, Q 1000") << 9 << 200.0 << 1000.0 << 1.0 << true << true;
    QTest::newRow("unmatched: no band") << 3 << 200.0 << 3.0 << 3.0 << false << false;
  }

  void layOutDesigns() {
    QFETCH(int, network);
    QFETCH(double, rl);
    QFETCH(double, q);
    QFETCH(double, scale);
    QFETCH(bool, zoomed);
    QFETCH(bool, banded);
    const GainPlotContent content = CurveOf(network, rl, q, scale);
    const ResponsePlot& curve = content.response;
    const GainPlotLayout l = LayOut(content);
    const QString fault = LabelFault(l);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(l.zoom.has_value(), zoomed);
    QCOMPARE(l.wide.band.has_value(), banded);
    if (!banded) QVERIFY(l.wide.edgeX.empty());

    // The band always shows: on the wide view, or as a good part of the close look.
    const PlotPanel& shown = l.zoom ? *l.zoom : l.wide;
    if (banded) {
      QVERIFY(shown.band->width() >= shown.frame.width() / 8);
      QVERIFY(shown.band->left() <= shown.f0X && shown.f0X <= shown.band->right());
    }
    for (const AxisTick& t : l.wide.gainTicks) QVERIFY(!t.text.isEmpty());

    // Deep enough for both harmonics, and for -60 dB where the response goes that low.
    const double floorDb = l.wide.floorDb;
    QVERIFY(floorDb <= std::max(-120.0, std::min(curve.second.gainDb, curve.third.gainDb)));
    double lowest = 0;
    for (const GainPoint& p : curve.wide) lowest = std::min(lowest, p.gainDb);
    if (lowest <= -60) QVERIFY(floorDb <= -60);
    QCOMPARE(l.wide.gainTicks.back().text, QString("%1 dB").arg(floorDb));
    QVERIFY(!RunsAlongTheFloor(l.wide));
    QVERIFY(!l.wide.curve.empty());

    // 2F0 and 3F0 marked where they are, with their figures.
    QCOMPARE(l.wide.markers.size(), std::size_t{2});
    const GainPoint harmonics[] = {curve.second, curve.third};
    for (std::size_t i = 0; i < 2; ++i) {
      const Marker& m = l.wide.markers[i];
      QCOMPARE(m.text, QString("%1F0 ").arg(i + 2) +
                           QString::fromStdString(DecibelText(harmonics[i].gainDb)));
      QCOMPARE(m.at, l.wide.Map(harmonics[i].hz, harmonics[i].gainDb));
    }
  }

  void extremeDesigns_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("f0kHz");
    QTest::addColumn<double>("q");
    QTest::newRow("F0 1E+100 Hz") << 5 << 1e97 << 3.0;
    QTest::newRow("F0 1E+100 Hz, Q 1E+100") << 1 << 1e97 << 1e100;
    QTest::newRow("F0 1 mHz") << 3 << 1e-6 << 3.0;
    QTest::newRow("Q 1E+6: a band of a few hertz") << 3 << 1000.0 << 1e6;
    QTest::newRow("Q 1E+09: no band at F0") << 9 << 1000.0 << 1e9;
    QTest::newRow("Q 1E+100") << 2 << 1000.0 << 1e100;
  }

  // Whatever the design, every point lies in its frame, both harmonics have their figure and
  // no label touches another.
  void extremeDesigns() {
    QFETCH(int, network);
    QFETCH(double, f0kHz);
    QFETCH(double, q);
    const GainPlotLayout l = LayOut(CurveOf(network, 200, q, 1, f0kHz));
    const QString fault = LabelFault(l);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(l.wide.markers.size(), std::size_t{2});
    for (const PlotPanel* panel : {&l.wide, l.zoom ? &*l.zoom : &l.wide}) {
      for (const QPolygonF& run : panel->curve) {
        for (const QPointF& p : run)
          QVERIFY(panel->frame.adjusted(-0.01, -0.01, 0.01, 0.01).contains(p));
      }
      for (const Marker& m : panel->markers) QVERIFY(panel->frame.contains(m.at));
    }
  }

  // A response that dives below the floor is cut there: two runs, each ending on the bottom
  // edge, and nothing drawn between them. It dives beyond -60 dB, so the floor is there.
  void curveBelowTheFloorIsCut() {
    ResponsePlot curve;
    curve.f0 = 1e6;
    curve.wide = {{1e5, -5}, {3e5, -15}, {1e6, -200}, {3e6, -15}, {1e7, -5}};
    const GainPlotLayout l = LayOut(CurveOf(curve));
    QCOMPARE(l.wide.floorDb, -60.0);
    QCOMPARE(l.wide.curve.size(), std::size_t{2});
    QCOMPARE(l.wide.curve[0].back().y(), l.wide.frame.bottom());
    QCOMPARE(l.wide.curve[1].front().y(), l.wide.frame.bottom());
    QVERIFY(l.wide.curve[0].back().x() < l.wide.f0X && l.wide.f0X < l.wide.curve[1].front().x());
  }

  // A finely sampled stretch that runs straight is drawn as one segment, however many points it
  // has, and a bend keeps its corner: the painter's work follows what is seen, not the sampling.
  void straightStretchesAreOneSegment() {
    ResponsePlot curve;
    curve.f0 = 1e6;
    for (int i = 0; i <= 200; ++i) curve.wide.push_back({1e5 * std::pow(100.0, i / 200.0), -6});
    GainPlotLayout l = LayOut(CurveOf(curve));
    QCOMPARE(l.wide.curve.size(), std::size_t{1});
    QCOMPARE(l.wide.curve[0].size(), 2);
    for (GainPoint& p : curve.wide) p.gainDb = p.hz <= 1e6 ? -6 : -12;
    l = LayOut(CurveOf(curve));
    QCOMPARE(l.wide.curve[0].size(), 4);  // along, down at F0 to the next point, along
    QCOMPARE(l.wide.curve[0][1], l.wide.Map(1e6, -6));
  }

  // A point that is not a number, or minus infinity, breaks the curve; one beyond the axes is
  // kept on their ends.
  void pointsNotNumbersBreakTheCurve() {
    ResponsePlot curve;
    curve.f0 = 1e6;
    curve.wide = {{1e5, -1}, {2e5, -2},    {kNaN, -1}, {5e5, kNaN}, {1e6, -1},
                  {2e6, -2}, {3e6, -kInf}, {4e6, -1},  {1e9, 3}};
    const GainPlotLayout l = LayOut(CurveOf(curve));
    QCOMPARE(l.wide.curve.size(), std::size_t{3});
    for (const QPolygonF& run : l.wide.curve) {
      for (const QPointF& p : run) QVERIFY(l.wide.frame.contains(p));
    }
  }

  void frequencyAxis_data() {
    QTest::addColumn<double>("f0");
    QTest::addColumn<QStringList>("decades");
    QTest::addColumn<int>("gridlines");  // every whole multiple of a power of ten in the span
    QTest::newRow("1 MHz") << 1e6 << QStringList{"100 kHz", "1 MHz", "10 MHz"} << 19;
    // 20 to 90 kHz, 100 to 900 kHz, 1 MHz
    QTest::newRow("159.2 kHz") << 159.2e3 << QStringList{"100 kHz", "1 MHz"} << 18;
    // 300 to 900 MHz, 1 to 9 GHz, 10 and 20 GHz
    QTest::newRow("2.45 GHz") << 2.45e9 << QStringList{"1 GHz", "10 GHz"} << 18;
    QTest::newRow("beyond the prefixes")
        << 1e15 << QStringList{"100 THz", "1E+15 Hz", "1E+16 Hz"} << 19;
    QTest::newRow("not a number: 1 Hz") << kNaN << QStringList{"100 mHz", "1 Hz", "10 Hz"} << 19;
  }

  // F0 in the middle of the log axis, its decade either side at the ends; a gridline at every
  // whole multiple of a power of ten, each power labelled and the labels apart, in order.
  void frequencyAxis() {
    QFETCH(double, f0);
    QFETCH(QStringList, decades);
    QFETCH(int, gridlines);
    ResponsePlot curve;
    curve.f0 = f0;
    curve.band = Band{true, f0 * 0.7124, f0 * 1.404};
    const GainPlotLayout l = LayOut(CurveOf(curve));
    QCOMPARE(l.wide.f0X, l.wide.frame.center().x());
    QStringList shown;
    for (const AxisTick& t : l.wide.frequencyTicks) shown << t.text;
    for (const QString& decade : decades)
      QVERIFY2(shown.contains(decade), qPrintable(shown.join(", ")));
    for (std::size_t i = 1; i < l.wide.frequencyTicks.size(); ++i) {
      const AxisTick& a = l.wide.frequencyTicks[i - 1];
      const AxisTick& b = l.wide.frequencyTicks[i];
      QVERIFY(a.at < b.at && a.label.right() + 4 <= b.label.left());
    }
    // F0's own label is the one that need not be a multiple of a power of ten.
    const bool f0Labelled =
        !std::isnan(f0) && shown.contains(QString::fromStdString(StandardValueText(f0, "Hz")));
    const int onGrid = static_cast<int>(l.wide.frequencyTicks.size() + l.wide.minorX.size());
    QVERIFY2(onGrid == gridlines || (f0Labelled && onGrid == gridlines + 1),
             qPrintable(QString::number(onGrid)));
    for (const qreal x : l.wide.minorX) {
      QVERIFY(x >= l.wide.frame.left() && x <= l.wide.frame.right());
    }
    QVERIFY(LabelFault(l).isEmpty());
    if (std::isnan(f0)) return;
    QCOMPARE(l.wide.edgeX.size(), std::size_t{2});
    QVERIFY(std::abs(l.wide.edgeX[1] - l.wide.f0X - l.wide.frame.width() * std::log10(1.404) / 2) <
            1);
  }

  void harmonicFigures_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<double>("q");
    for (int n = 1; n <= kNetworkCount; ++n) {
      const bool lNetwork = n >= 13;
      QTest::newRow(qPrintable(QString("network %1, 50 to 200 ohms, Q 3").arg(n)))
          << n << 50.0 << 200.0 << (lNetwork ? 0.0 : 3.0);
      QTest::newRow(qPrintable(QString("network %1, 50 to 200 ohms, Q 40").arg(n)))
          << n << 50.0 << 200.0 << (lNetwork ? 0.0 : 40.0);
      QTest::newRow(qPrintable(QString("network %1, 1 to 10000 ohms, Q 150").arg(n)))
          << n << 1.0 << 10000.0 << (lNetwork ? 0.0 : 150.0);
    }
  }

  // Each harmonic's figure beside its own ring (nearer that ring than the other by its edge or
  // its middle, and within three lines of it), 2F0's before 3F0's (left of it or above it), the
  // curve through neither, and neither across the F0 line or a band's edge (LabelFault).
  void harmonicFigures() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, q);
    const GainPlotLayout l = LayOut(CurveOf(network, rl, q, 1, 1000, rs));
    const std::vector<Marker>& m = l.wide.markers;
    QCOMPARE(m.size(), std::size_t{2});
    QVERIFY(m[0].text.startsWith("2F0 ") && m[1].text.startsWith("3F0 "));
    const qreal line = std::ceil(CanvasMetrics(RegularFont(WindowFont()), 1).height());
    for (std::size_t i = 0; i < 2; ++i) {
      const qreal own = DistanceTo(m[i].label, m[i].at);
      const QPointF middle = m[i].label.center();
      const bool nearer = own < DistanceTo(m[i].label, m[1 - i].at) ||
                          QLineF(middle, m[i].at).length() < QLineF(middle, m[1 - i].at).length();
      QVERIFY2(nearer && own <= 3 * line, qPrintable(m[i].text + " away from its ring"));
      for (const QPolygonF& run : l.wide.curve) {
        QVERIFY2(!Through(run, m[i].label), qPrintable(m[i].text + " crossed by the curve"));
      }
    }
    QVERIFY2(m[0].label.right() <= m[1].label.left() || m[0].label.bottom() <= m[1].label.top(),
             "3F0 before 2F0");
    const QString fault = LabelFault(l);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
  }

  void figuresOffTheLines_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<double>("q");
    for (int n = 1; n <= kNetworkCount; ++n) {
      const bool lNetwork = n >= 13;
      QTest::newRow(qPrintable(QString("network %1, 50 to 60 ohms, Q 0.5").arg(n)))
          << n << 50.0 << 60.0 << (lNetwork ? 0.0 : 0.5);
      if (n == 1 || n == 2 || n == 5 || n == 6) {
        QTest::newRow(qPrintable(QString("network %1, RS = RL, Q 0.7").arg(n)))
            << n << 50.0 << 50.0 << 0.7;
      }
    }
  }

  // Bands octaves wide put their edges near 2F0 and 3F0, among the figures' places, and can
  // leave less room between the F0 line and an edge than a figure is wide: both figures are
  // still there, off the curve, across neither line and apart from every label (LabelFault).
  void figuresOffTheLines() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, q);
    const GainPlotLayout l = LayOut(CurveOf(network, rl, q, 1, 1000, rs));
    QVERIFY(!l.wide.edgeX.empty());
    QCOMPARE(l.wide.markers.size(), std::size_t{2});
    for (const Marker& m : l.wide.markers) {
      for (const QPolygonF& run : l.wide.curve) {
        QVERIFY2(!Through(run, m.label), qPrintable(m.text + " crossed by the curve"));
      }
    }
    const QString fault = LabelFault(l);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
  }

  // Two and three sections of every network: a steeper skirt and several bands, and still
  // every label clear (LabelFault), both harmonics marked off the curve.
  void sectionsLayOut_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<int>("sections");
    for (int n = 1; n <= kNetworkCount; ++n) {
      for (const int sections : {2, 3}) {
        QTest::newRow(qPrintable(QString("network %1, %2 sections").arg(n).arg(sections)))
            << n << sections;
      }
    }
  }
  void sectionsLayOut() {
    QFETCH(int, network);
    QFETCH(int, sections);
    const auto one = Designed(network, 50, 200, 1000, network >= 13 ? 0 : 3);
    QVERIFY(one);
    const std::optional<Design> design = InSections(*one, sections).design;
    QVERIFY(design);
    const GainPlotLayout l = LayOut(CurveOf(PlotResponse(HeldLadder(*design), design->f0)));
    const QString fault = LabelFault(l);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(l.wide.markers.size(), std::size_t{2});
    for (const Marker& m : l.wide.markers) {
      for (const QPolygonF& run : l.wide.curve) {
        QVERIFY2(!Through(run, m.label), qPrintable(m.text + " crossed by the curve"));
      }
    }
  }

  void matchRange_data() {
    QTest::addColumn<double>("low");   // Hz, or NaN for DC
    QTest::addColumn<double>("high");  // Hz, or NaN for above every frequency
    QTest::addColumn<bool>("endsLeft");
    QTest::addColumn<bool>("endsRight");
    QTest::newRow("879.2 kHz to 1.091 MHz") << 879.2e3 << 1.091e6 << true << true;
    QTest::newRow("DC to 1.3 MHz") << kNaN << 1.3e6 << false << true;
    QTest::newRow("above 700 kHz") << 700e3 << kNaN << true << false;
    QTest::newRow("every frequency") << kNaN << kNaN << false << false;
    QTest::newRow("50 kHz to 20 MHz, beyond the view") << 50e3 << 20e6 << false << false;
    QTest::newRow("999.9 kHz to 1.0001 MHz, a sliver") << 999.9e3 << 1.0001e6 << true << true;
  }

  // Network 1, RS 50, RL 200, Q 3, with a range given: the bar runs from the low end to the high
  // one (the frame's edge for an end beyond it), below the -3 dB line, named "VSWR ≤ 2" clear of
  // the curve, of the figures and of the other labels.
  void matchRange() {
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(bool, endsLeft);
    QFETCH(bool, endsRight);
    GainPlotContent content = CurveOf(1, 200, 3);
    FrequencyRange range;
    if (!std::isnan(low)) range.lowHz = low;
    if (!std::isnan(high)) range.highHz = high;
    content.vswr2 = range;
    const GainPlotLayout l = LayOut(content);
    QVERIFY(!l.zoom);
    QVERIFY(l.wide.vswr2);
    const RangeMark& mark = *l.wide.vswr2;
    QCOMPARE(mark.text, QString::fromUtf8("VSWR ≤ 2"));
    QCOMPARE(mark.goesOnLeft, !endsLeft);
    QCOMPARE(mark.goesOnRight, !endsRight);
    const QRectF& f = l.wide.frame;
    // Where it ends, at the frequency's place on the log axis (a sliver still a pixel wide).
    const auto at = [&](double hz) { return f.left() + f.width() * std::log10(hz / 1e5) / 2; };
    QVERIFY(std::abs(mark.bar.x1() - (endsLeft ? at(low) : f.left())) <= 1);
    QVERIFY(std::abs(mark.bar.x2() - (endsRight ? at(high) : f.right())) <= 1);
    QVERIFY(mark.bar.x2() - mark.bar.x1() >= 2);
    QVERIFY(mark.bar.y1() == mark.bar.y2() && mark.bar.y1() > l.wide.minus3Y &&
            mark.bar.y1() < f.bottom());
    QVERIFY(f.contains(mark.label));
    for (const QPolygonF& run : l.wide.curve) QVERIFY(!Through(run, mark.label));
    const QString fault = LabelFault(l);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
  }

  // Both ranges of the typical design, as its card marks them: the VSWR 1.5 bar a row below the
  // VSWR 2 bar and within its span, each end a stroke at its frequency, the names apart from
  // each other, the bars and the harmonics' figures.
  void bothMatchRanges() {
    GainPlotContent content = CurveOf(1, 200, 3);
    content.vswr2 = FrequencyRange{879.2e3, 1.091e6};
    content.vswr15 = FrequencyRange{935.5e3, 1.055e6};
    const GainPlotLayout l = LayOut(content);
    QVERIFY(l.wide.vswr2 && l.wide.vswr15);
    const RangeMark& loose = *l.wide.vswr2;
    const RangeMark& close = *l.wide.vswr15;
    QCOMPARE(close.text, QString::fromUtf8("VSWR ≤ 1.5"));
    QVERIFY(!close.goesOnLeft && !close.goesOnRight && !loose.goesOnLeft && !loose.goesOnRight);
    QVERIFY(close.bar.y1() > loose.bar.y1() && close.bar.y1() < l.wide.frame.bottom());
    QVERIFY(close.bar.x1() >= loose.bar.x1() && close.bar.x2() <= loose.bar.x2());
    const QRectF& f = l.wide.frame;
    const auto at = [&](double hz) { return f.left() + f.width() * std::log10(hz / 1e5) / 2; };
    QVERIFY(std::abs(close.bar.x1() - at(935.5e3)) <= 1 &&
            std::abs(close.bar.x2() - at(1.055e6)) <= 1);
    for (const RangeMark* mark : {&loose, &close}) {
      QVERIFY(f.contains(mark->label));
      for (const RangeMark* other : {&loose, &close}) {
        QVERIFY(!mark->label.contains(other->bar.p1()) && !mark->label.contains(other->bar.p2()));
      }
    }
    const QString fault = LabelFault(l);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
  }

  // A range wholly outside the view is not drawn; one as narrow as a band that needs the close
  // look is drawn there, not on the wide view.
  void matchRangeWhereItCanBeRead() {
    GainPlotContent outside = CurveOf(1, 200, 3);
    outside.vswr2 = FrequencyRange{20e6, std::nullopt};
    QVERIFY(!LayOut(outside).wide.vswr2);
    GainPlotContent narrow = CurveOf(12, 200, 40);
    narrow.vswr2 = FrequencyRange{995e3, 1.005e6};
    const GainPlotLayout l = LayOut(narrow);
    QVERIFY(l.zoom && l.zoom->vswr2 && !l.wide.vswr2);
    QVERIFY(LabelFault(l).isEmpty());
  }

  void percentLook_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<double>("q");
    QTest::addColumn<double>("f0kHz");
    QTest::addColumn<double>("scale");  // of every element value: 3 leaves it unmatched
    QTest::newRow("low-pass, wide band") << 1 << 50.0 << 200.0 << 3.0 << 1000.0 << 1.0;
    QTest::newRow("band-pass, octaves wide") << 3 << 50.0 << 60.0 << 0.5 << 1000.0 << 1.0;
    QTest::newRow("low-pass, Q 50") << 1 << 50.0 << 200.0 << 50.0 << 1000.0 << 1.0;
    QTest::newRow("band-pass, Q 1000") << 9 << 50.0 << 200.0 << 1000.0 << 1000.0 << 1.0;
    QTest::newRow("network 13") << 13 << 50.0 << 200.0 << 0.0 << 1000.0 << 1.0;
    QTest::newRow("network 5, RS = RL, Q 50, 14 MHz")
        << 5 << 50.0 << 50.0 << 50.0 << 14000.0 << 1.0;
    QTest::newRow("unmatched: no band") << 3 << 50.0 << 200.0 << 3.0 << 1000.0 << 3.0;
  }

  // The close look in per cent of F0, laid out no wider than the plot above it (the card gives it
  // its whole width): F0 in the middle of an even axis that reaches past 10 % either side, a
  // gridline at each of the eight offsets where it lies on that axis, each offset labelled, no
  // label over another or outside the look; the band's edges where they fall in it, the curve
  // within the frame, and each VSWR range that reaches into it.
  void percentLook() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, q);
    QFETCH(double, f0kHz);
    QFETCH(double, scale);
    const GainPlotContent content = WithRanges(CurveOf(network, rl, q, scale, f0kHz, rs));
    const ResponsePlot& curve = content.response;
    const double f0 = curve.f0;
    const QFontMetricsF fm = CanvasMetrics(RegularFont(WindowFont()), 1);
    const std::optional<PercentLookLayout> look =
        LayOutPercentLook(content, fm, {GainPlotWidth(content, fm), 11 * std::round(fm.height())});
    QVERIFY(look);
    const PlotPanel& p = look->panel;
    QVERIFY(!p.logarithmic && p.lowHz < f0 * 0.9 && p.highHz > f0 * 1.1);
    QVERIFY(std::abs(p.f0X - p.frame.center().x()) <= 1);

    const QStringList expected{"-10 %", "-5", "-2", "-1", "+1", "+2", "+5", "+10 %"};
    const int offsets[] = {-10, -5, -2, -1, 1, 2, 5, 10};
    QStringList shown;
    for (const AxisTick& t : p.frequencyTicks) shown << t.text;
    QCOMPARE(shown, expected);
    for (std::size_t i = 0; i < p.frequencyTicks.size(); ++i) {
      const qreal x = p.frame.left() + p.frame.width() * (f0 * (1 + offsets[i] / 100.0) - p.lowHz) /
                                           (p.highHz - p.lowHz);
      QVERIFY2(std::abs(p.frequencyTicks[i].at - x) <= 1, qPrintable(shown[int(i)]));
      QVERIFY(p.frequencyTicks[i].label.top() >= p.frame.bottom());
    }
    const std::vector<QRectF> labels = p.Labels();
    const QRectF whole(QPointF(0, 0), look->size);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      QVERIFY2(whole.contains(labels[i]), qPrintable(QString("label %1 outside").arg(i)));
      for (std::size_t j = 0; j < i; ++j) {
        QVERIFY2(!labels[i].intersects(labels[j]),
                 qPrintable(QString("labels %1 and %2 overlap").arg(j).arg(i)));
      }
    }

    QCOMPARE(p.band.has_value(), curve.band.matched);
    std::vector<double> inside;
    for (const std::optional<double>& edge : {curve.band.low, curve.band.high}) {
      if (edge && *edge > p.lowHz && *edge < p.highHz) inside.push_back(*edge);
    }
    QCOMPARE(p.edgeX.size(), inside.size());
    for (std::size_t i = 0; i < inside.size(); ++i) {
      QVERIFY(std::abs(p.edgeX[i] - p.Map(inside[i], 0).x()) <= 1);
    }
    QVERIFY(!p.curve.empty());
    for (const QPolygonF& run : p.curve) {
      for (const QPointF& point : run)
        QVERIFY(p.frame.adjusted(-0.01, -0.01, 0.01, 0.01).contains(point));
    }
    // The gain at every offset lies above the floor, where it can be read off (a narrow band
    // falls tens of decibels within 1 %).
    for (const int percent : offsets) {
      const double hz = f0 * (1 + percent / 100.0);
      const auto after = std::find_if(curve.nearF0.begin(), curve.nearF0.end(),
                                      [&](const GainPoint& g) { return g.hz >= hz; });
      QVERIFY(after != curve.nearF0.begin() && after != curve.nearF0.end());
      const GainPoint& a = *(after - 1);
      const double db = a.gainDb + (after->gainDb - a.gainDb) * (hz - a.hz) / (after->hz - a.hz);
      QVERIFY2(db > p.floorDb, qPrintable(QString("%1 %: %2 dB").arg(percent).arg(db)));
    }
    const auto reaches = [&](const std::optional<FrequencyRange>& r) {
      return r && !(r->lowHz && *r->lowHz > p.highHz) && !(r->highHz && *r->highHz < p.lowHz);
    };
    QCOMPARE(p.vswr2.has_value(), reaches(content.vswr2));
    QCOMPARE(p.vswr15.has_value(), reaches(content.vswr15));
  }

  // Painted where it is laid out, under each palette: every offset's label in the text's colour,
  // and the curve in an accent that stands out from the background by 3:1.
  void percentLookPaints_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << LightPalette();
    QTest::newRow("dark") << DarkerPalette();
    QTest::newRow("high contrast") << HighContrastPalette();
  }
  void percentLookPaints() {
    QFETCH(QPalette, palette);
    const qreal dpr = 2;
    const QFont font = RegularFont(WindowFont());
    const QFontMetricsF fm = CanvasMetrics(font, dpr);
    const GainPlotContent content = CurveOf(1, 200, 50);
    const std::optional<PercentLookLayout> look =
        LayOutPercentLook(content, fm, {GainPlotWidth(content, fm), 11 * std::round(fm.height())});
    QVERIFY(look);
    const Ink ink = InkFrom(palette);
    QImage image = NewCanvas(look->size, dpr, ink.background);
    QPainter painter(&image);
    PaintPercentLook(painter, *look, ink, font);
    painter.end();
    for (const AxisTick& t : look->panel.frequencyTicks) {
      const QColor found = Inkiest(image, t.label, dpr, ink.background);
      QVERIFY2(ColourDistance(found, ink.text) < ColourDistance(found, ink.background),
               qPrintable(t.text));
    }
    const QPolygonF& run = look->panel.curve.front();
    const QColor curve = InkAround(image, run[run.size() / 4], dpr, ink.background, 1);
    QVERIFY2(Contrast(curve, ink.background) >= 3, qPrintable(curve.name()));
    QVERIFY(ColourDistance(curve, ink.text) >= 100);
  }

  // A response without its points around F0, or with an F0 that is not a number, has no close
  // look in per cent rather than an empty or broken one.
  void noPercentLookWithoutPoints() {
    const QFontMetricsF fm = CanvasMetrics(RegularFont(WindowFont()), 1);
    ResponsePlot curve;
    curve.f0 = 1e6;
    curve.wide = {{1e5, -5}, {1e6, 0}, {1e7, -5}};
    QVERIFY(!LayOutPercentLook(CurveOf(curve), fm, {400, 150}));
    curve.nearF0 = {{0.88e6, -1}, {1.12e6, -1}};
    QVERIFY(LayOutPercentLook(CurveOf(curve), fm, {400, 150}));
    curve.f0 = kNaN;
    QVERIFY(!LayOutPercentLook(CurveOf(curve), fm, {400, 150}));
  }

  void accentFromRenderedPixels_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("default light palette") << QGuiApplication::palette() << 1.0;
    QTest::newRow("light, grey window") << QPalette(QColor(239, 239, 239)) << 2.0;
    QTest::newRow("dark, qt6ct darker") << DarkerPalette() << 1.0;
    QTest::newRow("dark, qt6ct darker, DPR 2") << DarkerPalette() << 2.0;
    QTest::newRow("high contrast") << HighContrastPalette() << 1.0;
  }

  // Read from the painted plot where the layout says: the curve, a marker and the band's edge
  // stand out from the background by 3:1 and differ from the text and the frame.
  void accentFromRenderedPixels() {
    QFETCH(QPalette, palette);
    QFETCH(qreal, dpr);
    const GainPlotContent curve = CurveOf(12, 200, 40);
    const QFont font = RegularFont(WindowFont());
    const QFontMetricsF fm = CanvasMetrics(font, dpr);
    const GainPlotLayout l = LayOutGainPlot(curve, fm, PlotSize(curve, fm));
    const Ink ink = InkFrom(palette);
    QImage image = NewCanvas(l.size, dpr, ink.background);
    QPainter painter(&image);
    PaintGainPlot(painter, l, ink, font);
    painter.end();

    const QColor background = image.pixelColor((QPointF(1, 1) * dpr).toPoint());
    const QColor frame = InkAround(
        image, QPointF(l.wide.frame.left(), l.wide.frame.center().y() + 7), dpr, background, 0);
    const QColor text = ink.text;
    QVERIFY(l.zoom && l.zoom->band && !l.zoom->edgeX.empty());
    const QPolygonF& run = l.wide.curve.front();
    const QPointF onCurve = run[run.size() / 3];
    const QPointF onEdge(l.zoom->edgeX.front(), l.zoom->frame.bottom() - 8);
    const Marker& marker = l.wide.markers.front();
    const struct {
      const char* what;
      QColor colour;
    } inked[] = {
        {"curve", InkAround(image, onCurve, dpr, background, 1)},
        {"marker", InkAround(image, marker.at + QPointF(3, 0), dpr, background, 1)},
        {"band's edge", InkAround(image, onEdge, dpr, background, 2)},
    };
    for (const auto& [what, colour] : inked) {
      const QString seen =
          QString("%1: %2 on %3, text %4, frame %5")
              .arg(what, colour.name(), background.name(), text.name(), frame.name());
      QVERIFY2(Contrast(colour, background) >= 3, qPrintable(seen));
      QVERIFY2(ColourDistance(colour, text) >= 100, qPrintable(seen));
      QVERIFY2(ColourDistance(colour, frame) >= 100, qPrintable(seen));
    }
  }
};

QTEST_MAIN(TestGainPlot)
#include "test_gain_plot.moc"
