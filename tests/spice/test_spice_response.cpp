// What the response texts state, checked by a real simulator: the netlist between RS and RL in
// ngspice passes DC or high frequencies at the stated gain and blocks the other end, gives
// -3 dB at every stated band edge as written, the stated gain at each dip between bands (and
// more there than a step either side), the stated gain at 2F0 and 3F0, and the stated VSWR at
// each end of the ranges where the match holds.
#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <vector>

#include "analysis/character.h"
#include "analysis/response_plot.h"
#include "designed.h"
#include "network_rows.h"
#include "ngspice_ac.h"
#include "stated_text.h"
#include "texts/design_text.h"
#include "texts/response_text.h"
#include "texts/spice_netlist.h"

using namespace tarvex;

namespace {

QString Failure(const spice::AcRun& run) { return QString::fromStdString(run.error); }

// The gains a harmonics text states: "2F0 -19.68 dB, 3F0 -31.54 dB".
std::vector<double> StatedGains(const QString& text) {
  static const QRegularExpression figure(R"((-?\d+\.\d\d) dB)");
  std::vector<double> db;
  for (const QRegularExpressionMatch& m : figure.globalMatch(text)) {
    db.push_back(m.captured(1).toDouble());
  }
  return db;
}

}  // namespace

class TestSpiceResponse : public QObject {
  Q_OBJECT

 private slots:
  void limits_data() { AddNetworkRows(); }

  // Four decades either side of F0 the network is a wire or a break: the end it passes sits at
  // the mismatch of 50 and 200 ohms (-1.94 dB), the end it blocks far below.
  void limits() {
    QFETCH(int, network);
    const auto design = Designed(network, 50, 200, 1000, 3);
    QVERIFY(design);
    const Ladder ladder = HeldLadder(*design);
    const spice::AcRun run =
        spice::SimulateAc(SpiceNetlist(*design), 50, 200, {design->f0 * 1e-4, design->f0 * 1e4});
    QVERIFY2(run.error.empty(), qPrintable(Failure(run)));
    const Character kind = CharacterOf(ladder);
    const double passDb = PassGainDb(ladder);
    QVERIFY(std::fabs(passDb - 10 * std::log10(0.64)) < 1e-9);
    const double lowDb = run.points[0].gainDb;
    const double highDb = run.points[1].gainDb;
    const QString what = QString("%1 dB at DC end, %2 dB at the high end").arg(lowDb).arg(highDb);
    QVERIFY2(kind == Character::LowPass ? std::fabs(lowDb - passDb) < 0.05 : lowDb < -40,
             qPrintable(what));
    QVERIFY2(kind == Character::HighPass ? std::fabs(highDb - passDb) < 0.05 : highDb < -40,
             qPrintable(what));
  }

  void statedFigures_data() { AddDesignRows({1.8, 3.0, 30.0, 1000.0}, {2.0, 3.0, 1000.0}); }

  // The figures as the texts print them, not as the calculation holds them: a user who types
  // a stated edge into a simulator finds -3 dB there.
  void statedFigures() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, q);
    const auto design = Designed(network, rs, rl, 1000, q);
    QVERIFY(design);
    const Ladder ladder = HeldLadder(*design);
    const ResponsePlot plot = PlotResponse(ladder, design->f0);
    const QString band = QString::fromStdString(BandText(ladder, design->f0, plot.passbands));
    const QString harmonics = QString::fromStdString(HarmonicsText(plot));
    // The text names the edges first, then the dips (several bands) or the width (one).
    std::size_t edges = 0;
    for (const Passband& b : plot.passbands.bands) edges += b.low.has_value() + b.high.has_value();
    const std::size_t dips = plot.passbands.gaps.size();
    const std::vector<double> named = StatedFrequencies(band);
    QVERIFY2(edges > 0 && named.size() >= edges + dips, qPrintable(band));
    std::vector<double> hz(named.begin(), named.begin() + static_cast<std::ptrdiff_t>(edges));
    // Each dip, and a step of 1 % either side of it.
    for (std::size_t i = 0; i < dips; ++i) {
      for (const double step : {1.0, 0.99, 1.01}) hz.push_back(named[edges + i] * step);
    }
    hz.push_back(2 * design->f0);
    hz.push_back(3 * design->f0);
    // The ends of the VSWR ranges, with the limit each is stated for.
    const QString vswr = QString::fromStdString(VswrText(ladder, plot.closeMatch, plot.looseMatch));
    const std::vector<double> ends = StatedFrequencies(vswr);
    std::vector<double> limits;
    for (const VswrRange* range : {&plot.closeMatch, &plot.looseMatch}) {
      limits.insert(limits.end(), range->low.has_value() + range->high.has_value(), range->limit);
    }
    QCOMPARE(ends.size(), limits.size());
    hz.insert(hz.end(), ends.begin(), ends.end());

    const spice::AcRun run = spice::SimulateAc(SpiceNetlist(*design), rs, rl, hz);
    QVERIFY2(run.error.empty(), qPrintable(Failure(run)));
    for (std::size_t i = 0; i < edges; ++i) {
      QVERIFY2(std::fabs(run.points[i].gainDb + 3) <= 0.05,
               qPrintable(band + QString(": %1 dB at %2 Hz").arg(run.points[i].gainDb).arg(hz[i])));
    }
    const std::vector<double> dipDb = StatedGains(band);
    QCOMPARE(dipDb.size(), dips);
    for (std::size_t i = 0; i < dips; ++i) {
      const spice::AcPoint* at = &run.points[edges + 3 * i];
      QVERIFY2(std::fabs(at[0].gainDb - dipDb[i]) <= 0.05 && at[1].gainDb > at[0].gainDb &&
                   at[2].gainDb > at[0].gainDb,
               qPrintable(band + QString(": ngspice %1 dB, %2 dB and %3 dB")
                                     .arg(at[0].gainDb)
                                     .arg(at[1].gainDb)
                                     .arg(at[2].gainDb)));
    }
    const std::vector<double> stated = StatedGains(harmonics);
    QCOMPARE(stated.size(), std::size_t{2});
    const std::size_t harmonic = edges + 3 * dips;
    for (std::size_t i = 0; i < 2; ++i) {
      QVERIFY2(
          std::fabs(run.points[harmonic + i].gainDb - stated[i]) <= 0.05,
          qPrintable(harmonics + QString(": ngspice %1 dB").arg(run.points[harmonic + i].gainDb)));
    }
    for (std::size_t i = 0; i < ends.size(); ++i) {
      const std::complex<double> zin = run.points[harmonic + 2 + i].zin;
      const double gamma = std::abs((zin - rs) / (zin + rs));
      const double simulated = (1 + gamma) / (1 - gamma);
      QVERIFY2(
          std::fabs(simulated - limits[i]) <= 0.011,
          qPrintable(vswr + QString(": ngspice VSWR %1 at %2 Hz").arg(simulated).arg(ends[i])));
    }
  }
};

QTEST_GUILESS_MAIN(TestSpiceResponse)
#include "test_spice_response.moc"
