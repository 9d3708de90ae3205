// What to order for the pair that needs the least trim: the fixed part at its series value, a
// trimmed coil adjustable over its range, a trimmed capacitor as the series' largest value below
// its range with a trimmer in parallel for the rest. Checked against the trim's ranges and the
// series' own table of values.
#include <QtTest>
#include <cmath>
#include <string>

#include "analysis/parts_to_buy.h"
#include "design_grid.h"
#include "designed.h"
#include "texts/build_text.h"

using namespace tarvex;

Q_DECLARE_METATYPE(tarvex::PartSeries)

namespace {

// The series' values in the decades around a value, from its table: digits · 10^e, read from
// their decimal text as the parts are.
std::vector<double> SeriesValuesAround(double value, PartSeries series) {
  std::vector<double> values;
  const int decade = static_cast<int>(std::floor(std::log10(value)));
  for (int e = decade - 4; e <= decade + 1; ++e) {
    for (const int d : SeriesInfo(series).digits) {
      values.push_back(std::stod(std::to_string(d) + "e" + std::to_string(e)));
    }
  }
  return values;
}

}  // namespace

class TestPartsToBuy : public QObject {
  Q_OBJECT

 private slots:
  // The worked example, and the same design from other series: E48's 2.26 nF is the largest
  // value below C3's 2.328 nF (2.37 nF is above it), and E12's 1.8 nF below 2.135 nF.
  void typicalLine_data() {
    QTest::addColumn<PartSeries>("series");
    QTest::addColumn<QString>("line");
    QTest::newRow("E24") << PartSeries::E24
                         << QString::fromUtf8(
                                "To buy: C1 3.9 nF (E24); L2 adjustable 13.15 µH to 13.74 µH; C3 "
                                "2.2 nF (E24) with a trimmer of 109.0 pF to 268.2 pF in parallel");
    QTest::newRow("E48") << PartSeries::E48
                         << QString::fromUtf8(
                                "To buy: C1 3.83 nF (E48); L2 adjustable 13.44 µH to 13.67 µH; C3 "
                                "2.26 nF (E48) with a trimmer of 68.47 pF to 130.6 pF in parallel");
  }
  void typicalLine() {
    QFETCH(PartSeries, series);
    QFETCH(QString, line);
    const auto design = Designed(1, 50, 200, 1000, 3);
    QVERIFY(design);
    QCOMPARE(QString::fromStdString(ToBuyLine(
                 *design, PartsToBuy(*design, TrimToMatch(*design, series), series), series)),
             line);
  }

  // Over the grid of designs in every series: one entry per element in the network's order, the
  // fixed part the pair's, a coil's range the trimmed range, and a capacitor a value of the
  // series' table, the largest below the range, that with the trimmer spans the range exactly.
  void againstTrimRangesAndSeriesTable() {
    int capacitors = 0, coils = 0;
    for (int network = 1; network <= 12; ++network) {
      for (const GridDesign& g : DesignGrid()) {
        const auto design = Designed(network, g.rs, g.rl, g.f0kHz, g.q);
        if (!design) continue;
        for (const PartSeries series : kPartSeries) {
          const Trim trim = TrimToMatch(*design, series);
          const std::vector<PartToBuy> parts = PartsToBuy(*design, trim, series);
          QCOMPARE(parts.empty(), !trim.least);
          if (!trim.least) continue;
          const TrimPair& pair = trim.pairs[*trim.least];
          QCOMPARE(parts.size(), std::size_t{3});
          QCOMPARE(parts[pair.fixed].purchase, Purchase::Fixed);
          QCOMPARE(parts[pair.fixed].part, pair.fixedPart);
          for (std::size_t k = 0; k < 2; ++k) {
            const PartToBuy& buy = parts[pair.trimmed[k]];
            QCOMPARE(buy.element, pair.trimmed[k]);
            const TrimRange& range = pair.ranges[k];
            if (design->elements[buy.element].element.kind == ElementKind::Inductor) {
              ++coils;
              QCOMPARE(buy.purchase, Purchase::AdjustableCoil);
              QCOMPARE(buy.adjust.least, range.least);
              QCOMPARE(buy.adjust.greatest, range.greatest);
              continue;
            }
            ++capacitors;
            QCOMPARE(buy.purchase, Purchase::CapacitorAndTrimmer);
            const std::vector<double> values = SeriesValuesAround(range.least, series);
            double below = 0;
            for (const double v : values) {
              if (v < range.least) below = std::max(below, v);
            }
            QCOMPARE(buy.part, below);
            QVERIFY(buy.adjust.least > 0 && buy.adjust.least <= buy.adjust.greatest);
            QVERIFY(std::fabs(buy.part + buy.adjust.least - range.least) <= 1e-12 * range.least);
            QVERIFY(std::fabs(buy.part + buy.adjust.greatest - range.greatest) <=
                    1e-12 * range.greatest);
          }
        }
      }
    }
    QVERIFY(capacitors > 100 && coils > 100);
  }

  // No line where nothing is trimmed: the two-element networks, whose two parts the match sets.
  void noLineWithoutATrim_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("q");
    QTest::newRow("network 13") << 13 << 3.0;
    QTest::newRow("network 14") << 14 << 3.0;
  }
  void noLineWithoutATrim() {
    QFETCH(int, network);
    QFETCH(double, q);
    const auto design = Designed(network, 50, 200, 1000, q);
    QVERIFY(design);
    const Trim trim = TrimToMatch(*design, PartSeries::E24);
    QVERIFY(!trim.least);
    QCOMPARE(ToBuyLine(*design, PartsToBuy(*design, trim, PartSeries::E24), PartSeries::E24),
             std::string());
  }
};

QTEST_APPLESS_MAIN(TestPartsToBuy)
#include "test_parts_to_buy.moc"
