// What to order for the pair that needs the least trim: the fixed part at its series value, a
// trimmed coil adjustable over its range, a trimmed capacitor as the series' largest value that
// fits below its range at the top of its tolerance, with a trimmer in parallel that reaches the
// whole range at either end of the capacitor's tolerance. Checked against the trim's ranges, the
// series' own table of values, and the match itself through chain matrices.
#include <QtTest>
#include <cmath>
#include <map>
#include <string>

#include "analysis/parts_to_buy.h"
#include "analysis/sections.h"
#include "chain_matrix.h"
#include "design_grid.h"
#include "designed.h"
#include "texts/build_text.h"

using namespace tarvex;

Q_DECLARE_METATYPE(tarvex::PartSeries)

namespace {

// The series' values in the decades around a value, from its table: digits · 10^e, read from
// their decimal text as the parts are.
// Each decade's values are read once and kept: the grid asks for the same few thousands of
// times.
std::vector<double> SeriesValuesAround(double value, PartSeries series) {
  static std::map<std::pair<PartSeries, int>, std::vector<double>> decades;
  std::vector<double> values;
  const int decade = static_cast<int>(std::floor(std::log10(value)));
  for (int e = decade - 4; e <= decade + 1; ++e) {
    std::vector<double>& read = decades[{series, e}];
    if (read.empty()) {
      for (const int d : SeriesInfo(series).digits) {
        read.push_back(std::stod(std::to_string(d) + "e" + std::to_string(e)));
      }
    }
    values.insert(values.end(), read.begin(), read.end());
  }
  return values;
}

}  // namespace

class TestPartsToBuy : public QObject {
  Q_OBJECT

