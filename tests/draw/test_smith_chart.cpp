// The Smith chart's layout and painting: the unit circle in the block's square, a grid that is
// the chart's own circles, names beside their arcs and clear of each other, and ink where the
// layout says under the light, dark and high-contrast palettes.
#include <QGuiApplication>
#include <QPainter>
#include <QtTest>
#include <cmath>
#include <limits>
#include <set>

#include "analysis/part_series.h"
#include "analysis/sections.h"
#include "analysis/smith_path.h"
#include "designed.h"
#include "draw/canvas.h"
#include "draw/smith_chart.h"
#include "draw_fixture.h"
#include "palettes.h"

using namespace tarvex;
using namespace tarvex::draw;
using Complex = std::complex<double>;

namespace {

SmithPath IdealPath(int network, double rs, double rl, double q) {
  const auto design = Designed(network, rs, rl, 1000, q);
  return design ? PathOnSmithChart(HeldLadder(*design), design->f0) : SmithPath{};
}

qreal Side(const QFontMetricsF& fm) { return kSmithChartUnits * std::round(fm.height()); }

Complex ImpedanceAt(const SmithLayout& l, QPointF p) {
  const Complex gamma((p.x() - l.centre.x()) / l.radius, (l.centre.y() - p.y()) / l.radius);
  return (1.0 + gamma) / (1.0 - gamma);
}

// Every label with what it names, for messages.
std::vector<SmithLabel> AllLabels(const SmithLayout& l) {
  std::vector<SmithLabel> labels = l.gridLabels;
  for (const SmithCurve& c : l.ideal) labels.push_back(c.label);
  labels.push_back(l.loadLabel);
  return labels;
}

qreal DistanceTo(const QPolygonF& line, const QRectF& r) {
  qreal nearest = std::numeric_limits<qreal>::max();
  for (const QPointF& p : line) {
    const qreal dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const qreal dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    nearest = std::min(nearest, std::hypot(dx, dy));
  }
  return nearest;
}

// Whether a rectangle lies across the rim: part of it inside the unit circle and part outside,
// the rim's pixel included.
bool OnTheRim(const SmithLayout& l, const QRectF& r) {
  const qreal dx = std::max({r.left() - l.centre.x(), 0.0, l.centre.x() - r.right()});
  const qreal dy = std::max({r.top() - l.centre.y(), 0.0, l.centre.y() - r.bottom()});
  qreal farthest = 0;
  for (const QPointF& corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
    farthest = std::max(farthest, QLineF(l.centre, corner).length());
  }
  return std::hypot(dx, dy) <= l.radius + 1 && farthest >= l.radius - 1;
}

qreal LengthOf(const QPolygonF& line) {
  qreal length = 0;
  for (qsizetype i = 1; i < line.size(); ++i) length += QLineF(line[i - 1], line[i]).length();
  return length;
}

SmithLayout ChartOf(int network, double rs, double rl, double q, qreal dpr = 1) {
  const auto design = Designed(network, rs, rl, 1000, q);
  if (!design) qFatal("network %d computes nothing", network);
  const QFontMetricsF fm = CanvasMetrics(RegularFont(WindowFont()), dpr);
  return LayOutSmithChart(PathOnSmithChart(HeldLadder(*design), design->f0),
                          PathOnSmithChart(PartsLadder(*design, PartSeries::E24), design->f0), fm,
                          kSmithChartUnits * std::round(fm.height()));
}

QImage Render(const SmithLayout& l, const Ink& ink, const QFont& font, qreal dpr) {
  QImage image = NewCanvas(l.size, dpr, ink.background);
  QPainter painter(&image);
  PaintSmithChart(painter, l, ink, font);
  painter.end();
  return image;
}

}  // namespace

class TestSmithChart : public QObject {
  Q_OBJECT

 private slots:

  void mapsTheUnitCircleIntoTheSquare_data() {
    QTest::addColumn<qreal>("side");
    QTest::addColumn<qreal>("laidOut");
    QTest::newRow("odd side") << 143.0 << 143.0;
    QTest::newRow("even side, one less") << 144.0 << 143.0;
    QTest::newRow("fraction, rounded down") << 100.7 << 99.0;
    QTest::newRow("tiny") << 3.0 << 9.0;
    QTest::newRow("not a number") << qreal(std::nan("")) << 9.0;
  }

