// The test decks run as a user runs them, `ngspice -b` on the copied text, for every network
// and the extremes: each measure they print must be what the card and the calculation state.
#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <numbers>
#include <optional>

#include "analysis/build.h"
#include "analysis/figures.h"
#include "analysis/loss.h"
#include "analysis/sections.h"
#include "bench_designs.h"
#include "chain_matrix.h"
#include "designed.h"
#include "ngspice_ac.h"
#include "texts/parts_text.h"
#include "texts/response_text.h"
#include "texts/spice_deck.h"
#include "texts/spice_netlist.h"

using namespace tarvex;

Q_DECLARE_METATYPE(tarvex::PartSeries)

namespace {

// The return loss is set by rounding once it is this good: beyond it, a measure need only
// reach it too.
constexpr double kMatchedDb = 60;

// The four measures of a deck's run, in the order the deck prints them; fails the test when
// ngspice did not run or printed one of them not at all.
std::optional<std::array<double, 4>> Measures(const std::string& deck) {
  const spice::DeckRun run = spice::RunCompleteDeck(deck);
  if (!run.error.empty()) {
    QTest::qFail(run.error.c_str(), __FILE__, __LINE__);
    return std::nullopt;
  }
  std::array<double, 4> values{};
  std::size_t i = 0;
  for (const char* name : {"gain_f0", "gain_2f0", "gain_3f0", "return_loss_f0"}) {
    const auto found = run.measures.find(name);
    if (found == run.measures.end()) {
      QTest::qFail(qPrintable(QString("no %1 in:\n%2").arg(name, run.output.c_str())), __FILE__,
                   __LINE__);
      return std::nullopt;
    }
    values[i++] = found->second;
  }
  return values;
}

// A gain within 0.01 dB of circuit theory; one at the figures' floor only has to be as deep.
bool SameGain(double measured, double expected, double tolerance = 0.01) {
  if (expected <= kGainFloorDb) return measured <= kGainFloorDb + tolerance;
  return std::fabs(measured - expected) <= tolerance;
}

bool SameReturnLoss(double measured, double expected) {
  if (expected >= kMatchedDb) return measured >= kMatchedDb;
  return std::fabs(measured - expected) <= 0.01;
}

// The gains at 2F0 and 3F0 as the card states them, two decimals ("2F0 -19.68 dB, 3F0
// -31.54 dB"); the floor for "below -200 dB".
std::array<double, 2> StatedHarmonics(const std::string& text) {
  static const QRegularExpression gain(R"(([23])F0 (below )?(-?\d+\.\d\d) dB)");
  std::array<double, 2> gains{1, 1};  // no gain is positive: a missing one fails
  for (const QRegularExpressionMatch& m : gain.globalMatch(QString::fromStdString(text))) {
    gains[static_cast<std::size_t>(m.captured(1).toInt() - 2)] = m.captured(3).toDouble();
  }
  return gains;
}

QString Report(const std::array<double, 4>& measured, const std::array<double, 4>& expected) {
  return QString("ngspice %1, %2, %3 dB, return loss %4 dB; expected %5, %6, %7 dB, %8 dB")
      .arg(measured[0])
      .arg(measured[1])
      .arg(measured[2])
      .arg(measured[3])
      .arg(expected[0])
      .arg(expected[1])
      .arg(expected[2])
      .arg(expected[3]);
}

double ChainGainDb(const Build& build, double hz) {
  return DecibelsOf(ChainGain(ChainOf(build, hz), build.rs, build.rl));
}

double ChainReturnLossDb(const Build& build, double hz) {
  const Chain m = ChainOf(build, hz);
  const std::complex<double> zin = (m.a * build.rl + m.b) / (m.c * build.rl + m.d);
  return -20 * std::log10(std::abs((zin - build.rs) / (zin + build.rs)));
}

}  // namespace

class TestSpiceDeck : public QObject {
  Q_OBJECT

 private slots:
  void designedDeck_data() { AddBenchDesignRows(); }