 private slots:
  // The worked examples, and the first from other series. Network 1: C3 must span 2.309 nF to
  // 2.468 nF; 2.2 nF at +5 % is 2.31 nF, above the low end, so 2 nF (2.1 nF at most) with a
  // trimmer from 2.309 - 2.1 to 2.468 - 1.9 nF. E48: 2.26 nF · 1.02 = 2.305 nF fits below
  // 2.328 nF. Network 9: C3 spans 1.150 nF (C1 560 pF at -5 %) to 1.150 nF; 1.1 nF could be
  // 1.155 nF, so 1 nF with a trimmer of 1.150 - 1.05 to 1.150 - 0.95 nF.
  void typicalLine_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<double>("f0kHz");
    QTest::addColumn<double>("q");
    QTest::addColumn<PartSeries>("series");
    QTest::addColumn<int>("sections");
    QTest::addColumn<QString>("line");
    QTest::newRow("network 1, E24")
        << 1 << 50.0 << 200.0 << 1000.0 << 3.0 << PartSeries::E24 << 1
        << QString::fromUtf8(
               "To buy: C1 3.9 nF (E24); L2 adjustable 13.15 µH to 13.74 µH; C3 2 nF (E24) with a "
               "trimmer of 209.0 pF to 568.2 pF in parallel");
    QTest::newRow("network 1, E48")
        << 1 << 50.0 << 200.0 << 1000.0 << 3.0 << PartSeries::E48 << 1
        << QString::fromUtf8(
               "To buy: C1 3.83 nF (E48); L2 adjustable 13.44 µH to 13.67 µH; C3 2.26 nF (E48) "
               "with a trimmer of 23.27 pF to 175.8 pF in parallel");
    QTest::newRow("network 9, E24")
        << 9 << 2.0 << 50.0 << 13560.0 << 10.0 << PartSeries::E24 << 1
        << QString::fromUtf8(
               "To buy: C1 560 pF (E24); L2 adjustable 349.3 nH to 373.9 nH; C3 1 nF (E24) with a "
               "trimmer of 100.0 pF to 200.0 pF in parallel");
    // Two sections of network 1: the least trim is a pair of coils, L2 and L4.
    QTest::newRow("network 1 in two sections, E24")
        << 1 << 50.0 << 200.0 << 1000.0 << 3.0 << PartSeries::E24 << 2
        << QString::fromUtf8(
               "To buy: C1 6.2 nF (E24); L2 adjustable 7.302 µH to 8.411 µH; C3 8.2 nF (E24); L4 "
               "adjustable 14.44 µH to 16.60 µH; C5 2.4 nF (E24)");
    // Three sections of network 9: C1 spans 2.739 nF to 4.458 nF; 2.7 nF could be 2.835 nF, so
    // 2.4 nF (2.52 nF at most) with a trimmer of 2.739 - 2.52 to 4.458 - 2.28 nF.
    QTest::newRow("network 9 in three sections, E24: nine parts, two trimmers")
        << 9 << 10.0 << 200.0 << 1000.0 << 5.0 << PartSeries::E24 << 3
        << QString::fromUtf8(
               "To buy: C1 2.4 nF (E24) with a trimmer of 218.6 pF to 2.178 nF in parallel; L2 "
               "10 µH (E24); C3 2.2 nF (E24) with a trimmer of 169.6 pF to 10.37 nF in parallel; "
               "C4 1.2 nF (E24); L5 27 µH (E24); C6 2.7 nF (E24); C7 430 pF (E24); L8 75 µH "
               "(E24); C9 1 nF (E24)");
  }
  void typicalLine() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, f0kHz);
    QFETCH(double, q);
    QFETCH(PartSeries, series);
    QFETCH(int, sections);
    QFETCH(QString, line);
    const auto one = Designed(network, rs, rl, f0kHz, q);
    QVERIFY(one);
    const auto design = InSections(*one, sections).design;
    QVERIFY(design);
    QCOMPARE(QString::fromStdString(ToBuyLine(
                 *design, PartsToBuy(*design, TrimToMatch(*design, series), series), series)),
             line);
  }

  // A range whose low end is exactly a part's upper tolerance end takes that part; a hair lower,
  // the value below it, across a decade too.
  void partAtTheToleranceEdge_data() {
    QTest::addColumn<PartSeries>("series");
    QTest::addColumn<double>("part");
    QTest::addColumn<double>("below");
    QTest::newRow("E12, 2.2 nF") << PartSeries::E12 << 2.2e-9 << 1.8e-9;
    QTest::newRow("E24, 2.2 nF") << PartSeries::E24 << 2.2e-9 << 2e-9;
    QTest::newRow("E24, 1 nF") << PartSeries::E24 << 1e-9 << 9.1e-10;
    QTest::newRow("E48, 2.26 nF") << PartSeries::E48 << 2.26e-9 << 2.15e-9;
    QTest::newRow("E96, 100 pF") << PartSeries::E96 << 1e-10 << 9.76e-11;
  }
  void partAtTheToleranceEdge() {
    QFETCH(PartSeries, series);
    QFETCH(double, part);
    QFETCH(double, below);
    const double edge = part * (1 + SeriesInfo(series).fraction);
    QCOMPARE(CapacitorBelowRange(edge, series), std::optional<double>(part));
    QCOMPARE(CapacitorBelowRange(std::nextafter(edge, 0.0), series), std::optional<double>(below));
    // Through what the line says: the trimmer then starts at nothing.
    const auto design = Designed(1, 50, 200, 1000, 3);
    QVERIFY(design);
    Trim trim = TrimToMatch(*design, series);
    QVERIFY(trim.least);
    TrimPair& pair = trim.pairs[*trim.least];
    QCOMPARE(pair.trimmed[1], std::size_t{2});
    pair.ranges[1] = {edge, 1.5 * edge};
    const std::vector<PartToBuy> parts = PartsToBuy(*design, trim, series);
    QCOMPARE(parts[2].part, part);
    QCOMPARE(parts[2].adjust.least, 0.0);
    QCOMPARE(parts[2].adjust.greatest, 1.5 * edge - part * (1 - SeriesInfo(series).fraction));
  }

  // Over the grid of designs in every series: one entry per element in the network's order, the
  // fixed part the pair's, a coil's range the trimmed range, and a capacitor the largest value of
  // the series' table whose upper tolerance end fits below the range. With that capacitor at
  // either end of its tolerance, and the fixed part at each of the values the trim solved for,
  // the trimmer within its span sets the capacitor to the value that matches: the built network
  // then matches at F0 through chain matrices.
  void againstTrimRangesAndSeriesTable() {
    int capacitors = 0, coils = 0;
    for (int network = 1; network <= 12; ++network) {
      for (const GridDesign& g : DesignGrid()) {
        const auto design = Designed(network, g.rs, g.rl, g.f0kHz, g.q);
        if (!design) continue;
        for (const PartSeries series : kPartSeries) {
          const double tolerance = SeriesInfo(series).fraction;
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
            double fits = 0;
            for (const double v : SeriesValuesAround(range.least, series)) {
              if (v * (1 + tolerance) <= range.least) fits = std::max(fits, v);
            }
            QCOMPARE(buy.part, fits);
            QVERIFY(buy.adjust.least >= 0 && buy.adjust.least < buy.adjust.greatest);
            for (const double end : {1 - tolerance, 1 + tolerance}) {
              for (const TrimSolution& s : pair.solutions) {
                const double trimmer = s.trimmed[k] - buy.part * end;
                const double slack = 1e-12 * s.trimmed[k];
                // The messages are worded only for a failure: thousands of passes would spend
                // most of the test's time formatting them.
                if (!(trimmer >= buy.adjust.least - slack &&
                      trimmer <= buy.adjust.greatest + slack)) {
                  QFAIL(
                      qPrintable(QString("network %1, %2: %3 F against %4 F to %5 F")
                                     .arg(network)
                                     .arg(QString::fromStdString(ToBuyLine(*design, parts, series)))
                                     .arg(trimmer)
                                     .arg(buy.adjust.least)
                                     .arg(buy.adjust.greatest)));
                }
                Ladder built = HeldLadder(*design);
                built.elements[pair.fixed].second = s.fixed;
                built.elements[pair.trimmed[1 - k]].second = s.trimmed[1 - k];
                built.elements[pair.trimmed[k]].second = buy.part * end + trimmer;
                const double returnLoss = ChainReturnLossDb(built, design->f0);
                if (!(returnLoss > 60)) {
                  QFAIL(qPrintable(QString("network %1: %2 dB").arg(network).arg(returnLoss)));
                }
              }
            }
          }
        }
      }
    }
    QVERIFY(capacitors > 100 && coils > 100);
  }

  // Ladders of two and three sections of every network: every part but the least trim's pair
  // bought as the series' nearest value, the pair as on three parts. With the fixed parts at each
  // corner of their tolerance box, the other trimmed part at its solution and the capacitor at
  // either end of its tolerance, the trimmer within its span gives the solution's value, and the
  // network built so matches at F0 through chain matrices.
  void sectionedLadders() {
    int capacitors = 0, coils = 0, none = 0;
    for (int network = 1; network <= kNetworkCount; ++network) {
      for (const double rs : {10.0, 50.0}) {
        const auto one = Designed(network, rs, 200, 1000, 5);
        if (!one) continue;
        for (const int sections : {2, 3}) {
          const auto design = InSections(*one, sections).design;
          QVERIFY(design);
          for (const PartSeries series : {PartSeries::E12, PartSeries::E24}) {
            const double tolerance = SeriesInfo(series).fraction;
            const Trim trim = TrimToMatch(*design, series);
            const std::vector<PartToBuy> parts = PartsToBuy(*design, trim, series);
            QCOMPARE(parts.empty(), trim.ladder.byReach.empty());
            if (parts.empty()) {
              ++none;
              continue;
            }
            const LadderTrimPair& pair = trim.ladder.pairs[trim.ladder.byReach.front()];
            QCOMPARE(parts.size(), design->elements.size());
            std::vector<std::size_t> fixed;
            for (std::size_t k = 0; k < parts.size(); ++k) {
              QCOMPARE(parts[k].element, k);
              if (k == pair.trimmed[0] || k == pair.trimmed[1]) continue;
              fixed.push_back(k);
              QCOMPARE(parts[k].purchase, Purchase::Fixed);
              QCOMPARE(parts[k].part, NearestPart(design->elements[k].held, series));
            }
            for (std::size_t k = 0; k < 2; ++k) {
              const PartToBuy& buy = parts[pair.trimmed[k]];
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
              double fits = 0;
              for (const double v : SeriesValuesAround(range.least, series)) {
                if (v * (1 + tolerance) <= range.least) fits = std::max(fits, v);
              }
              QCOMPARE(buy.part, fits);
              for (std::size_t s = 0; s < pair.solutions.size(); ++s) {
                Ladder built = PartsLadder(*design, series);
                for (std::size_t f = 0; f < fixed.size() && s > 0; ++f) {
                  built.elements[fixed[f]].second *=
                      ((s - 1) >> f) & 1 ? 1 + tolerance : 1 - tolerance;
                }
                built.elements[pair.trimmed[1 - k]].second = pair.solutions[s][1 - k];
                for (const double end : {1 - tolerance, 1 + tolerance}) {
                  const double trimmer = pair.solutions[s][k] - buy.part * end;
                  const double slack = 1e-12 * pair.solutions[s][k];
                  QVERIFY(trimmer >= buy.adjust.least - slack &&
                          trimmer <= buy.adjust.greatest + slack);
                  built.elements[pair.trimmed[k]].second = buy.part * end + trimmer;
                  if (!(ChainReturnLossDb(built, design->f0) > 60)) {
                    QFAIL(ToBuyLine(*design, parts, series).c_str());
                  }
                }
              }
            }
          }
        }
      }
    }
    QVERIFY(capacitors > 20 && coils > 20 && none > 0);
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
