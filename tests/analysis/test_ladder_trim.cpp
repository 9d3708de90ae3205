// Trimming any two parts of a ladder of any length: on three parts the same ranges as the
// closed forms of the three-part trim; on the nine parts of three sections, every solution a
// perfect match at F0 by chain matrices, at every corner of the fixed parts' tolerance box.
#include <QtTest>
#include <cmath>
#include <complex>

#include "analysis/ladder_trim.h"
#include "analysis/sections.h"
#include "analysis/trim.h"
#include "chain_matrix.h"
#include "design_grid.h"
#include "designed.h"

using namespace tarvex;

namespace {

bool Near(double a, double b, double share) { return std::fabs(a - b) <= share * std::fabs(b); }

// |Γ| at F0 of the design with these values, by chain matrices.
double Reflection(const Design& design, const std::vector<double>& values) {
  Ladder ladder{design.rs, design.rl, {}};
  for (std::size_t k = 0; k < values.size(); ++k) {
    ladder.elements.emplace_back(design.elements[k].element, values[k]);
  }
  const Chain m = ChainOf(ladder, design.f0);
  const std::complex<double> zin = (m.a * design.rl + m.b) / (m.c * design.rl + m.d);
  return std::abs((zin - design.rs) / (zin + design.rs));
}

}  // namespace

class TestLadderTrim : public QObject {
  Q_OBJECT

 private slots:
  // Across the grid of designs, each pair's ranges agree with the three-part trim's, whose
  // solutions are closed forms: the pair that trims parts i and j is the one that fixes the
  // third.
  void threePartsAgreeWithTheClosedForms() {
    int compared = 0;
    for (int network = 1; network <= 12; ++network) {
      for (const GridDesign& g : DesignGrid()) {
        const std::optional<Design> design = Designed(network, g.rs, g.rl, g.f0kHz, g.q);
        if (!design) continue;
        const Trim closed = TrimToMatch(*design, PartSeries::E24);
        const LadderTrim any = TrimAnyPair(*design, PartSeries::E24);
        QCOMPARE(any.pairs.size(), 3u);
        for (const LadderTrimPair& pair : any.pairs) {
          const std::size_t fixed = 3 - pair.trimmed[0] - pair.trimmed[1];
          const TrimPair& other = closed.pairs[fixed];
          const QString where = QString("network %1, RS %2, RL %3, F0 %4 kHz, Q %5, fixed %6")
                                    .arg(network)
                                    .arg(g.rs)
                                    .arg(g.rl)
                                    .arg(g.f0kHz)
                                    .arg(g.q)
                                    .arg(fixed);
          QVERIFY2(
              pair.Matches() == other.Matches(),
              qPrintable(where +
                         QString(" any %1 closed %2").arg(pair.Matches()).arg(other.Matches())));
          if (!pair.Matches()) continue;
          for (std::size_t k = 0; k < 2; ++k) {
            QVERIFY2(Near(pair.ranges[k].least, other.ranges[k].least, 1e-7) &&
                         Near(pair.ranges[k].greatest, other.ranges[k].greatest, 1e-7),
                     qPrintable(where));
          }
          ++compared;
        }
      }
    }
    QVERIFY(compared > 500);
  }

  // Three sections of network 9 (series C1, series L2, shunt C3), where no parts merge: nine
  // parts, 36 pairs, each with 128 corners of the seven fixed parts. Every solution matches at
  // F0 with the fixed parts at the values it was solved for.
  void ninePartsMatchAtEveryCorner() {
    const Sectioned three = InSections(*Designed(9, 10, 200, 1000, 5), 3);
    QVERIFY(three.design);
    const Design& design = *three.design;
    QCOMPARE(design.elements.size(), 9u);
    const LadderTrim trim = TrimAnyPair(design, PartSeries::E24);
    QCOMPARE(trim.pairs.size(), 36u);
    // Within a section two parts can make up for the seven others; across sections they cannot.
    QCOMPARE(trim.byReach.size(), 6u);
    for (const LadderTrimPair& pair : trim.pairs) {
      if (!pair.Matches()) continue;
      std::vector<std::size_t> fixed;
      for (std::size_t k = 0; k < design.elements.size(); ++k) {
        if (k != pair.trimmed[0] && k != pair.trimmed[1]) fixed.push_back(k);
      }
      QCOMPARE(pair.solutions.size(), (std::size_t{1} << fixed.size()) + 1);
      for (std::size_t s = 0; s < pair.solutions.size(); ++s) {
        std::vector<double> values;
        for (const DesignedElement& e : design.elements) {
          values.push_back(NearestPart(e.held, PartSeries::E24));
        }
        if (s > 0) {
          for (std::size_t f = 0; f < fixed.size(); ++f) {
            values[fixed[f]] *= ((s - 1) >> f) & 1 ? 1.05 : 0.95;
          }
        }
        values[pair.trimmed[0]] = pair.solutions[s][0];
        values[pair.trimmed[1]] = pair.solutions[s][1];
        QVERIFY2(Reflection(design, values) < 1e-9, qPrintable(QString("pair %1-%2, solution %3")
                                                                   .arg(pair.trimmed[0])
                                                                   .arg(pair.trimmed[1])
                                                                   .arg(s)));
      }
      // The ranges hold every solution.
      for (std::size_t k = 0; k < 2; ++k) {
        for (const auto& s : pair.solutions) {
          QVERIFY(s[k] >= pair.ranges[k].least && s[k] <= pair.ranges[k].greatest);
        }
      }
    }
    // Least reach first.
    for (std::size_t k = 1; k < trim.byReach.size(); ++k) {
      QVERIFY(trim.pairs[trim.byReach[k - 1]].Reach() <= trim.pairs[trim.byReach[k]].Reach());
    }
  }

  // Two series or two shunt neighbours are one reactance: no solution. Network 9 in two
  // sections puts shunt C3 and series C4 side by side, but series C1 and series L2 of the first
  // section are such neighbours.
  void oneReactanceHasNoSolution() {
    const Sectioned two = InSections(*Designed(9, 10, 200, 1000, 5), 2);
    QVERIFY(two.design);
    const LadderTrim trim = TrimAnyPair(*two.design, PartSeries::E24);
    int neighbours = 0;
    for (const LadderTrimPair& pair : trim.pairs) {
      const bool same = pair.trimmed[1] == pair.trimmed[0] + 1 &&
                        two.design->elements[pair.trimmed[0]].element.place ==
                            two.design->elements[pair.trimmed[1]].element.place;
      QCOMPARE(pair.oneReactance, same);
      if (same) {
        QVERIFY(!pair.Matches());
        ++neighbours;
      }
    }
    QCOMPARE(neighbours, 2);
  }
};

QTEST_GUILESS_MAIN(TestLadderTrim)
#include "test_ladder_trim.moc"
