// The netlist a user takes away, checked by a real simulator: designed through the real
// widgets, copied through the display's context menu, and run by ngspice between the source
// resistance and the load. It must match at F0 and be 3 dB down at the band edges the card
// reports.
#include <QClipboard>
#include <QRegularExpression>
#include <cmath>

#include "card_fixture.h"
#include "ngspice_ac.h"
#include "tests/calc/stated_text.h"

namespace {

// The band edges that the display's description states: none for a band that reaches DC or
// every higher frequency.
std::vector<double> ReportedEdges(const QString& description) {
  static const QRegularExpression band(QStringLiteral("-3 dB band [^\n]*"));
  return StatedFrequencies(band.match(description).captured(0));
}

}  // namespace

class TestSpiceMenu : public QObject {
  Q_OBJECT

 private slots:
  void copiedNetlistMatches_data() {
    QTest::addColumn<QString>("network");
    QTest::addColumn<QString>("rl");
    QTest::addColumn<QString>("q");
    for (int n = 1; n <= 14; ++n) {
      QTest::newRow(qPrintable(QString("network %1, RS 50, RL 200, Q 3").arg(n)))
          << QString::number(n) << "200"
          << "3";
    }
    for (const int n : {1, 2, 5, 6}) {
      QTest::newRow(qPrintable(QString("network %1, RS 50, RL 50, Q 2").arg(n)))
          << QString::number(n) << "50"
          << "2";
    }
  }
  void copiedNetlistMatches() {
    QFETCH(QString, network);
    QFETCH(QString, rl);
    QFETCH(QString, q);
    StartedForm f;
    f.go(network);
    f.enter("50", rl, "1000");
    QVERIFY(f.click(Control::cmd_Continue));
    if (network.toInt() <= 12) f.type(Control::txt_Q, q);
    QVERIFY(f.click(Control::cmd_GetLC));
    QApplication::clipboard()->clear();
    UseMenu([&] { RightClickDisplay(f); }, "Copy SPICE Netlist");
    const QString netlist = QApplication::clipboard()->text();
    QVERIFY2(netlist.contains(".subckt TARVEX_N" + network + " in out"), qPrintable(netlist));

    const std::vector<double> edges =
        ReportedEdges(f.w(Control::txt_Values)->accessibleDescription());
    QVERIFY2(!edges.empty(), qPrintable(f.w(Control::txt_Values)->accessibleDescription()));
    std::vector<double> hz{1e6};
    hz.insert(hz.end(), edges.begin(), edges.end());
    const spice::AcRun run = spice::SimulateAc(netlist.toStdString(), 50, rl.toDouble(), hz);
    QVERIFY2(run.error.empty(), run.error.c_str());
    const std::complex<double> zin = run.points.front().zin;
    QVERIFY2(std::abs(zin - 50.0) <= 0.05,
             qPrintable(QString("Zin %1 %2j").arg(zin.real()).arg(zin.imag())));
    for (std::size_t i = 1; i < run.points.size(); ++i) {
      QVERIFY2(std::fabs(run.points[i].gainDb + 3) <= 0.05,
               qPrintable(QString("%1 dB at %2 Hz").arg(run.points[i].gainDb).arg(hz[i])));
    }
  }
};

QTEST_MAIN(TestSpiceMenu)
#include "test_spice_menu.moc"
