/*
 * Checks the schematic layout of every network: parts run left to right, shunt parts sit between
 * the top line and ground, series parts sit on the top line, and labels stay inside the image,
 * clear of every body and wire and far enough apart to read separately. placesEveryPart builds
 * each arrangement, splitting it into sections when asked. It lays the arrangement out three ways
 * (with names, with values, and spread over a fixed width) and passes each layout to CheckLayout.
 * CheckLayout also requires the top line, ground and every wire to land on whole device pixels at
 * the row's DPR.
 */
#include <QGuiApplication>
#include <QtTest>
#include <cmath>

#include "analysis/sections.h"
#include "designed.h"
#include "draw/canvas.h"
#include "draw/schematic_layout.h"
#include "draw_fixture.h"

using tarvex::Arrangement;
using tarvex::ElementKind;
using tarvex::NetworkArrangement;
using tarvex::Placement;
using namespace tarvex::draw;

namespace {

// Lists parts in reading order: generator, source resistor, the elements in arrangement order,
// then the load. CheckLayout relies on this order when it requires body centres to rise strictly.
std::vector<const Placed*> PartsLeftToRight(const SchematicLayout& l) {
  std::vector<const Placed*> parts{&l.generator, &l.sourceResistor};
  for (const Placed& p : l.elements) parts.push_back(&p);
  parts.push_back(&l.load);
  return parts;
}

// A line of the stroke at this coordinate covers whole device pixels.
bool OnPixelGrid(qreal at, qreal stroke, qreal dpr) {
  // Locates the stroke's leading edge in device pixels. For example, a stroke of 1 at 10.5 with
  // DPR 1 gives an edge of 10.0, which is on the grid; at 10.0 it gives 9.5, which is off.
  const qreal edge = (at - stroke / 2) * dpr;
  return std::abs(edge - std::round(edge)) < 1e-6;
}

QRectF WireArea(const QLineF& wire, qreal stroke) {
  // Grows the wire's bounding box by half the stroke on each side, so a zero-width horizontal or
  // vertical wire gets the area its paint covers.
  const qreal h = stroke / 2;
  return QRectF(wire.p1(), wire.p2()).normalized().adjusted(-h, -h, h, h);
}

// Two labels in one row closer than two word spaces read as one phrase ("L1 2.387 mH C2 67.27 nF").
bool ReadApart(const QRectF& a, const QRectF& b, const QFontMetricsF& metrics) {
  // Labels whose vertical extents do not overlap are in different rows and never run together.
  if (a.bottom() <= b.top() || b.bottom() <= a.top()) return true;
  // Whichever label is on the left, the larger one-sided gap is their horizontal distance. It is
  // negative when they overlap.
  const qreal apart = std::max(b.left() - a.right(), a.left() - b.right());
  return apart >= 2 * metrics.horizontalAdvance(QLatin1Char(' '));
}

void CheckLayout(const SchematicLayout& l, std::span<const tarvex::NetworkElement> network,
                 const std::vector<QString>& labels, qreal dpr, const QFontMetricsF& metrics) {
  QCOMPARE(l.elements.size(), network.size());
  for (std::size_t i = 0; i < l.elements.size(); ++i) {
    const auto& e = network[i];
    QCOMPARE(l.elements[i].text, labels[i]);
    QCOMPARE(l.elements[i].symbol,
             e.kind == ElementKind::Inductor ? Symbol::Inductor : Symbol::Capacitor);
    QCOMPARE(l.elements[i].across, e.place == Placement::Shunt);
  }

  const std::vector<const Placed*> parts = PartsLeftToRight(l);
  const QRectF image(QPointF(0, 0), l.size);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const QRectF& body = parts[i]->body;
    QVERIFY2(image.contains(body), qPrintable(parts[i]->text));
    if (i > 0) QVERIFY2(body.center().x() > parts[i - 1]->body.center().x(), "out of order");
    if (parts[i]->across) {
      // A shunt body must lie strictly between the two lines, while a series body must straddle
      // the top line.
      QVERIFY2(body.top() > l.top && body.bottom() < l.ground, "not between the lines");
    } else {
      QVERIFY2(body.top() < l.top && body.bottom() > l.top, "not on the top line");
    }
  }