  // The centre of the chart is the centre of the square and on pixel centres, the rim stays
  // inside the square, and the grid is the chart's own: each circle holds the impedances of its
  // resistance, each arc those of its reactance.
  void mapsTheUnitCircleIntoTheSquare() {
    QFETCH(qreal, side);
    QFETCH(qreal, laidOut);
    const SmithLayout l = LayOutSmithChart(IdealPath(1, 50, 200, 3), std::nullopt,
                                           CanvasMetrics(WindowFont(), 1), side);
    QCOMPARE(l.size, QSizeF(laidOut, laidOut));
    QCOMPARE(l.centre, QRectF(QPointF(0, 0), l.size).center());
    QCOMPARE(l.centre.y() - std::floor(l.centre.y()), 0.5);
    QVERIFY(l.radius >= laidOut / 2 - 2 && l.radius + 1 <= laidOut / 2);
    QCOMPARE(l.Map({0, 0}), l.centre);
    QCOMPARE(l.Map({1, 0}), l.centre + QPointF(l.radius, 0));
    QCOMPARE(l.Map({0, 1}), l.centre - QPointF(0, l.radius));
    QCOMPARE(l.axis, QLineF(l.Map({-1, 0}), l.Map({1, 0})));

    const double values[] = {0.2, 0.5, 1, 2, 5};
    QCOMPARE(l.resistanceCircles.size(), std::size(values));
    QCOMPARE(l.reactanceArcs.size(), 2 * std::size(values));
    for (std::size_t i = 0; i < std::size(values); ++i) {
      const QRectF& circle = l.resistanceCircles[i];
      for (const double x : {-3.0, 0.0, 0.4, 1.0}) {
        const QPointF p = l.Map(Reflection({values[i], x}));
        const qreal off = QLineF(circle.center(), p).length() - circle.width() / 2;
        QVERIFY2(std::fabs(off) < 1e-6, qPrintable(QString("r %1, x %2").arg(values[i]).arg(x)));
      }
      for (const int sign : {1, -1}) {
        const QPolygonF& arc = l.reactanceArcs[2 * i + (sign < 0)];
        QVERIFY(QLineF(arc.back(), l.Map({1, 0})).length() < 1e-6);
        QVERIFY(QLineF(arc.front(), l.Map(Reflection({0, sign * values[i]}))).length() < 1e-6);
        for (qsizetype k = 0; k + 1 < arc.size(); ++k) {
          const Complex z = ImpedanceAt(l, arc[k]);
          QVERIFY2(
              std::fabs(z.imag() - sign * values[i]) < 1e-6 * (1 + std::abs(z)) && z.real() > -1e-6,
              qPrintable(QString("x %1 at %2").arg(sign * values[i]).arg(k)));
        }
      }
    }
  }

