// The response and the netlist checked by a real simulator: ngspice, given the netlist between
// a source with RS and the load RL, must find the match at F0 and -3 dB at the band edges that
// the calculation reports.
#include <QtTest>
#include <cmath>
#include <vector>

#include "analysis/band.h"
#include "analysis/response.h"
#include "analysis/tolerance.h"
#include "designed.h"
#include "ngspice_ac.h"
#include "texts/design_text.h"
#include "texts/parts_text.h"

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
  // the same figure from the copied netlist of the parts, run as it is.
  void partsReturnLoss_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<int>("series");
    for (const int network : {1, 9, 13}) {
      for (const PartSeries series : kPartSeries) {
        QTest::newRow(
            qPrintable(QString("network %1, %2").arg(network).arg(SeriesInfo(series).name.data())))
            << network << static_cast<int>(series);
      }
    }
  }

  void partsReturnLoss() {
    QFETCH(int, network);
    QFETCH(int, series);
    const Design design = *Designed(network, 50, 200, 1000, 3);
    const auto chosen = static_cast<PartSeries>(series);
    const spice::AcRun run = spice::SimulateAc(PartsNetlist(design, chosen), 50, 200, {design.f0});
    QVERIFY2(run.error.empty(), qPrintable(Failure(run)));
    const std::complex<double> zin = run.points.front().zin;
    const double simulated = -20 * std::log10(std::abs((zin - 50.0) / (zin + 50.0)));
    const double returnLoss = MatchOfParts(design, chosen).returnLossDb;
    QVERIFY2(std::fabs(simulated - returnLoss) < 0.05,
             qPrintable(QString("%1 dB, ngspice %2 dB").arg(returnLoss).arg(simulated)));
    // The ideal values match beyond 100 dB: a netlist that still held them would show it.
    QVERIFY(simulated < 60);
  }
};

QTEST_GUILESS_MAIN(TestSpiceAc)
#include "test_spice_ac.moc"
