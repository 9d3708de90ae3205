// The response of the designed networks, from the module's own element values: matched at F0,
// continuous across the sweep, band edges where the gain is -3 dB, and never inf or nan.
#include <QtTest>
#include <cmath>
#include <limits>
#include <vector>

#include "analysis/band.h"
#include "analysis/response.h"
#include "design_grid.h"
#include "designed.h"
#include "extreme_values.h"
#include "network_rows.h"
#include "one_of_each.h"

using namespace tarvex;

namespace {

double LargestJumpDb(const std::vector<GainPoint>& sweep) {
  double jump = 0;
  for (std::size_t i = 1; i < sweep.size(); ++i) {
    jump = std::max(jump, std::fabs(sweep[i].gainDb - sweep[i - 1].gainDb));
  }
  return jump;
}

}  // namespace

class TestResponse : public QObject {
  Q_OBJECT

 private slots:
  void matchedAndContinuous_data() { AddNetworkRows(); }

  // A slip in the ladder (an element on the wrong side, series for shunt, L for C) spoils the
  // match at F0. A jump that does not shrink when the sweep's step shrinks is a break in the
  // response: for a smooth one, a step four times finer makes the largest jump some four times
  // smaller (measured: at most 0.27 of it, over these designs up to a loaded Q of 85).
  void matchedAndContinuous() {
    QFETCH(int, network);
    for (const GridDesign& g : DesignGrid()) {
      const auto design = Designed(network, g.rs, g.rl, g.f0kHz, g.q);
      QVERIFY(design);
      const Ladder ladder = HeldLadder(*design);
      const QString what =
          QString("RS %1 RL %2 F0 %3 Q %4").arg(g.rs).arg(g.rl).arg(g.f0kHz).arg(g.q);
      QVERIFY2(ReturnLossDb(ladder, design->f0) >= 60, qPrintable(what));
      // Against f/F0 the response is the same at every F0: one frequency of the grid will do.
      if (g.f0kHz != DesignGrid().front().f0kHz) continue;

      const std::vector<GainPoint> sweep = Sweep(ladder, design->f0);
      QCOMPARE(sweep.size(), std::size_t{401});
      QCOMPARE(sweep.front().hz, design->f0 / 10);
      QVERIFY(std::fabs(sweep.back().hz / (design->f0 * 10) - 1) < 1e-12);
      const double coarse = LargestJumpDb(sweep);
      const double fine = LargestJumpDb(Sweep(ladder, design->f0, 1601));
      QVERIFY2(fine <= 0.5 * coarse + 1e-3,
               qPrintable(
                   what +
                   QString(": largest jump %1 dB, %2 dB with a finer step").arg(coarse).arg(fine)));
    }
  }

  void bandEdges_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<double>("q");
    QTest::addColumn<bool>("hasLow");
    QTest::addColumn<bool>("hasHigh");
    // Pi and T low-pass sections keep the gain 4·RS·RL/(RS+RL)² (-1.9 dB for 50 and 200) down
    // to DC; high-pass ones keep it up to any frequency.
    QTest::newRow("network 1, typical, low-pass") << 1 << 50.0 << 200.0 << 3.0 << false << true;
    QTest::newRow("network 2, typical, high-pass") << 2 << 50.0 << 200.0 << 3.0 << true << false;
    QTest::newRow("network 3, typical, band-pass") << 3 << 50.0 << 200.0 << 3.0 << true << true;
    QTest::newRow("network 9, typical, band-pass") << 9 << 50.0 << 200.0 << 3.0 << true << true;
    QTest::newRow("network 12, high Q") << 12 << 50.0 << 200.0 << 40.0 << true << true;
    QTest::newRow("network 1, RS equal to RL") << 1 << 50.0 << 50.0 << 2.0 << false << true;
    QTest::newRow("network 13, L low-pass, close resistances")
        << 13 << 50.0 << 55.0 << 0.0 << false << true;
    QTest::newRow("network 14, L high-pass, close resistances")
        << 14 << 50.0 << 55.0 << 0.0 << true << false;
    QTest::newRow("network 13, L low-pass, far resistances")
        << 13 << 1.0 << 1000.0 << 0.0 << true << true;
  }

  // Each edge is where the gain is -3 dB, and it is the one nearest F0: every point of the
  // sweep between the edges stays above -3 dB.
  void bandEdges() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, q);
    QFETCH(bool, hasLow);
    QFETCH(bool, hasHigh);
    const auto design = Designed(network, rs, rl, 1000, q);
    QVERIFY(design);
    const Ladder ladder = HeldLadder(*design);
    const Band band = MinusThreeDbBand(ladder, design->f0);
    QVERIFY(band.matched);
    QCOMPARE(band.low.has_value(), hasLow);
    QCOMPARE(band.high.has_value(), hasHigh);
    const double low = band.low.value_or(design->f0 / 10);
    const double high = band.high.value_or(design->f0 * 10);
    QVERIFY(low < design->f0 && design->f0 < high);
    if (band.low) QVERIFY(std::fabs(GainDb(ladder, *band.low) + 3) < 1e-6);
    if (band.high) QVERIFY(std::fabs(GainDb(ladder, *band.high) + 3) < 1e-6);
    for (const GainPoint& p : Sweep(ladder, design->f0)) {
      if (p.hz > low && p.hz < high) QVERIFY(p.gainDb > -3 - 1e-9);
    }
  }

  void networkFarFromMatchHasNoBand() {
    auto design = Designed(3, 50, 200, 1000, 3);
    QVERIFY(design);
    Ladder ladder = HeldLadder(*design);
    for (auto& [element, value] : ladder.elements) value *= 3;
    QVERIFY(!MinusThreeDbBand(ladder, design->f0).matched);
  }

  void extremesStayFinite_data() {
    const std::vector<Extreme> ends =
        Extremes({"zero", "denormal", "smallest normal", "1E-300", "one", "1E+300", "largest",
                  "infinity", "negative", "nan"});
    AddExtremeRows(ends, ends, Extremes({"zero", "denormal", "one", "largest", "infinity", "nan"}));
  }

  // Values that no design produces, but that a ladder may still be given: every figure stays
  // a finite number within its range.
  void extremesStayFinite() {
    QFETCH(double, resistance);
    QFETCH(double, value);
    QFETCH(double, hz);
    for (const Ladder& ladder :
         {OneOfEach(resistance, resistance, value, value),
          OneOfEach(1, resistance, value, 1 / value), OneOfEach(resistance, 50, 1e-6, value)}) {
      const std::complex<double> z = InputImpedance(ladder, hz);
      QVERIFY(std::isfinite(z.real()) && std::isfinite(z.imag()));
      const double gain = TransducerGain(ladder, hz);
      QVERIFY(gain >= 0 && gain <= 1);
      const double returnLoss = ReturnLossDb(ladder, hz);
      QVERIFY(returnLoss >= 0 && returnLoss <= 200);
      for (const GainPoint& p : Sweep(ladder, hz, 5)) {
        QVERIFY(std::isfinite(p.hz) && p.hz > 0);
        QVERIFY(p.gainDb >= -200 && p.gainDb <= 0);
      }
      const Band band = MinusThreeDbBand(ladder, hz);
      for (const auto& edge : {band.low, band.high}) {
        if (edge) QVERIFY(std::isfinite(*edge) && *edge > 0);
      }
    }
  }
};

QTEST_APPLESS_MAIN(TestResponse)
#include "test_response.moc"
