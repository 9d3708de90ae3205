// Which two parts to trim, and over what range, so that the network built from standard parts
// can be tuned to a perfect match. The solutions are checked by circuit theory (chain matrices)
// and against a solver of another kind: Newton's method on the chain matrices, walked from the
// design itself to each value of the fixed part.
#include <QtTest>
#include <array>
#include <cmath>
#include <optional>

#include "analysis/sections.h"
#include "analysis/trim.h"
#include "calc/num_text.h"
#include "chain_matrix.h"
#include "design_grid.h"
#include "designed.h"
#include "texts/build_text.h"
#include "texts/trim_text.h"

using namespace tarvex;

Q_DECLARE_METATYPE(tarvex::PartSeries)

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QStringList Q(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& line : lines) list << Q(line);
  return list;
}

// A design "Get LC" makes, in that many sections.
Design InSectionsOf(int network, double rs, double q, int sections) {
  const auto design = Designed(network, rs, 200, 1000, q, sections);
  if (!design) qFatal("network %d has no %d sections", network, sections);
  return *design;
}

QString Named(const Design& d) {
  return QString("network %1, RS %2, RL %3, F0 %4 Hz, Q %5")
      .arg(d.network)
      .arg(d.rs)
      .arg(d.rl)
      .arg(d.f0)
      .arg(Q(d.q));
}

// Networks 1 to 12 over the grid of designs, and RS equal to RL in the networks that take it,
// from a Q below 1 to a high one.
std::vector<Design> ThreeElementDesigns() {
  std::vector<Design> designs;
  for (int network = 1; network <= 12; ++network) {
    for (const GridDesign& g : DesignGrid()) {
      if (const auto design = Designed(network, g.rs, g.rl, g.f0kHz, g.q)) {
        designs.push_back(*design);
      }
    }
  }
  for (const int network : {1, 2, 5, 6}) {
    for (const double q : {0.3, 2.0, 20.0}) {
      if (const auto design = Designed(network, 50, 50, 455, q)) designs.push_back(*design);
    }
  }
  return designs;
}

Ladder With(const Design& design, const TrimPair& pair, const TrimSolution& s) {
  Ladder ladder = HeldLadder(design);
  ladder.elements[pair.fixed].second = s.fixed;
  ladder.elements[pair.trimmed[0]].second = s.trimmed[0];
  ladder.elements[pair.trimmed[1]].second = s.trimmed[1];
  return ladder;
}

std::complex<double> ChainInput(const Ladder& ladder, double hz) {
  const Chain m = ChainOf(ladder, hz);
  return (m.a * ladder.rl + m.b) / (m.c * ladder.rl + m.d);
}

// The other solver: the two trimmed values, in logarithms so that they stay positive, by
// Newton's method on Zin / RS - 1 from the chain matrices, walked from the design's own value of
// the fixed part to the one asked for, so that it follows the design's branch. The step shrinks
// where Newton fails to converge; nothing where it cannot get on at all: the branch folds back
// or leaves the positive values on the way.
std::optional<std::array<double, 2>> WalkedSolution(const Design& design, const TrimPair& pair,
                                                    double fixedValue) {
  Ladder ladder = HeldLadder(design);
  const auto residual = [&](const std::array<double, 2>& at) {
    ladder.elements[pair.trimmed[0]].second = std::exp(at[0]);
    ladder.elements[pair.trimmed[1]].second = std::exp(at[1]);
    return ChainInput(ladder, design.f0) / design.rs - 1.0;
  };
  const auto newton = [&](std::array<double, 2> u) -> std::optional<std::array<double, 2>> {
    for (int iteration = 0; iteration < 30; ++iteration) {
      const std::complex<double> r = residual(u);
      if (std::abs(r) < 1e-12) return u;
      constexpr double h = 1e-7;
      const std::complex<double> d0 = (residual({u[0] + h, u[1]}) - r) / h;
      const std::complex<double> d1 = (residual({u[0], u[1] + h}) - r) / h;
      const double det = d0.real() * d1.imag() - d1.real() * d0.imag();
      if (!std::isfinite(det) || det == 0) return std::nullopt;
      u[0] += (-r.real() * d1.imag() + r.imag() * d1.real()) / det;
      u[1] += (-d0.real() * r.imag() + d0.imag() * r.real()) / det;
      if (!(std::fabs(u[0]) < 700 && std::fabs(u[1]) < 700)) return std::nullopt;
    }
    return std::nullopt;
  };
  std::array<double, 2> u{std::log(ladder.elements[pair.trimmed[0]].second),
                          std::log(ladder.elements[pair.trimmed[1]].second)};
  const double from = std::log(ladder.elements[pair.fixed].second);
  const double to = std::log(fixedValue);
  // First the exact match nearest the design's values, with the fixed part as designed.
  const auto start = newton(u);
  if (!start) return std::nullopt;
  u = *start;
  double done = 0;  // the share of the way walked
  double step = 0.25;
  while (done < 1) {
    const double next = std::min(1.0, done + step);
    ladder.elements[pair.fixed].second = std::exp(from + (to - from) * next);
    if (const auto found = newton(u)) {
      u = *found;
      done = next;
      step = std::min(2 * step, 0.25);
    } else if ((step /= 2) < 1e-4) {
      return std::nullopt;
    }
  }
  return std::array<double, 2>{std::exp(u[0]), std::exp(u[1])};
}

}  // namespace

