// The netlist a user takes away, checked by a real simulator: designed through the real
// widgets, copied through the display's context menu, and run by ngspice between the source
// resistance and the load. It must be the netlist the calculation writes, match at F0 and be
// 3 dB down at the band edges the card reports.
#include <QClipboard>
#include <QRegularExpression>
#include <cmath>

#include "card_fixture.h"
#include "designed.h"
#include "ngspice_ac.h"
#include "stated_text.h"
#include "texts/design_text.h"
#include "texts/spice_netlist.h"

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
  // The calculation's own netlists go through ngspice for every network in test_spice_ac; here
  // the typical design takes the way a user takes it, through the window and its menu.
  void copiedNetlistMatches() {
    StartedForm f;
    TypicalDesign(f);
    QApplication::clipboard()->clear();
    UseMenu([&] { RightClickDisplay(f); }, "Copy SPICE Netlist");
    const QString netlist = QApplication::clipboard()->text();
    const auto design = Designed(1, 50, 200, 1000, 3);
    QVERIFY(design);
    QCOMPARE(netlist, QString::fromStdString(tarvex::SpiceNetlist(*design)));

    const QString description = f.w(Control::txt_Values)->accessibleDescription();
    const std::vector<double> edges = ReportedEdges(description);
    QVERIFY2(!edges.empty(), qPrintable(description));
    std::vector<double> hz{1e6};
    hz.insert(hz.end(), edges.begin(), edges.end());
    const spice::AcRun run = spice::SimulateAc(netlist.toStdString(), 50, 200, hz);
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
