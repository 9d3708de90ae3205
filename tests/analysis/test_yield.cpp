// How many boards built from standard parts match untuned: the seeded Monte Carlo against one of
// the test's own, built on chain matrices with another generator, within their statistical
// error; the part that matters most, named only beyond the draws' noise, against a long run of
// the test's own; and the line's words.
#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <complex>
#include <random>

#include "analysis/figures.h"
#include "analysis/sections.h"
#include "analysis/yield.h"
#include "chain_matrix.h"
#include "designed.h"
#include "texts/build_text.h"

using namespace tarvex;

Q_DECLARE_METATYPE(tarvex::PartSeries)

namespace {

// The test's own estimate: the share of builds with a return loss at F0 of at least that of
// VSWR 1.5, all parts drawn, and with each part held exact.
struct Estimate {
  int builds = 0;
  double share = 0;
  std::vector<double> withExact;
  // Per part, the builds that match only with it exact, and only with it drawn.
  std::vector<int> onlyExact, onlyDrawn;
};

// One element's chain matrix at hz.
Chain ElementChain(const NetworkElement& element, double value, double hz) {
  const std::complex<double> z = ElementImpedance(element, value, hz);
  return element.place == Placement::Series ? Chain{1, z, 0, 1} : Chain{1, 0, 1.0 / z, 1};
}

// Whether the network of this chain matrix matches at the VSWR 1.5 of the yield: |Γ| ≤ 0.2.
bool Matches(const Chain& m, double rs, double rl) {
  const std::complex<double> zin = (m.a * rl + m.b) / (m.c * rl + m.d);
  return std::norm(zin - rs) <= 0.04 * std::norm(zin + rs);
}

Estimate ChainEstimate(const Design& design, PartSeries series, int builds) {
  const Ladder parts = PartsLadder(design, series);
  const double tolerance = SeriesInfo(series).fraction;
  const double f0 = design.f0;
  std::mt19937_64 generator(20261213);
  std::uniform_real_distribution<double> factor(1 - tolerance, 1 + tolerance);
  const std::size_t count = parts.elements.size();
  std::vector<Chain> exact;
  for (const auto& [element, value] : parts.elements)
    exact.push_back(ElementChain(element, value, f0));
  int matched = 0;
  std::vector<int> matchedWithExact(count, 0);
  Estimate e{builds, 0, {}, std::vector<int>(count, 0), std::vector<int>(count, 0)};
  // Each build's chain from the source to every element and from every element to the load,
  // so that holding one part exact is one product more instead of the whole chain again.
  std::vector<Chain> drawn(count), before(count + 1), after(count + 1);
  for (int b = 0; b < builds; ++b) {
    for (std::size_t k = 0; k < count; ++k) {
      const auto& [element, value] = parts.elements[k];
      drawn[k] = ElementChain(element, value * factor(generator), f0);
    }
    before[0] = Chain{};
    for (std::size_t k = 0; k < count; ++k) before[k + 1] = before[k].Then(drawn[k]);
    after[count] = Chain{};
    for (std::size_t k = count; k-- > 0;) after[k] = drawn[k].Then(after[k + 1]);
    const bool drawnMatches = Matches(before[count], parts.rs, parts.rl);
    matched += drawnMatches ? 1 : 0;
    for (std::size_t k = 0; k < count; ++k) {
      const bool withExact =
          Matches(before[k].Then(exact[k]).Then(after[k + 1]), parts.rs, parts.rl);
      matchedWithExact[k] += withExact ? 1 : 0;
      e.onlyExact[k] += withExact && !drawnMatches ? 1 : 0;
      e.onlyDrawn[k] += drawnMatches && !withExact ? 1 : 0;
    }
  }
  e.share = static_cast<double>(matched) / builds;
  for (const int m : matchedWithExact) e.withExact.push_back(static_cast<double>(m) / builds);
  return e;
}

// Four and a half standard errors of the difference of two shares from independent draws, and
// a floor for shares near 0 or 1, where the normal approximation says too little.
double Allowed(double p, int n1, int n2) {
  return 4.5 * std::sqrt(p * (1 - p) * (1.0 / n1 + 1.0 / n2)) + 2e-3;
}

}  // namespace

class TestYield : public QObject {
  Q_OBJECT