  for (const Placed* labelled : parts) {
    if (labelled->text.isEmpty()) continue;
    const QRectF& label = labelled->label;
    const QByteArray text = labelled->text.toUtf8();
    QVERIFY2(label.width() > 0 && image.contains(label), text);
    for (const Placed* other : parts) {
      // The loop over other parts includes the label's own body, so no text may cover any symbol.
      QVERIFY2(!label.intersects(other->body), text);
      if (other != labelled && !other->text.isEmpty()) {
        QVERIFY2(ReadApart(label, other->label, metrics), text + " / " + other->text.toUtf8());
      }
    }
    for (const QLineF& wire : l.wires) QVERIFY2(!label.intersects(WireArea(wire, l.stroke)), text);
  }

  QVERIFY(OnPixelGrid(l.top, l.stroke, dpr));
  QVERIFY(OnPixelGrid(l.ground, l.stroke, dpr));
  for (const QLineF& wire : l.wires) {
    QVERIFY(wire.dx() == 0 || wire.dy() == 0);
    // A vertical wire is checked by its x and a horizontal wire by its y.
    QVERIFY(OnPixelGrid(wire.dx() == 0 ? wire.x1() : wire.y1(), l.stroke, dpr));
    QVERIFY(image.contains(WireArea(wire, l.stroke)));
  }
}

}  // namespace

class TestSchematicLayout : public QObject {
  Q_OBJECT

 private slots:
  void placesEveryPart_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<int>("sections");
    for (qreal dpr : {1.0, 2.0}) {
      for (int n = 1; n <= tarvex::kNetworkCount; ++n) {
        // Covers every network at DPR 1 and 2 with a 7.8 pt font in one section.
        QTest::addRow("network %d, DPR %g", n, dpr) << n << dpr << 7.8 << 1;
      }
    }
    // A large font thickens the wires to two pixels, which moves them between pixels.
    QTest::addRow("network 1, 20 pt, DPR 1") << 1 << 1.0 << 20.0 << 1;
    QTest::addRow("network 11, 20 pt, DPR 2") << 11 << 2.0 << 20.0 << 1;
    // Seven parts where sections merge, nine where none do.
    QTest::addRow("network 1, three sections") << 1 << 1.0 << 7.8 << 3;
    QTest::addRow("network 9, three sections, DPR 2") << 9 << 2.0 << 7.8 << 3;
  }

  // For names alone (the chart), values (the card) and names spread over a wide chart cell.
  void placesEveryPart() {
    QFETCH(int, network);
    QFETCH(qreal, dpr);
    QFETCH(qreal, points);
    QFETCH(int, sections);
    std::vector<tarvex::NetworkElement> arrangement;
    for (const auto& e : NetworkArrangement(network).elements()) arrangement.push_back(e);
    if (sections > 1) {
      // The split must yield a design, whose elements then replace the single-section arrangement.
      const tarvex::Sectioned split =
          tarvex::InSections(*Designed(network, 10, 200, 1000, 5), sections);
      QVERIFY(split.design);
      arrangement.clear();
      for (const auto& e : split.design->elements) arrangement.push_back(e.element);
    }
    const QFontMetricsF metrics = CanvasMetrics(RegularFont(WindowFont(points)), dpr);

    std::vector<QString> names;
    for (const auto& e : arrangement) {
      // Converts the element name from a Latin-1 buffer with an explicit length.
      names.push_back(QString::fromLatin1(e.name.data(), static_cast<qsizetype>(e.name.size())));
    }
    const std::vector<QString> values = ValueLabels(arrangement);

    CheckLayout(LayOutSchematic(arrangement, names, metrics), arrangement, names, dpr, metrics);
    // Stops after the first failing layout so one fault is not reported three times.
    if (QTest::currentTestFailed()) return;
    CheckLayout(LayOutSchematic(arrangement, values, metrics), arrangement, values, dpr, metrics);
    if (QTest::currentTestFailed()) return;
    // Passes no labels with a width of 40 line heights. The layout's width must be that width
    // rounded up, and the check still expects the element names as texts.
    const SchematicLayout spread = LayOutSchematic(arrangement, {}, metrics, 40 * metrics.height());
    QCOMPARE(spread.size.width(), std::ceil(40 * metrics.height()));
    CheckLayout(spread, arrangement, names, dpr, metrics);
  }
};

QTEST_MAIN(TestSchematicLayout)
#include "test_schematic_layout.moc"
