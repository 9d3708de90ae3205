// The response and the netlist checked by a real simulator: ngspice, given the netlist between
// a source with RS and the load RL, must find the match at F0 and -3 dB at the band edges that
// the calculation reports.
#include <QtTest>
#include <cmath>
#include <vector>

#include "calc/design_text.h"
#include "calc/e24.h"
#include "calc/response.h"
#include "designed.h"
#include "ngspice_ac.h"

using namespace tarvex;

namespace {

QString Failure(const spice::AcRun& run) { return QString::fromStdString(run.error); }

}  // namespace

class TestSpiceAc : public QObject {
  Q_OBJECT

 private slots:
  void matchAndBandEdges_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<double>("q");
    for (int n = 1; n <= kNetworkCount; ++n) {
      QTest::newRow(qPrintable(QString("network %1, RS 50, RL 200, Q 3").arg(n)))
          << n << 50.0 << 200.0 << 3.0;
    }
    for (const int n : {1, 2, 5, 6}) {
      QTest::newRow(qPrintable(QString("network %1, RS 50, RL 50, Q 2").arg(n)))
          << n << 50.0 << 50.0 << 2.0;
    }
  }

  void matchAndBandEdges() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, q);
    const auto design = Designed(network, rs, rl, 1000, q);
    QVERIFY(design);
    const Band band = MinusThreeDbBand(HeldLadder(*design), design->f0);
    QVERIFY(band.matched);
    QVERIFY(band.low || band.high);
    std::vector<double> hz{design->f0};
    for (const auto& edge : {band.low, band.high}) {
      if (edge) hz.push_back(*edge);
    }

    const spice::AcRun run = spice::SimulateAc(SpiceNetlist(*design), rs, rl, hz);
    QVERIFY2(run.error.empty(), qPrintable(Failure(run)));
    const std::complex<double> zin = run.points.front().zin;
    QVERIFY2(
        std::abs(zin - rs) <= 1e-3 * rs,
        qPrintable(
            QString("Zin %1%2%3j").arg(zin.real()).arg(zin.imag() < 0 ? "" : "+").arg(zin.imag())));
    for (std::size_t i = 1; i < run.points.size(); ++i) {
      QVERIFY2(std::fabs(run.points[i].gainDb + 3) <= 0.05,
               qPrintable(QString("%1 dB at %2 Hz").arg(run.points[i].gainDb).arg(hz[i])));
    }
  }

  // The return loss of the standard parts is a mismatch, not a match: the simulator must find
  // the same figure from the parts' own netlist.
  void e24ReturnLoss() {
    for (const int network : {1, 9, 13}) {
      Design parts = *Designed(network, 50, 200, 1000, 3);
      for (DesignedElement& e : parts.elements) e.held = NearestE24(e.held);
      const spice::AcRun run = spice::SimulateAc(SpiceNetlist(parts), 50, 200, {parts.f0});
      QVERIFY2(run.error.empty(), qPrintable(Failure(run)));
      const std::complex<double> zin = run.points.front().zin;
      const double simulated = -20 * std::log10(std::abs((zin - 50.0) / (zin + 50.0)));
      QVERIFY(std::fabs(simulated - ReturnLossDb(E24Ladder(parts), parts.f0)) < 0.05);
      QVERIFY(simulated < 40);
    }
  }
};

QTEST_GUILESS_MAIN(TestSpiceAc)
#include "test_spice_ac.moc"
