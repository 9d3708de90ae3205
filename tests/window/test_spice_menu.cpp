// The netlist a user takes away, checked by a real simulator: designed through the real
// widgets, copied through the display's context menu, and run by ngspice between the source
// resistance and the load. It must be the netlist the calculation writes, match at F0 and be
// 3 dB down at the band edges the card reports.
#include <QClipboard>
#include <QRegularExpression>
#include <cmath>

#include "calc/design_text.h"
#include "card_fixture.h"
#include "designed.h"
#include "ngspice_ac.h"

namespace {

// "712.4 kHz" in hertz.
double Hertz(const QString& value, const QString& prefix) {
  static const QMap<QString, double> scale{{"", 1},    {"k", 1e3},  {"M", 1e6},
                                           {"G", 1e9}, {"m", 1e-3}, {QString::fromUtf8("µ"), 1e-6}};
  return value.toDouble() * scale.value(prefix, NAN);
}

// The band edges that the display's description reports; an edge beyond the plotted range
// ("below 100.0 kHz") is none.
std::vector<double> ReportedEdges(const QString& description) {
  static const QRegularExpression band(
      QString::fromUtf8(R"(-3 dB band (below )?([0-9.]+) (\S?)Hz to (above )?([0-9.]+) (\S?)Hz)"));
  const QRegularExpressionMatch m = band.match(description);
  std::vector<double> edges;
  if (!m.hasMatch()) return edges;
  if (m.captured(1).isEmpty()) edges.push_back(Hertz(m.captured(2), m.captured(3)));
  if (m.captured(4).isEmpty()) edges.push_back(Hertz(m.captured(5), m.captured(6)));
  return edges;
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
