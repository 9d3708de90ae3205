// The response and the netlist checked by a real simulator: ngspice, given the netlist between
// a source with RS and the load RL, must find the match at F0 and -3 dB at the band edges that
// the calculation reports.
#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "analysis/band.h"
#include "analysis/part_series.h"
#include "analysis/parts_match.h"
#include "analysis/response.h"
#include "designed.h"
#include "network_rows.h"
#include "ngspice_ac.h"
#include "texts/design_text.h"
#include "texts/parts_text.h"
#include "texts/spice_netlist.h"

using namespace tarvex;

namespace {

QString Failure(const spice::AcRun& run) { return QString::fromStdString(run.error); }

}  // namespace

class TestSpiceAc : public QObject {
  Q_OBJECT

 private slots:
  void matchAndBandEdges_data() { AddDesignRows({3.0}, {2.0}); }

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

  void netlistHoldsTheMatch_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<double>("f0kHz");
    QTest::addColumn<double>("q");
    QTest::addColumn<bool>("beyondSix");  // six significant digits would not do
    QTest::newRow("network 1, RS 1, RL 10000, Q 150") << 1 << 1.0 << 1e4 << 1000.0 << 150.0 << true;
    QTest::newRow("network 1, RS 1, RL 10000, Q 1000")
        << 1 << 1.0 << 1e4 << 1000.0 << 1000.0 << true;
    QTest::newRow("network 3, RS 0.01, RL 10000, Q 1500")
        << 3 << 0.01 << 1e4 << 1000.0 << 1500.0 << true;
    QTest::newRow("network 13, RS 0.01, RL 10000") << 13 << 0.01 << 1e4 << 1000.0 << 0.0 << true;
    QTest::newRow("network 9, RS 50, RL 50.001, Q 0.01")
        << 9 << 50.0 << 50.001 << 1000.0 << 0.01 << false;
    QTest::newRow("network 5, RS = RL, Q 0.01") << 5 << 50.0 << 50.0 << 1000.0 << 0.01 << false;
    QTest::newRow("network 2, F0 0.01 Hz") << 2 << 50.0 << 200.0 << 1e-5 << 3.0 << false;
    QTest::newRow("network 8, F0 1E+15 Hz, RS 1E+95, RL 1E+100, Q 1000")
        << 8 << 1e95 << 1e100 << 1e12 << 1000.0 << true;
  }

  // However far apart RS and RL, however high the Q: ngspice finds the design's own input
  // impedance at F0 from the netlist within 0.01 % of RS (and the parts' from theirs), and RS
  // itself there within 0.01 % where the module's 3.14159 for π puts the match (0.84 ppm below F0).
  // Six digits put the first row 0.12 % off; the typical design keeps them.
  void netlistHoldsTheMatch() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, f0kHz);
    QFETCH(double, q);
    QFETCH(bool, beyondSix);
    const auto design = Designed(network, rs, rl, f0kHz, q);
    QVERIFY(design);
    const std::string netlist = SpiceNetlist(*design);
    const QStringList values =
        QString::fromStdString(netlist).split('\n').filter(QRegularExpression("^[LC]\\d "));
    QCOMPARE(values.size(), static_cast<qsizetype>(design->elements.size()));
    for (const QString& line : values) {
      QCOMPARE(line.section(' ', 3).section('e', 0, 0).remove('.').size() > 6, beyondSix);
    }
    const double match = design->f0 * 3.14159 / std::numbers::pi;
    const spice::AcRun run =
        spice::SimulateAc(netlist, design->rs, design->rl, {design->f0, match});
    QVERIFY2(run.error.empty(), qPrintable(Failure(run)));
    const std::complex<double> own = InputImpedance(HeldLadder(*design), design->f0);
    const auto text = [](std::complex<double> z) {
      return QString("%1%2j%3")
          .arg(z.real(), 0, 'g', 9)
          .arg(z.imag() < 0 ? "-" : "+")
          .arg(std::fabs(z.imag()), 0, 'g', 9);
    };
    QVERIFY2(std::abs(run.points[0].zin - own) <= 1e-4 * design->rs,
             qPrintable("ngspice " + text(run.points[0].zin) + ", the design " + text(own)));
    QVERIFY2(std::abs(run.points[1].zin - design->rs) <= 1e-4 * design->rs,
             qPrintable("ngspice " + text(run.points[1].zin) + " at the module's match"));
    // The copy of the parts holds the network built from them as closely.
    const spice::AcRun parts = spice::SimulateAc(PartsNetlist(*design, PartSeries::E96), design->rs,
                                                 design->rl, {design->f0});
    QVERIFY2(parts.error.empty(), qPrintable(Failure(parts)));
    const std::complex<double> built =
        InputImpedance(PartsLadder(*design, PartSeries::E96), design->f0);
    QVERIFY2(std::abs(parts.points[0].zin - built) <= 1e-4 * design->rs,
             qPrintable("ngspice " + text(parts.points[0].zin) + ", the parts " + text(built)));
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
    const std::optional<Design> found = Designed(network, 50, 200, 1000, 3);
    QVERIFY(found);
    const Design& design = *found;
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