  // The deck holds the netlist that "Copy SPICE Netlist" copies; ngspice finds the card's gains
  // at 2F0 and 3F0 to its two decimals, and the gain and return loss at F0 that the calculation
  // works out.
  void designedDeck() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, q);
    const auto design = Designed(network, rs, rl, 1000, q);
    QVERIFY(design);
    const std::string deck = SpiceTestDeck(*design);
    QVERIFY(deck.find(SpiceNetlist(*design)) != std::string::npos);
    // Every number has a point: only comments, which ngspice skips, hold commas.
    for (const QString& line : QString::fromStdString(deck).split('\n')) {
      QVERIFY2(line.startsWith('*') || !line.contains(','), qPrintable(line));
    }
    const auto measured = Measures(deck);
    if (!measured) return;

    const DesignFigures figures = FullFigures(*design, kDefaultPartSeries);
    const std::array<double, 2> stated = StatedHarmonics(HarmonicsText(*figures.response));
    const double f0 = design->f0;
    const std::array<double, 4> expected{GainDb(figures.ladder, f0), stated[0], stated[1],
                                         ReturnLossDb(figures.ladder, f0)};
    const QString report = Report(*measured, expected);
    QVERIFY2(SameGain((*measured)[0], expected[0]), qPrintable(report));
    // Two decimals stated, 0.01 dB from the simulator.
    QVERIFY2(SameGain((*measured)[1], expected[1], 0.015), qPrintable(report));
    QVERIFY2(SameGain((*measured)[2], expected[2], 0.015), qPrintable(report));
    QVERIFY2(SameReturnLoss((*measured)[3], expected[3]), qPrintable(report));
  }

  // Three sections of a network, as copied: ngspice finds the gains at F0, 2F0 and 3F0 that
  // chain matrices give for the whole ladder (network 1's nine parts merge to seven, network
  // 9's stay nine), and the deck's title and subcircuit name the sections.
  void sectionsDeck_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<double>("q");
    QTest::addColumn<QString>("title");
    QTest::newRow("network 1") << 1 << 50.0 << 200.0 << 3.0
                               << "* Tarvex Design test deck: the network in three sections "
                                  "through 79.37 ohm and 126 ohm as designed";
    QTest::newRow("network 9") << 9 << 10.0 << 200.0 << 5.0
                               << "* Tarvex Design test deck: the network in three sections "
                                  "through 27.14 ohm and 73.68 ohm as designed";
  }
  void sectionsDeck() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, q);
    QFETCH(QString, title);
    const Sectioned three = InSections(*Designed(network, rs, rl, 1000, q), 3);
    QVERIFY(three.design);
    const std::string deck = SpiceTestDeck(*three.design);
    QCOMPARE(QString::fromStdString(deck).section('\n', 0, 0), title);
    QVERIFY(deck.find(".subckt TARVEX_N" + std::to_string(network) + "_S3 in out") !=
            std::string::npos);
    const auto measured = Measures(deck);
    if (!measured) return;
    const Ladder ladder = HeldLadder(*three.design);
    const double f0 = three.design->f0;
    const std::array<double, 4> expected{
        DecibelsOf(ChainGain(ladder, f0)), DecibelsOf(ChainGain(ladder, 2 * f0)),
        DecibelsOf(ChainGain(ladder, 3 * f0)), ::ChainReturnLossDb(ladder, f0)};
    const QString report = Report(*measured, expected);
    for (std::size_t k = 0; k < 3; ++k)
      QVERIFY2(SameGain((*measured)[k], expected[k]), qPrintable(report));
    QVERIFY2(SameReturnLoss((*measured)[3], expected[3]), qPrintable(report));
  }

  void partsDeck_data() { AddBenchDesignRows(); }

  // Built from E24 parts with coils of Q 100 and capacitors of Q 1000, each loss a resistance
  // fixed at F0: gain_f0 is minus the insertion loss of that build, and every measure is
  // circuit theory of the build by chain matrices.
  void partsDeck() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, q);
    const auto design = Designed(network, rs, rl, 1000, q);
    QVERIFY(design);
    const auto measured = Measures(PartsTestDeck(*design, PartSeries::E24, kTypicalCoilQ));
    if (!measured) return;

    const Design parts = PartsDesign(*design, PartSeries::E24);
    const Build build = BuildOf(parts, {kTypicalCoilQ, kCapacitorQ});
    const double f0 = design->f0;
    const std::array<double, 4> expected{-InsertionLossDb(parts, {kTypicalCoilQ, kCapacitorQ}),
                                         ChainGainDb(build, 2 * f0), ChainGainDb(build, 3 * f0),
                                         ChainReturnLossDb(build, f0)};
    const QString report = Report(*measured, expected);
    QVERIFY2(SameGain((*measured)[0], expected[0]), qPrintable(report));
    QVERIFY2(SameGain((*measured)[1], expected[1]), qPrintable(report));
    QVERIFY2(SameGain((*measured)[2], expected[2]), qPrintable(report));
    QVERIFY2(SameReturnLoss((*measured)[3], expected[3]), qPrintable(report));
  }

  void partsDeckFollowsTheChoice_data() {
    QTest::addColumn<PartSeries>("series");
    QTest::addColumn<double>("coilQ");
    QTest::addColumn<QString>("comment");
    QTest::newRow("E12, coil Q 50")
        << PartSeries::E12 << 50.0
        << "* Values: the nearest E12 parts (+/-10 %), each coil with its loss at F0 for Q 50 as "
           "a series resistance, each capacitor for Q 1000";
    QTest::newRow("E96, coil Q 200")
        << PartSeries::E96 << 200.0
        << "* Values: the nearest E96 parts (+/-1 %), each coil with its loss at F0 for Q 200 "
           "as a series resistance, each capacitor for Q 1000";
  }

  // The series and the coil Q are the caller's: the comment names them, and the loss that
  // ngspice finds is that of those parts and that coil Q.
  void partsDeckFollowsTheChoice() {
    QFETCH(PartSeries, series);
    QFETCH(double, coilQ);
    QFETCH(QString, comment);
    const auto design = Designed(1, 50, 200, 1000, 3);
    QVERIFY(design);
    const std::string deck = PartsTestDeck(*design, series, coilQ);
    QVERIFY2(QString::fromStdString(deck).split('\n').contains(comment), deck.c_str());
    const auto measured = Measures(deck);
    if (!measured) return;
    const double loss = InsertionLossDb(PartsDesign(*design, series), {coilQ, kCapacitorQ});
    QVERIFY2(SameGain((*measured)[0], -loss),
             qPrintable(QString("ngspice %1 dB, loss %2 dB").arg((*measured)[0]).arg(loss)));
  }
};

QTEST_GUILESS_MAIN(TestSpiceDeck)
#include "test_spice_deck.moc"