class TestTrim : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    std::setlocale(LC_ALL, "");
    designs_ = ThreeElementDesigns();
  }

  // The worked example, word for word.
  void typicalDesignLines() {
    const auto design = Designed(1, 50, 200, 1000, 3);
    QVERIFY(design);
    const Trim trim = TrimToMatch(*design, PartSeries::E24);
    QCOMPARE(Q(TrimLines(*design, trim, PartSeries::E24)),
             QStringList({QString::fromUtf8("Trim to match at F0, the fixed part from E24 (±5 %):"),
                          QString::fromUtf8("L2 and C3, with C1 3.9 nF: L2 13.15 µH to 13.74 µH, "
                                            "C3 2.309 nF to 2.468 nF"),
                          QString::fromUtf8("C1 and C3, with L2 13 µH: C1 3.764 nF to 4.638 nF, "
                                            "C3 2.333 nF to 2.698 nF"),
                          QString::fromUtf8("C1 and L2, with C3 2.4 nF: C1 3.632 nF to 4.219 nF, "
                                            "L2 12.97 µH to 13.85 µH"),
                          QString::fromUtf8("Least trim: L2 and C3 (reach 5.68 %)")}));
    QCOMPARE(Q(TrimCardLine(*design, trim)),
             QString::fromUtf8("Trim L2 and C3, with C1 3.9 nF: L2 13.15 µH to 13.74 µH, "
                               "C3 2.309 nF to 2.468 nF"));
  }

  // A ladder of several sections, word for word: the three pairs of least reach, each with every
  // other part fixed, then the least trim; the card names the same pairs. Where fewer than three
  // match, the description goes on with the first pairs that cannot and says why, while the card
  // keeps to those worth building; where none matches, the card says only that. One section's
  // card line stays the one line it was.
  void sectionedLines_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("q");
    QTest::addColumn<int>("sections");
    QTest::addColumn<PartSeries>("series");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("card");
    const auto u = [](const char* text) { return QString::fromUtf8(text); };
    QTest::newRow("network 1 in two sections: five parts, ten pairs")
        << 1 << 50.0 << 3.0 << 2 << PartSeries::E24
        << QStringList{u("Trim to match at F0, the fixed parts from E24 (±5 %); the 3 of 10 "
                         "pairs of least reach:"),
                       u("L2 and L4, the others fixed: L2 7.302 µH to 8.411 µH, L4 14.44 µH to "
                         "16.60 µH"),
                       u("C3 and L4, the others fixed: C3 7.009 nF to 8.545 nF, L4 14.51 µH to "
                         "17.70 µH"),
                       u("C3 and C5, the others fixed: C3 7.211 nF to 8.319 nF, C5 2.042 nF to "
                         "2.762 nF"),
                       u("Least trim: L2 and L4 (reach 10.95 %)")}
        << QStringList{u("Trim L2 and L4, the others fixed: L2 7.302 µH to 8.411 µH, L4 14.44 "
                         "µH to 16.60 µH"),
                       u("Trim C3 and L4, the others fixed: C3 7.009 nF to 8.545 nF, L4 14.51 "
                         "µH to 17.70 µH"),
                       u("Trim C3 and C5, the others fixed: C3 7.211 nF to 8.319 nF, C5 2.042 "
                         "nF to 2.762 nF"),
                       u("Least trim: L2 and L4 (reach 10.95 %)")};
    QTest::newRow("network 9 in three sections, E12: two of 36 pairs match")
        << 9 << 10.0 << 5.0 << 3 << PartSeries::E12
        << QStringList{u("Trim to match at F0, the fixed parts from E12 (±10 %); the 3 of 36 "
                         "pairs of least reach:"),
                       u("L5 and C6, the others fixed: L5 23.46 µH to 41.39 µH, C6 509.3 pF to "
                         "5.614 nF"),
                       u("C4 and C6, the others fixed: C4 996.1 pF to 3.980 nF, C6 509.3 pF to "
                         "5.614 nF"),
                       u("C1 and L2, the others fixed: no exact match"),
                       u("C1 and L2 are series neighbours and act as one reactance: trimming "
                         "both cannot match"),
                       u("Least trim: L5 and C6 (reach 107.94 %)")}
        << QStringList{u("Trim L5 and C6, the others fixed: L5 23.46 µH to 41.39 µH, C6 509.3 "
                         "pF to 5.614 nF"),
                       u("Trim C4 and C6, the others fixed: C4 996.1 pF to 3.980 nF, C6 509.3 "
                         "pF to 5.614 nF"),
                       u("Least trim: L5 and C6 (reach 107.94 %)")};
    QTest::newRow("network 9 in three sections, RS 50, Q 10: none matches")
        << 9 << 50.0 << 10.0 << 3 << PartSeries::E24
        << QStringList{u("Trim to match at F0, the fixed parts from E24 (±5 %); the 3 of 36 "
                         "pairs of least reach:"),
                       u("C1 and L2, the others fixed: no exact match"),
                       u("C1 and L2 are series neighbours and act as one reactance: trimming "
                         "both cannot match"),
                       u("C1 and C3, the others fixed: no exact match"),
                       u("C1 and C4, the others fixed: no exact match"),
                       u("Least trim: none matches at every corner")}
        << QStringList{u("Least trim: none matches at every corner")};
  }
  void sectionedLines() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, q);
    QFETCH(int, sections);
    QFETCH(PartSeries, series);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, card);
    const Design design = InSectionsOf(network, rs, q, sections);
    const Trim trim = TrimToMatch(design, series);
    QVERIFY(trim.pairs.empty() && !trim.least);
    QCOMPARE(Q(TrimLines(design, trim, series)), lines);
    QCOMPARE(Q(TrimCardLines(design, trim)), card);
    QCOMPARE(Q(TrimCardLine(design, trim)), card.size() > 1 ? card.front() : card.back());
    // One section: the card's one line, as before.
    const auto one = Designed(network, rs, 200, 1000, q);
    QVERIFY(one);
    const Trim oneTrim = TrimToMatch(*one, series);
    QCOMPARE(Q(TrimCardLines(*one, oneTrim)), QStringList{Q(TrimCardLine(*one, oneTrim))});
  }

  // On sectioned ladders of networks 1, 5, 9, 11 and 13, of five to nine parts, the pairs listed
  // are the three that reach least, least first, by the reach of every pair worked here from its
  // ranges and parts; their lines hold their ranges in the card's words.
  void sectionedPairsOfLeastReach() {
    int listed = 0;
    for (const int network : {1, 5, 9, 11, 13}) {
      for (const int sections : {2, 3}) {
        const Design design = InSectionsOf(network, 10, network == 13 ? 0 : 5, sections);
        QVERIFY(design.elements.size() >= 4);
        const Trim trim = TrimToMatch(design, PartSeries::E24);
        const std::size_t count = design.elements.size();
        QCOMPARE(trim.ladder.pairs.size(), count * (count - 1) / 2);
        std::vector<std::pair<double, std::size_t>> reaches;
        for (std::size_t i = 0; i < trim.ladder.pairs.size(); ++i) {
          const LadderTrimPair& pair = trim.ladder.pairs[i];
          if (!pair.Matches()) continue;
          double reach = 0;
          for (std::size_t k = 0; k < 2; ++k) {
            for (const double end : {pair.ranges[k].least, pair.ranges[k].greatest}) {
              reach = std::max(reach, std::fabs(end / pair.trimmedParts[k] - 1));
            }
          }
          reaches.emplace_back(reach, i);
        }
        std::stable_sort(reaches.begin(), reaches.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        const QStringList card = Q(TrimCardLines(design, trim));
        QCOMPARE(card.size(), static_cast<qsizetype>(std::min<std::size_t>(reaches.size(), 3) + 1));
        for (std::size_t k = 0; k + 1 < static_cast<std::size_t>(card.size()); ++k) {
          const LadderTrimPair& pair = trim.ladder.pairs[reaches[k].second];
          const std::string a(design.elements[pair.trimmed[0]].element.name);
          const std::string b(design.elements[pair.trimmed[1]].element.name);
          QVERIFY2(card[static_cast<qsizetype>(k)].startsWith(
                       Q("Trim " + a + " and " + b + ", the others fixed: " + a)),
                   qPrintable(card.join('\n')));
          ++listed;
        }
        if (!reaches.empty()) {
          QVERIFY(card.last().startsWith(Q(
              "Least trim: " +
              std::string(
                  design.elements[trim.ladder.pairs[reaches[0].second].trimmed[0]].element.name))));
        }
      }
    }
    QVERIFY(listed > 20);
  }

  // The least trim is the pair whose parts reach least far from the standard values they are
  // bought as. Each pair's reach, worked by hand from its line's ranges and the parts line's
  // values: network 1 at Q 3 from the line above, L2 and C3 max(0.74/13, 0.091/2.4). At Q 20 the
  // pairs' widths (all near ±5 %) would choose L2 and C3; their reach chooses C1 and L2:
  // L2 and C3 max(0.221/2.4, 1.38/16) = 9.19 %, C1 and C3 max(3.10/33, 1.01/16) = 9.39 %,
  // C1 and L2 max(2.73/33, 0.146/2.4) = 8.26 %. Network 11's L1 range shrinks to the single value
  // 1.723 µH, 4.3 % off its 1.8 µH part; C2's 18.22 nF to 19.85 nF reaches 10.27 % from 18 nF,
  // L3's 392.3 nH to 441.5 nH 13.2 % from 390 nH.
  void leastTrimByReach_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<double>("f0kHz");
    QTest::addColumn<double>("q");
    QTest::addColumn<QStringList>("reaches");  // each pair's, percent; "-" for no match
    QTest::addColumn<QString>("least");
    QTest::newRow("network 1, Q 3: the pair with the narrowest ranges too")
        << 1 << 50.0 << 200.0 << 1000.0 << 3.0 << QStringList{"5.68", "18.94", "8.19"}
        << "Least trim: L2 and C3 (reach 5.68 %)";
    QTest::newRow("network 1, Q 20: another pair than the narrowest ranges")
        << 1 << 50.0 << 200.0 << 1000.0 << 20.0 << QStringList{"9.19", "9.39", "8.26"}
        << "Least trim: C1 and L2 (reach 8.26 %)";
    QTest::newRow("network 11: a range of one value off the series")
        << 11 << 12.5 << 50.0 << 2000.0 << 10.0 << QStringList{"-", "13.20", "10.27"}
        << "Least trim: L1 and C2 (reach 10.27 %)";
  }
  void leastTrimByReach() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, f0kHz);
    QFETCH(double, q);
    QFETCH(QStringList, reaches);
    QFETCH(QString, least);
    const auto design = Designed(network, rs, rl, f0kHz, q);
    QVERIFY(design);
    const Trim trim = TrimToMatch(*design, PartSeries::E24);
    QStringList found;
    for (const TrimPair& pair : trim.pairs) {
      found << (pair.Matches() ? Q(FormatPattern(100 * pair.Reach(), "#0.00")) : "-");
    }
    QCOMPARE(found, reaches);
    QCOMPARE(Q(TrimLines(*design, trim, PartSeries::E24)).last(), least);
  }

  // A part whose range is one value still has to be adjusted to it from the value it is bought
  // as: network 11's L1, exactly 1.723 µH against its 1.8 µH part, reaches 4.28 % with a partner
  // that needs no adjusting at all.
  void rangeOfOneValueCounts() {
    TrimPair pair;
    pair.solutions.resize(3);
    pair.trimmedParts = {1.8e-6, 18e-9};
    pair.ranges = {TrimRange{1.723e-6, 1.723e-6}, TrimRange{18e-9, 18e-9}};
    QCOMPARE(FormatPattern(100 * pair.Reach(), "#0.00"), std::string("4.28"));
  }

  // Two series or two shunt neighbours act as one reactance: their pair never matches, and a
  // line of its own says why. At Q 50 the E24 parts of network 9 are the issue's example.
  void neighboursActAsOne_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("q");
    QTest::addColumn<QString>("pairLine");  // a pattern
    QTest::addColumn<QString>("why");
    const QString micro = QString::fromUtf8("µ");
    QTest::newRow("network 9, Q 50") << 9 << 50.0 << "^C1 and L2, with C3 1\\.3 nF: no exact match$"
                                     << "C1 and L2 are series neighbours and act as one "
                                        "reactance: trimming both cannot match";
    QTest::newRow("network 10, Q 3")
        << 10 << 3.0 << "^L1 and C2, with L3 [0-9.]+ " + micro + "H: no exact match$"
        << "L1 and C2 are series neighbours and act as one "
           "reactance: trimming both cannot match";
    QTest::newRow("network 11, Q 3")
        << 11 << 3.0 << "^C2 and L3, with L1 [0-9.]+ " + micro + "H: no exact match$"
        << "C2 and L3 are shunt neighbours and act as one "
           "reactance: trimming both cannot match";
    QTest::newRow("network 12, Q 3")
        << 12 << 3.0 << "^L2 and C3, with C1 [0-9.]+ nF: no exact match$"
        << "L2 and C3 are shunt neighbours and act as one "
           "reactance: trimming both cannot match";
  }
  void neighboursActAsOne() {
    QFETCH(int, network);
    QFETCH(double, q);
    QFETCH(QString, pairLine);
    QFETCH(QString, why);
    const auto design = Designed(network, 50, 200, 1000, q);
    QVERIFY(design);
    const Trim trim = TrimToMatch(*design, PartSeries::E24);
    const QStringList lines = Q(TrimLines(*design, trim, PartSeries::E24));
    const qsizetype at = lines.indexOf(QRegularExpression(pairLine));
    QVERIFY2(at > 0, qPrintable(lines.join('\n')));
    QCOMPARE(lines.value(at + 1), why);
    QCOMPARE(lines.count(why), 1);
    for (const TrimPair& pair : trim.pairs) {
      const bool neighbours = pair.trimmed[1] == pair.trimmed[0] + 1 &&
                              NetworkArrangement(network).places[pair.trimmed[0]].place ==
                                  NetworkArrangement(network).places[pair.trimmed[1]].place;
      QCOMPARE(pair.oneReactance, neighbours);
      if (neighbours) QVERIFY(!pair.Matches());
    }
  }

  // With the fixed part at each of its three values and the trimmed parts at the values found,
  // the network presents RS at F0 (chain matrices, within 0.01 %); the fixed values are the
  // series' nearest part and its tolerance either side, and the ranges span the solutions.
  void matchByCircuitTheory() {
    int matched = 0;
    for (const Design& design : designs_) {
      for (const PartSeries series : kPartSeries) {
        const Trim trim = TrimToMatch(design, series);
        QCOMPARE(trim.pairs.size(), std::size_t{3});
        const double tolerance = SeriesInfo(series).fraction;
        for (const TrimPair& pair : trim.pairs) {
          const double part = NearestPart(design.elements[pair.fixed].held, series);
          QCOMPARE(pair.fixedPart, part);
          if (!pair.Matches()) continue;
          ++matched;
          QCOMPARE(pair.solutions.size(), std::size_t{3});
          const double fixedValues[] = {part * (1 - tolerance), part, part * (1 + tolerance)};
          for (std::size_t i = 0; i < 3; ++i) {
            const TrimSolution& s = pair.solutions[i];
            QCOMPARE(s.fixed, fixedValues[i]);
            const std::complex<double> zin = ChainInput(With(design, pair, s), design.f0);
            if (!(std::abs(zin / design.rs - 1.0) < 1e-4)) {
              QFAIL(qPrintable(Named(design) + QString(", fixed %1: Zin %2 %3j")
                                                   .arg(pair.fixed)
                                                   .arg(zin.real())
                                                   .arg(zin.imag())));
            }
            for (std::size_t k = 0; k < 2; ++k) {
              QVERIFY(pair.ranges[k].least <= s.trimmed[k] &&
                      s.trimmed[k] <= pair.ranges[k].greatest);
            }
          }
        }
        if (trim.least) {
          for (const TrimPair& pair : trim.pairs) {
            QVERIFY(!pair.Matches() || trim.pairs[*trim.least].Reach() <= pair.Reach());
          }
        }
      }
    }
    // Most pairs of most designs match; a test of none would pass by saying nothing.
    QVERIFY2(matched > static_cast<int>(designs_.size()) * 4 * 3 / 2,
             qPrintable(QString::number(matched)));
  }

  // The same solutions and the same pairs without a match, by Newton's method walked from the
  // design: the closed form follows the design's branch.
  void independentSolver() {
    int compared = 0, unmatched = 0;
    for (const Design& design : designs_) {
      // The frequency only scales the values: one of the grid's is enough, and keeps it quick.
      if (design.f0 != 455e3) continue;
      for (const PartSeries series : {PartSeries::E12, PartSeries::E24}) {
        const Trim trim = TrimToMatch(design, series);
        for (const TrimPair& pair : trim.pairs) {
          if (pair.oneReactance) continue;
          const double tolerance = SeriesInfo(series).fraction;
          bool walked = true;
          std::vector<std::array<double, 2>> solutions;
          for (const double factor : {1 - tolerance, 1.0, 1 + tolerance}) {
            const auto s = WalkedSolution(design, pair, pair.fixedPart * factor);
            if (!s) {
              walked = false;
              solutions.clear();
              break;
            }
            solutions.push_back(*s);
          }
          // Messages are made only on failure: the loop runs thousands of times.
          const auto row = [&] {
            return Named(design) +
                   QString(" %1, fixed %2").arg(SeriesInfo(series).name.data()).arg(pair.fixed);
          };
          if (walked != pair.Matches()) QFAIL(qPrintable(row()));
          for (std::size_t i = 0; i < solutions.size(); ++i) {
            for (std::size_t k = 0; k < 2; ++k) {
              if (!(std::fabs(solutions[i][k] / pair.solutions[i].trimmed[k] - 1) < 1e-6)) {
                QFAIL(qPrintable(row() + QString(": %1, Newton %2")
                                             .arg(pair.solutions[i].trimmed[k])
                                             .arg(solutions[i][k])));
              }
            }
          }
          ++compared;
          if (!walked) ++unmatched;
        }
      }
    }
    // Both outcomes occur: most pairs match, some at a low Q do not.
    QVERIFY2(unmatched > 0 && compared > 2 * unmatched,
             qPrintable(QString("%1 of %2 without a match").arg(unmatched).arg(compared)));
  }

  // Designs at the ends of what the value checks admit: every line is still words and numbers,
  // never "inf", "nan" or a negative value; the two-element networks have no trim lines.
  void extremeDesigns_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<double>("f0kHz");
    QTest::addColumn<double>("q");
    QTest::addColumn<int>("lines");  // for every series
    QTest::newRow("Q 1E+30") << 1 << 50.0 << 200.0 << 1000.0 << 1e30 << 5;
    QTest::newRow("RS 1E+30, RL 1E+30") << 1 << 1e30 << 1e30 << 1000.0 << 2.0 << 5;
    QTest::newRow("RS 1E-05, RL 1E+100") << 3 << 1e-5 << 1e100 << 1e-5 << 1e100 << 5;
    QTest::newRow("RS 1E-150, RL 1E+150") << 8 << 1e-150 << 1e150 << 1000.0 << 1e151 << 5;
    // With RS equal to RL, a Q much below 1E-03 loses digits in Q² + 1 - RL/RS: no values.
    QTest::newRow("all at 1E-05, Q 1E-03") << 1 << 1e-5 << 1e-5 << 1e-5 << 1e-3 << 5;
    QTest::newRow("all at 1E+100") << 2 << 1e100 << 1e100 << 1e97 << 1e100 << 5;
    QTest::newRow("network 9, Q just above the least") << 9 << 50.0 << 200.0 << 1000.0 << 1.74 << 6;
    QTest::newRow("network 11, F0 1E+100 kHz") << 11 << 1.0 << 4.0 << 1e100 << 3.0 << 6;
    QTest::newRow("network 13") << 13 << 50.0 << 200.0 << 1000.0 << 3.0 << 0;
    QTest::newRow("network 14, F0 1E-05 kHz") << 14 << 1.0 << 1e100 << 1e-5 << 3.0 << 0;
  }
  void extremeDesigns() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, f0kHz);
    QFETCH(double, q);
    QFETCH(int, lines);
    const auto design = Designed(network, rs, rl, f0kHz, q);
    QVERIFY(design);
    const QRegularExpression bad("inf|nan|(^|[\\s,:(])-",
                                 QRegularExpression::CaseInsensitiveOption);
    for (const PartSeries series : kPartSeries) {
      const Trim trim = TrimToMatch(*design, series);
      const QStringList text = Q(TrimLines(*design, trim, series));
      QVERIFY2(text.size() == lines, qPrintable(text.join('\n')));
      const QString all = text.join('\n') + '\n' + Q(TrimCardLine(*design, trim)) + '\n' +
                          Q(ToBuyLine(*design, PartsToBuy(*design, trim, series), series));
      QVERIFY2(!bad.match(all).hasMatch(), qPrintable(all));
    }
  }

  // Designs no calculation would make, with values from the ends of the range of a double: every
  // solution found is a positive, normal value, and the lines, with what to buy, stay free of
  // "inf" and "nan".
  void valuesAtTheEndsOfADouble() {
    const double values[] = {1e-300, 1e-9, 1e300};
    for (int network = 1; network <= 12; ++network) {
      const Arrangement& arrangement = NetworkArrangement(network);
      for (const double rs : values) {
        for (const double rl : values) {
          for (const double f0 : values) {
            for (int k = 0; k < 27; ++k) {
              Design design{network, rs, rl, f0, "3", "4.22", {}, 3, 1, {}};
              for (int i = 0, code = k; i < 3; ++i, code /= 3) {
                design.elements.push_back({arrangement.places[static_cast<std::size_t>(i)],
                                           values[code % 3], values[code % 3]});
              }
              const Trim trim = TrimToMatch(design, PartSeries::E24);
              for (const TrimPair& pair : trim.pairs) {
                for (const TrimSolution& s : pair.solutions) {
                  QVERIFY(std::isnormal(s.trimmed[0]) && s.trimmed[0] > 0);
                  QVERIFY(std::isnormal(s.trimmed[1]) && s.trimmed[1] > 0);
                }
              }
              std::vector<std::string> lines = TrimLines(design, trim, PartSeries::E24);
              lines.push_back(
                  ToBuyLine(design, PartsToBuy(design, trim, PartSeries::E24), PartSeries::E24));
              for (const std::string& line : lines) {
                if (line.find("inf") != std::string::npos ||
                    line.find("nan") != std::string::npos) {
                  QFAIL(line.c_str());
                }
              }
            }
          }
        }
      }
    }
  }

 private:
  std::vector<Design> designs_;
};

QTEST_APPLESS_MAIN(TestTrim)
#include "test_trim.moc"