  void labelsKeepClear_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<double>("q");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<int>("sections");
    for (int n = 1; n <= kNetworkCount; ++n) {
      const bool lNetwork = n >= 13;
      QTest::newRow(qPrintable(QString("network %1, 50 to 200 ohms, DPR 1").arg(n)))
          << n << 50.0 << 200.0 << (lNetwork ? 0.0 : 3.0) << 1.0 << 1;
      // Only the pi and T sections of these four match a load below the source.
      if (n == 1 || n == 2 || n == 5 || n == 6) {
        QTest::newRow(qPrintable(QString("network %1, 200 to 50 ohms, DPR 2").arg(n)))
            << n << 200.0 << 50.0 << 3.0 << 2.0 << 1;
      }
      // RS equal to RL puts the load on the centre, where the circle of 1 crosses the axis.
      if (n == 1 || n == 2 || n == 5 || n == 6) {
        QTest::newRow(qPrintable(QString("network %1, 50 to 50 ohms, DPR 1").arg(n)))
            << n << 50.0 << 50.0 << 3.0 << 1.0 << 1;
      }
      QTest::newRow(qPrintable(QString("network %1, 75 to 80 ohms, Q 3, DPR 2").arg(n)))
          << n << 75.0 << 80.0 << 3.0 << 2.0 << 1;
      QTest::newRow(qPrintable(QString("network %1, 1 to 1000 ohms, Q 50").arg(n)))
          << n << 1.0 << 1000.0 << (lNetwork ? 0.0 : 50.0) << 1.0 << 1;
      QTest::newRow(qPrintable(QString("network %1, 75 to 80 ohms, low Q").arg(n)))
          << n << 75.0 << 80.0 << (lNetwork ? 0.0 : 0.3) << 2.0 << 1;
    }
    // The five to nine parts of two and three sections, their labels among more arcs.
    for (int n = 1; n <= kNetworkCount; ++n) {
      for (const int sections : {2, 3}) {
        QTest::newRow(
            qPrintable(QString("network %1, 50 to 200 ohms, %2 sections").arg(n).arg(sections)))
            << n << 50.0 << 200.0 << (n >= 13 ? 0.0 : 3.0) << 1.0 << sections;
      }
    }
  }

  // At the size the card gives it, over the networks and far apart resistances: every label in
  // the square and clear of the others and of the marks by a few pixels, so that none crowds
  // another, each element's name beside its own arc.
  void labelsKeepClear() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, q);
    QFETCH(qreal, dpr);
    QFETCH(int, sections);
    const auto one = Designed(network, rs, rl, 1000, q);
    QVERIFY(one);
    const std::optional<Design> design = InSections(*one, sections).design;
    QVERIFY(design);
    const QFontMetricsF fm = CanvasMetrics(RegularFont(WindowFont()), dpr);
    const SmithLayout l = LayOutSmithChart(
        PathOnSmithChart(HeldLadder(*design), design->f0),
        PathOnSmithChart(PartsLadder(*design, PartSeries::E24), design->f0), fm, Side(fm));

    QVERIFY(l.gridLabels.size() >= 3);
    QCOMPARE(l.ideal.size(), design->elements.size());
    QCOMPARE(l.parts.size(), design->elements.size());
    const QRectF square(QPointF(0, 0), l.size);
    const std::vector<SmithLabel> labels = AllLabels(l);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const QRectF& r = labels[i].rect;
      QVERIFY2(square.contains(r), qPrintable(labels[i].text));
      const QRectF around = r.adjusted(-2, -2, 2, 2);
      QVERIFY2(!around.intersects(l.LoadMark()) && !around.intersects(l.CentreMark()),
               qPrintable(labels[i].text + " on a mark"));
      QVERIFY2(!OnTheRim(l, r), qPrintable(labels[i].text + " on the rim"));
      QVERIFY2(!l.closeUp || !r.intersects(l.closeUp->frame),
               qPrintable(labels[i].text + " under the close-up"));
      QVERIFY(r.width() >= fm.horizontalAdvance(labels[i].text) && r.height() >= fm.height());
      for (std::size_t j = 0; j < i; ++j) {
        QVERIFY2(!around.intersects(labels[j].rect),
                 qPrintable(labels[i].text + " against " + labels[j].text));
      }
    }
    // Each resistance stands on the stretch of axis beside its own circle's crossing, alone, so
    // that it cannot be read as the neighbouring circle's.
    std::vector<qreal> crossings{l.Map({-1, 0}).x()};
    for (const double r : {0.2, 0.5, 1.0, 2.0, 5.0}) crossings.push_back(l.Map(Reflection(r)).x());
    crossings.push_back(l.Map({1, 0}).x());
    std::set<std::size_t> stretches;
    for (const SmithLabel& g : l.gridLabels) {
      const qreal own = l.Map(Reflection(g.text.toDouble())).x();
      std::size_t k = 0;
      while (k + 2 < crossings.size() && crossings[k + 1] < g.rect.left()) ++k;
      QVERIFY2(crossings[k] <= g.rect.left() && g.rect.right() <= crossings[k + 1] &&
                   (crossings[k] == own || crossings[k + 1] == own) && stretches.insert(k).second,
               qPrintable(g.text));
    }
    for (std::size_t i = 0; i < l.ideal.size(); ++i) {
      const SmithCurve& c = l.ideal[i];
      const auto& name = design->elements[design->elements.size() - 1 - i].element.name;
      QCOMPARE(c.label.text, QString::fromLatin1(name.data(), name.size()));
      // An arc too small to see is named in the close-up, and on the chart beside the spot the
      // close-up magnifies, which the name cannot cover.
      const bool magnified = l.closeUp && l.closeUp->source.contains(c.line.boundingRect());
      QVERIFY2(DistanceTo(magnified ? QPolygonF(l.closeUp->source) : c.line, c.label.rect) <=
                   2 * fm.height(),
               qPrintable(c.label.text + " far from its arc"));
    }
  }

  // Ladders no design gives (open and short circuits, values beyond any part): the chart is still
  // laid out with finite coordinates and its labels in the square.
  void extremePathsStayInTheSquare_data() {
    QTest::addColumn<double>("value");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("zero") << 0.0;
    QTest::newRow("1E-300") << 1e-300;
    QTest::newRow("1E+300") << 1e300;
    QTest::newRow("infinity") << inf;
    QTest::newRow("nan") << std::nan("");
  }

  void extremePathsStayInTheSquare() {
    QFETCH(double, value);
    const auto e = NetworkArrangement(1).elements();
    const Ladder ladder{1e-5, 1e100, {{e[0], value}, {e[1], 1e-6}, {e[2], value}}};
    const SmithPath path = PathOnSmithChart(ladder, 1e100);
    const SmithLayout l = LayOutSmithChart(path, path, CanvasMetrics(WindowFont(), 1),
                                           Side(CanvasMetrics(WindowFont(), 1)));
    const QRectF square(QPointF(0, 0), l.size);
    for (const SmithCurve& c : l.ideal) {
      for (const QPointF& p : c.line) QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));
    }
    for (const SmithLabel& label : AllLabels(l))
      QVERIFY2(square.contains(label.rect), qPrintable(label.text));
  }

  // Each arc long enough for one has an arrowhead at its middle, pointing the way the path goes
  // (from the load towards the source): its tip lies ahead along the arc.
  void arrowsPointTheWayThePathGoes() {
    for (int n = 1; n <= kNetworkCount; ++n) {
      const SmithLayout l = ChartOf(n, 50, 200, n >= 13 ? 0 : 3);
      for (const SmithCurve& c : l.ideal) {
        if (LengthOf(c.line) < 40) continue;
        QCOMPARE(c.arrow.size(), 3);
        const QPointF base = (c.arrow[1] + c.arrow[2]) / 2;
        QVERIFY(QLineF(base, c.middle).length() < 6);
        // Ahead: nearer the arc's end than the base is, and the base nearer its start.
        QVERIFY2(
            QLineF(c.arrow[0], c.line.back()).length() < QLineF(base, c.line.back()).length() &&
                QLineF(base, c.line.front()).length() < QLineF(c.arrow[0], c.line.front()).length(),
            qPrintable(QString("network %1, %2").arg(n).arg(c.label.text)));
      }
    }
  }

  void retracedArcsApart_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<int>("arc");  // the one that runs back over the arc before it
    // The path starts at the load: arc 0 is the element nearest RL.
    QTest::newRow("network 9: series C1 back over series L2") << 9 << 2;
    QTest::newRow("network 10: series L1 back over series C2") << 10 << 2;
    QTest::newRow("network 11: shunt C2 back over shunt L3") << 11 << 1;
    QTest::newRow("network 12: shunt L2 back over shunt C3") << 12 << 1;
  }

  // Two series or two shunt neighbours move along one circle, the second back over the first:
  // the second is drawn apart from the first in its middle and meets it where it starts.
  void retracedArcsApart() {
    QFETCH(int, network);
    QFETCH(int, arc);
    const SmithLayout l = ChartOf(network, 50, 200, 3);
    const SmithCurve& back = l.ideal[static_cast<std::size_t>(arc)];
    const SmithCurve& first = l.ideal[static_cast<std::size_t>(arc - 1)];
    const qreal apart = DistanceTo(first.line, QRectF(back.middle, QSizeF(0, 0)));
    QVERIFY2(apart >= 3, qPrintable(QString::number(apart)));
    QCOMPARE(back.line.front(), first.line.back());
  }

  void closeUp_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<double>("q");
    QTest::addColumn<bool>("shown");
    QTest::newRow("network 1, 1 to 10000 ohms: C3 in the rim")
        << 1 << 1.0 << 10000.0 << 150.0 << true;
    QTest::newRow("network 5, 1 to 10000 ohms") << 5 << 1.0 << 10000.0 << 150.0 << true;
    QTest::newRow("network 13, 75 to 80 ohms: a path of a few pixels")
        << 13 << 75.0 << 80.0 << 0.0 << true;
    QTest::newRow("network 1, 50 to 200 ohms: every arc plain")
        << 1 << 50.0 << 200.0 << 3.0 << false;
    QTest::newRow("network 9, 50 to 200 ohms: every arc plain")
        << 9 << 50.0 << 200.0 << 3.0 << false;
  }

  // A path that is too small to see, or that runs in the rim, is shown again magnified in a
  // square over a corner of the chart, away from the spot it magnifies, the marks and every
  // label of the chart; there the arcs too small before are long enough to see, each name in
  // the square and apart from the others.
  void closeUp() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, q);
    QFETCH(bool, shown);
    const SmithLayout l = ChartOf(network, rs, rl, q);
    QCOMPARE(l.closeUp.has_value(), shown);
    if (!shown) return;
    const SmithCloseUp& up = *l.closeUp;
    QVERIFY(QRectF(QPointF(0, 0), l.size).contains(up.frame));
    QVERIFY(up.magnification >= 2);
    QVERIFY(up.scale.text.startsWith(QString::fromUtf8("×")));
    QVERIFY(!up.frame.intersects(up.source) && !up.frame.intersects(l.LoadMark()) &&
            !up.frame.intersects(l.CentreMark()));
    // Nor does it cover any of the path it magnifies: each arc that runs through the spot stays
    // in view on the chart, beside its close-up.
    for (const SmithCurve& c : l.ideal) {
      const bool magnified = std::any_of(c.line.begin(), c.line.end(),
                                         [&](const QPointF& p) { return up.source.contains(p); });
      for (const QPointF& p : c.line) {
        QVERIFY2(!magnified || !up.frame.contains(p), qPrintable(c.label.text + " covered"));
      }
    }
    qreal longest = 0;
    for (const SmithCurve& c : up.ideal) {
      for (const QPointF& p : c.line) QVERIFY(up.frame.contains(p));
      longest = std::max(longest, LengthOf(c.line));
    }
    QVERIFY2(longest >= 20, qPrintable(QString::number(longest)));
    std::vector<QRectF> labels{up.scale.rect};
    for (const SmithCurve& c : up.ideal) {
      if (!c.label.text.isEmpty()) labels.push_back(c.label.rect);
    }
    QVERIFY(labels.size() >= 2);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      QVERIFY(up.frame.contains(labels[i]));
      for (std::size_t j = 0; j < i; ++j) QVERIFY(!labels[i].intersects(labels[j]));
    }

    // Painted over the chart: the longest arc in the accent, the magnification in the text
    // colour, and nothing of the chart's grid inside the square.
    const Ink ink = InkFrom(DarkerPalette());
    const QImage image = Render(l, ink, RegularFont(WindowFont()), 1);
    const auto longestArc = std::max_element(up.ideal.begin(), up.ideal.end(),
                                             [](const SmithCurve& a, const SmithCurve& b) {
                                               return LengthOf(a.line) < LengthOf(b.line);
                                             });
    const QColor onArc = InkAround(image, longestArc->middle, 1, ink.background, 1);
    QVERIFY2(ColourDistance(onArc, ink.accent) <= 30, qPrintable(NearestInk(onArc, ink)));
    const QColor onScale = Inkiest(image, up.scale.rect, 1, ink.background);
    QVERIFY2(ColourDistance(onScale, ink.text) < ColourDistance(onScale, ink.faint),
             qPrintable(NearestInk(onScale, ink)));
  }

  void paintsWhereTheLayoutSays_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("light, DPR 1") << LightPalette() << 1.0;
    QTest::newRow("light, DPR 2") << LightPalette() << 2.0;
    QTest::newRow("dark, DPR 1") << DarkerPalette() << 1.0;
    QTest::newRow("dark, DPR 2") << DarkerPalette() << 2.0;
    QTest::newRow("high contrast, DPR 1") << HighContrastPalette() << 1.0;
    QTest::newRow("high contrast, DPR 2") << HighContrastPalette() << 2.0;
  }

  // The network's path in the accent, its names and the grid's labels in the text colour, the
  // grid in the faint colour, away from the paths, and the parts' path dashed.
  void paintsWhereTheLayoutSays() {
    QFETCH(QPalette, palette);
    QFETCH(qreal, dpr);
    const Ink ink = InkFrom(palette);
    const QFont font = RegularFont(WindowFont());
    const QFontMetricsF fm = CanvasMetrics(font, dpr);
    const SmithPath ideal = IdealPath(1, 50, 200, 3);
    const SmithLayout l = LayOutSmithChart(ideal, std::nullopt, fm, Side(fm));
    const QImage image = Render(l, ink, font, dpr);
    QCOMPARE(image.size(), (l.size * dpr).toSize());

    for (const SmithCurve& c : l.ideal) {
      for (const QPointF& p :
           {c.middle, c.line[c.line.size() / 4], c.line[3 * c.line.size() / 4]}) {
        const QColor found = InkAround(image, p, dpr, ink.background, static_cast<int>(dpr));
        QVERIFY2(ColourDistance(found, ink.accent) <= 30,
                 qPrintable(c.label.text + ": " + NearestInk(found, ink)));
      }
    }
    for (const SmithLabel& label : AllLabels(l)) {
      const QColor found = Inkiest(image, label.rect, dpr, ink.background);
      QVERIFY2(ColourDistance(found, ink.text) < ColourDistance(found, ink.faint),
               qPrintable(label.text));
    }

    // Points of the grid at least a few pixels from the rim, the paths, the marks and the labels.
    std::vector<QPointF> grid;
    for (const QPolygonF& arc : l.reactanceArcs) grid.insert(grid.end(), arc.begin(), arc.end());
    int checked = 0;
    for (const QPointF& p : grid) {
      const QRectF near(p - QPointF(5, 5), QSizeF(10, 10));
      bool clear = QLineF(p, l.centre).length() < l.radius - 5;
      for (const SmithCurve& c : l.ideal) clear = clear && DistanceTo(c.line, near) > 0;
      for (const SmithLabel& label : AllLabels(l)) clear = clear && !label.rect.intersects(near);
      clear = clear && !near.intersects(l.LoadMark()) && !near.intersects(l.CentreMark());
      if (!clear) continue;
      ++checked;
      const QColor found = InkAround(image, p, dpr, ink.background, static_cast<int>(dpr));
      QVERIFY2(
          found != ink.background &&
              ColourDistance(found, ink.faint) < ColourDistance(found, ink.text) &&
              ColourDistance(found, ink.faint) < ColourDistance(found, ink.accent),
          qPrintable(
              QString("grid at %1, %2: %3").arg(p.x()).arg(p.y()).arg(NearestInk(found, ink))));
    }
    QVERIFY(checked >= 20);

    // Parts far from the module's values (each 1.6 times it), where their path leaves the
    // network's: ink in the text colour at the dashes and the background in the gaps.
    const auto design = Designed(1, 50, 200, 1000, 3);
    QVERIFY(design);
    Ladder off = HeldLadder(*design);
    for (auto& [element, value] : off.elements) value *= 1.6;
    const SmithLayout both =
        LayOutSmithChart(ideal, PathOnSmithChart(off, design->f0), fm, Side(fm));
    const QImage dashed = Render(both, ink, font, dpr);
    int dashes = 0;
    int gaps = 0;
    for (const SmithCurve& c : both.parts) {
      for (qsizetype k = 1; k < c.line.size(); ++k) {
        const QLineF step(c.line[k - 1], c.line[k]);
        for (qreal t = 0; t < 1; t += 0.5 / std::max<qreal>(1, step.length())) {
          const QPointF p = step.pointAt(t);
          bool apart = QLineF(p, both.centre).length() < both.radius - 4;
          for (const SmithCurve& i : both.ideal) {
            apart = apart && DistanceTo(i.line, QRectF(p - QPointF(4, 4), QSizeF(8, 8))) > 0;
          }
          if (!apart) continue;
          const QColor found =
              Inkiest(dashed, QRectF(p - QPointF(0.5, 0.5), QSizeF(1, 1)), dpr, ink.background);
          if (ColourDistance(found, ink.text) < ColourDistance(found, ink.background) / 2) ++dashes;
          if (ColourDistance(found, ink.background) < 40) ++gaps;
        }
      }
    }
    QVERIFY2(dashes >= 5 && gaps >= 5,
             qPrintable(QString("%1 dashes, %2 gaps").arg(dashes).arg(gaps)));
  }
};

QTEST_MAIN(TestSmithChart)
#include "test_smith_chart.moc"