 private slots:
  // Each share within the statistical error of the other Monte Carlo; where the other one tells
  // the part that matters most clearly apart from the rest, the same part.
  void againstChainMatrices_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("q");
    QTest::addColumn<PartSeries>("series");
    QTest::addColumn<int>("sections");
    QTest::newRow("network 1, Q 10, E24") << 1 << 50.0 << 10.0 << PartSeries::E24 << 1;
    QTest::newRow("network 1, Q 3, E12") << 1 << 50.0 << 3.0 << PartSeries::E12 << 1;
    QTest::newRow("network 5, Q 5, E24") << 5 << 50.0 << 5.0 << PartSeries::E24 << 1;
    QTest::newRow("network 9, Q 20, E48") << 9 << 50.0 << 20.0 << PartSeries::E48 << 1;
    QTest::newRow("network 11, Q 8, E12") << 11 << 50.0 << 8.0 << PartSeries::E12 << 1;
    QTest::newRow("network 13, RS 10, E12") << 13 << 10.0 << 0.0 << PartSeries::E12 << 1;
    QTest::newRow("network 14, RS 5, E24") << 14 << 5.0 << 0.0 << PartSeries::E24 << 1;
    QTest::newRow("network 1, Q 3, E24, three sections: seven parts")
        << 1 << 50.0 << 3.0 << PartSeries::E24 << 3;
    QTest::newRow("network 9, RS 10, Q 5, E24, three sections: nine parts")
        << 9 << 10.0 << 5.0 << PartSeries::E24 << 3;
    QTest::newRow("network 11, RS 10, Q 5, E12, two sections")
        << 11 << 10.0 << 5.0 << PartSeries::E12 << 2;
  }
  void againstChainMatrices() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, q);
    QFETCH(PartSeries, series);
    QFETCH(int, sections);
    const auto design = Designed(network, rs, 200, 1000, q, sections);
    QVERIFY(design);
    const Yield yield = YieldOfBuilds(*design, series);
    QCOMPARE(yield.builds, kYieldBuilds);
    const Estimate other = ChainEstimate(*design, series, 20000);
    const auto close = [&](double ours, double theirs) {
      return std::fabs(ours - theirs) <= Allowed(theirs, yield.builds, other.builds);
    };
    QVERIFY2(close(yield.share, other.share),
             qPrintable(QString("%1 against %2").arg(yield.share).arg(other.share)));
    QCOMPARE(yield.withExact.size(), other.withExact.size());
    std::size_t best = 0;
    for (std::size_t k = 0; k < other.withExact.size(); ++k) {
      QVERIFY2(close(yield.withExact[k], other.withExact[k]),
               qPrintable(QString("part %1: %2 against %3")
                              .arg(k)
                              .arg(yield.withExact[k])
                              .arg(other.withExact[k])));
      if (other.withExact[k] > other.withExact[best]) best = k;
    }
    // Clearly apart: above the share with nothing exact and above every other part.
    bool clear = other.withExact[best] - other.share > Allowed(other.share, 20000, 20000);
    for (std::size_t k = 0; k < other.withExact.size(); ++k) {
      if (k != best && other.withExact[best] - other.withExact[k] <=
                           Allowed(other.withExact[k], yield.builds, other.builds)) {
        clear = false;
      }
    }
    if (clear) {
      QVERIFY(yield.mattersMost);
      QCOMPARE(*yield.mattersMost, best);
    }
  }

  // Which part the line names, against 100,000 builds of the test's own. The long run gives each
  // part's true raise r, to a ninth of the noise of 10,000 builds or better, and the standard
  // error that 10,000 builds have, sqrt(p / 10,000) with p the share of builds where exact and
  // drawn differ. A part whose r lies well above three of those errors must be named (the largest);
  // where every part's r lies well below, none. Network 13 at 13.56 MHz is the case where the
  // highest share with a part exact came out 1 % up by chance; network 1 at Q 10 the case where
  // L2 matters by some 8 %. In sections the rule names a part of a longer ladder: network 11's
  // C5, the middle section's capacitor, by some 10 % ahead of L6's 7.5 %.
  void namedPartAgainstLongRun_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<double>("f0kHz");
    QTest::addColumn<double>("q");
    QTest::addColumn<int>("sections");
    QTest::addColumn<int>("named");  // the element's index, or -1 for none
    QTest::newRow("network 13, RS 2, RL 50, 13.56 MHz")
        << 13 << 2.0 << 50.0 << 13560.0 << 0.0 << 1 << -1;
    QTest::newRow("network 1, RS 50, RL 200, Q 10")
        << 1 << 50.0 << 200.0 << 1000.0 << 10.0 << 1 << 1;
    QTest::newRow("network 11, RS 50, RL 200, Q 5, three sections: C5 of nine parts")
        << 11 << 50.0 << 200.0 << 1000.0 << 5.0 << 3 << 4;
  }
  void namedPartAgainstLongRun() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, f0kHz);
    QFETCH(double, q);
    QFETCH(int, sections);
    QFETCH(int, named);
    const auto design = Designed(network, rs, rl, f0kHz, q, sections);
    QVERIFY(design);
    const Yield yield = YieldOfBuilds(*design, PartSeries::E24);
    const Estimate run = ChainEstimate(*design, PartSeries::E24, 100000);
    const auto raise = [&](std::size_t k) {
      return static_cast<double>(run.onlyExact[k] - run.onlyDrawn[k]) / run.builds;
    };
    const auto threshold = [&](std::size_t k) {
      const double differ = static_cast<double>(run.onlyExact[k] + run.onlyDrawn[k]) / run.builds;
      return 3 * std::sqrt(differ / kYieldBuilds);
    };
    for (std::size_t k = 0; k < design->elements.size(); ++k) {
      const QString figures =
          QString("part %1: raise %2 against %3").arg(k).arg(raise(k)).arg(threshold(k));
      if (named < 0) {
        QVERIFY2(raise(k) < threshold(k) / 2, qPrintable(figures));
      } else if (k == static_cast<std::size_t>(named)) {
        QVERIFY2(raise(k) > 2 * threshold(k), qPrintable(figures));
      } else {
        QVERIFY2(raise(k) < raise(static_cast<std::size_t>(named)) - threshold(k),
                 qPrintable(figures));
      }
    }
    const std::string line = YieldLine(*design, yield, PartSeries::E24);
    if (named < 0) {
      QVERIFY(!yield.mattersMost);
      QVERIFY2(line.ends_with("; no part held exact raises it"), line.c_str());
    } else {
      QVERIFY(yield.mattersMost);
      QCOMPARE(*yield.mattersMost, static_cast<std::size_t>(named));
      const std::string name(design->elements[*yield.mattersMost].element.name);
      QVERIFY2(
          line.find("; " + name + " matters most (with " + name + " exact, ") != std::string::npos,
          line.c_str());
    }
  }

  // The worked example: a million builds give 43.1 % and, with L2 exact, 51.4 %; ten thousand
  // come within about 0.5 % of each.
  void typicalLine() {
    const auto design = Designed(1, 50, 200, 1000, 10);
    QVERIFY(design);
    const QString line = QString::fromStdString(
        YieldLine(*design, YieldOfBuilds(*design, PartSeries::E24), PartSeries::E24));
    const QRegularExpression form(QString::fromUtf8(
        "^Yield of 10,000 builds from E24 parts \\(±5 %, uniform\\): VSWR 1\\.5 or less at F0 in "
        "(\\d+\\.\\d) %; L2 matters most \\(with L2 exact, (\\d+\\.\\d) %\\)$"));
    const QRegularExpressionMatch match = form.match(line);
    QVERIFY2(match.hasMatch(), qPrintable(line));
    QVERIFY2(std::fabs(match.captured(1).toDouble() - 43.1) <= 1.5, qPrintable(line));
    QVERIFY2(std::fabs(match.captured(2).toDouble() - 51.4) <= 1.5, qPrintable(line));
  }

  // Three parts keep the very figures they had when the yield took no more than three: each build
  // still draws its parts from the source in turn, so the same draws land on the same parts.
  void threePartFiguresKept_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("q");
    QTest::addColumn<int>("matched");
    QTest::addColumn<QList<int>>("onlyExact");
    QTest::addColumn<QList<int>>("onlyDrawn");
    QTest::newRow("network 1, Q 10")
        << 1 << 10.0 << 4331 << QList<int>{614, 2415, 1483} << QList<int>{551, 1597, 1009};
    QTest::newRow("network 5, Q 5")
        << 5 << 5.0 << 8762 << QList<int>{1123, 1238, 263} << QList<int>{77, 0, 130};
  }
  void threePartFiguresKept() {
    QFETCH(int, network);
    QFETCH(double, q);
    QFETCH(int, matched);
    QFETCH(QList<int>, onlyExact);
    QFETCH(QList<int>, onlyDrawn);
    const auto design = Designed(network, 50, 200, 1000, q);
    QVERIFY(design);
    const Yield yield = YieldOfBuilds(*design, PartSeries::E24);
    QCOMPARE(yield.share, matched / 10000.0);
    QCOMPARE(QList<int>(yield.onlyExact.begin(), yield.onlyExact.end()), onlyExact);
    QCOMPARE(QList<int>(yield.onlyDrawn.begin(), yield.onlyDrawn.end()), onlyDrawn);
  }

  // The series and its tolerance as the line names them; where every build matches, holding a
  // part exact cannot raise the share, and the line says so.
  void lineForEachSeries_data() {
    QTest::addColumn<PartSeries>("series");
    QTest::addColumn<double>("q");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("E12") << PartSeries::E12 << 10.0
                         << QString::fromUtf8(
                                "^Yield of 10,000 builds from E12 parts \\(±10 %, uniform\\): "
                                "VSWR 1\\.5 or less at F0 in \\d+\\.\\d %; (C1|L2|C3) matters most "
                                "\\(with \\1 exact, \\d+\\.\\d %\\)$");
    QTest::newRow("E48, every build matches")
        << PartSeries::E48 << 3.0
        << QString::fromUtf8(
               "^Yield of 10,000 builds from E48 parts \\(±2 %, uniform\\): VSWR 1\\.5 or less at "
               "F0 in 100\\.0 %; no part held exact raises it$");
    QTest::newRow("E96") << PartSeries::E96 << 50.0
                         << QString::fromUtf8(
                                "^Yield of 10,000 builds from E96 parts \\(±1 %, uniform\\): "
                                "VSWR 1\\.5 or less at F0 in \\d+\\.\\d %; (C1|L2|C3) matters most "
                                "\\(with \\1 exact, \\d+\\.\\d %\\)$");
  }
  void lineForEachSeries() {
    QFETCH(PartSeries, series);
    QFETCH(double, q);
    QFETCH(QString, pattern);
    const auto design = Designed(1, 50, 200, 1000, q);
    QVERIFY(design);
    const QString line =
        QString::fromStdString(YieldLine(*design, YieldOfBuilds(*design, series), series));
    QVERIFY2(QRegularExpression(pattern).match(line).hasMatch(), qPrintable(line));
  }

  // The draws are seeded: the same design gives the same figures however often it is asked,
  // and the card's figures are these.
  void sameDesignSameFigures() {
    const auto design = Designed(5, 50, 200, 1000, 5);
    QVERIFY(design);
    const Yield first = YieldOfBuilds(*design, PartSeries::E24);
    const DesignFigures figures = FullFigures(*design, PartSeries::E24);
    QVERIFY(figures.yield);
    QCOMPARE(figures.yield->share, first.share);
    QCOMPARE(figures.yield->withExact, first.withExact);
    QVERIFY(first.share > 0 && first.share < 1);
  }

  // Designs at the ends of what the value checks admit: shares stay between 0 and 1 and the
  // line free of "inf" and "nan".
  void extremeDesigns_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<double>("f0kHz");
    QTest::addColumn<double>("q");
    QTest::newRow("Q 1E+30") << 1 << 50.0 << 200.0 << 1000.0 << 1e30;
    QTest::newRow("RS 1E-150, RL 1E+150") << 8 << 1e-150 << 1e150 << 1000.0 << 1e151;
    QTest::newRow("all at 1E+100") << 2 << 1e100 << 1e100 << 1e97 << 1e100;
    QTest::newRow("network 14, F0 1E-05 kHz") << 14 << 1.0 << 1e100 << 1e-5 << 3.0;
  }
  void extremeDesigns() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, f0kHz);
    QFETCH(double, q);
    const auto design = Designed(network, rs, rl, f0kHz, q);
    QVERIFY(design);
    const Yield yield = YieldOfBuilds(*design, PartSeries::E12);
    QVERIFY(yield.share >= 0 && yield.share <= 1);
    const QString line = QString::fromStdString(YieldLine(*design, yield, PartSeries::E12));
    QVERIFY2(
        line.startsWith("Yield of 10,000 builds") && !line.contains("inf") && !line.contains("nan"),
        qPrintable(line));
  }
};

QTEST_APPLESS_MAIN(TestYield)
#include "test_yield.moc"
