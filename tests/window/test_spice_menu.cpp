// The netlist a user takes away, checked by a real simulator: designed through the real
// widgets, copied through the display's context menu, and run by ngspice between the source
// resistance and the load. It must be the netlist the calculation writes, match at F0 and be
// 3 dB down at the band edges the card reports. The test deck and the Touchstone files come
// from the same menu, last, and the deck run as it is measures what the card states.
#include <QClipboard>
#include <QRegularExpression>
#include <cmath>

#include "analysis/build.h"
#include "analysis/loss.h"
#include "card_fixture.h"
#include "designed.h"
#include "ngspice_ac.h"
#include "stated_text.h"
#include "texts/design_text.h"
#include "texts/spice_deck.h"
#include "texts/spice_netlist.h"
#include "texts/touchstone.h"

namespace {

// The band edges that the display's description states: none for a band that reaches DC or
// every higher frequency.
std::vector<double> ReportedEdges(const QString& description) {
  static const QRegularExpression band(QStringLiteral("-3 dB band [^\n]*"));
  return StatedFrequencies(band.match(description).captured(0));
}

// What each copy for the simulator and the bench should hold, by the row's name of it.
std::string Expected(const QString& copy, const tarvex::Design& d, tarvex::PartSeries series) {
  using namespace tarvex;
  if (copy == "deck") return SpiceTestDeck(d);
  if (copy == "parts deck") return PartsTestDeck(d, series, kTypicalCoilQ);
  if (copy == "Touchstone") return Touchstone(d);
  return PartsTouchstone(d, series, kTypicalCoilQ);
}

}  // namespace

Q_DECLARE_METATYPE(tarvex::PartSeries)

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

  // The four copies for the simulator and the bench follow every item that was there before,
  // in that order, and only the design taken whole comes after them.
  void benchCopiesComeLast() {
    StartedForm f;
    TypicalDesign(f);
    const QStringList captions = UseMenu([&] { RightClickDisplay(f); });
    const QStringList bench{"Copy SPICE Test Deck", "Copy SPICE Test Deck of E24 Parts",
                            "Copy Touchstone",      "Copy Touchstone of E24 Parts",
                            "Copy Description",     "Copy Card Picture"};
    QCOMPARE(captions.mid(captions.size() - bench.size()), bench);
    qsizetype at = -1;
    for (const QString& c : {"Copy", "Select All", "Copy Values with Units", "Copy SPICE Netlist",
                             "Copy SPICE Netlist of E24 Parts", "Copy E24 Values",
                             "Copy Comparison of the 14 Networks", "Parts Series"}) {
      const qsizetype next = captions.indexOf(c);
      QVERIFY2(next > at, qPrintable(captions.join(", ")));
      at = next;
    }
  }

  void benchCopies_data() {
    QTest::addColumn<QString>("choice");  // of "Parts Series", before copying; empty for none
    QTest::addColumn<tarvex::PartSeries>("series");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("copy");
    const auto row = [](const char* name, const char* choice, tarvex::PartSeries series,
                        const char* caption, const char* copy) {
      QTest::newRow(name) << QString::fromUtf8(choice) << series << caption << copy;
    };
    using tarvex::PartSeries;
    row("test deck", "", PartSeries::E24, "Copy SPICE Test Deck", "deck");
    row("test deck of E24 parts", "", PartSeries::E24, "Copy SPICE Test Deck of E24 Parts",
        "parts deck");
    row("Touchstone", "", PartSeries::E24, "Copy Touchstone", "Touchstone");
    row("Touchstone of E24 parts", "", PartSeries::E24, "Copy Touchstone of E24 Parts",
        "parts Touchstone");
    row("test deck of E12 parts, E12 chosen", "E12 (±10 %)", PartSeries::E12,
        "Copy SPICE Test Deck of E12 Parts", "parts deck");
    row("Touchstone of E96 parts, E96 chosen", "E96 (±1 %)", PartSeries::E96,
        "Copy Touchstone of E96 Parts", "parts Touchstone");
  }

  // Each copy, chosen as a user chooses it, is the text the calculation writes for the design
  // that the display shows; the items of parts follow the chosen series.
  void benchCopies() {
    QFETCH(QString, choice);
    QFETCH(tarvex::PartSeries, series);
    QFETCH(QString, caption);
    QFETCH(QString, copy);
    StartedForm f;
    TypicalDesign(f);
    if (!choice.isEmpty()) SeriesMenu([&] { RightClickDisplay(f); }, choice);
    QApplication::clipboard()->clear();
    const QStringList captions = UseMenu([&] { RightClickDisplay(f); }, caption);
    QVERIFY2(captions.contains(caption), qPrintable(captions.join(", ")));
    const auto design = Designed(1, 50, 200, 1000, 3);
    QVERIFY(design);
    QCOMPARE(QApplication::clipboard()->text(),
             QString::fromStdString(Expected(copy, *design, series)));
  }

  void copiedDecksRun_data() {
    QTest::addColumn<QString>("caption");
    QTest::newRow("as designed") << "Copy SPICE Test Deck";
    QTest::newRow("of E24 parts") << "Copy SPICE Test Deck of E24 Parts";
  }

  // Each deck copied from the menu runs in ngspice as it is, under the comma-decimal locale too.
  // The deck as designed measures the gains at 2F0 and 3F0 that the display's description
  // states (to its two decimals) and the match at F0; the deck of parts, minus the insertion
  // loss of its build with coils of the loss figures' Q.
  void copiedDecksRun() {
    QFETCH(QString, caption);
    StartedForm f;
    TypicalDesign(f);
    QApplication::clipboard()->clear();
    UseMenu([&] { RightClickDisplay(f); }, caption);
    const spice::DeckRun run =
        spice::RunCompleteDeck(QApplication::clipboard()->text().toStdString());
    QVERIFY2(run.error.empty(), run.error.c_str());
    for (const char* name : {"gain_f0", "gain_2f0", "gain_3f0", "return_loss_f0"}) {
      QVERIFY2(run.measures.contains(name), run.output.c_str());
    }
    if (caption.endsWith("Parts")) {
      const auto design = Designed(1, 50, 200, 1000, 3);
      QVERIFY(design);
      const double loss = tarvex::InsertionLossDb(
          tarvex::PartsDesign(*design, tarvex::PartSeries::E24),
          {tarvex::kTypicalCoilQ, tarvex::kCapacitorQ});
      QVERIFY(std::fabs(run.measures.at("gain_f0") + loss) <= 0.01);
      return;
    }
    static const QRegularExpression harmonics(R"(2F0 (-\d+\.\d\d) dB, 3F0 (-\d+\.\d\d) dB)");
    const QString description = f.w(Control::txt_Values)->accessibleDescription();
    const QRegularExpressionMatch stated = harmonics.match(description);
    QVERIFY2(stated.hasMatch(), qPrintable(description));
    QVERIFY(std::fabs(run.measures.at("gain_2f0") - stated.captured(1).toDouble()) <= 0.015);
    QVERIFY(std::fabs(run.measures.at("gain_3f0") - stated.captured(2).toDouble()) <= 0.015);
    QVERIFY(run.measures.at("return_loss_f0") >= 60);
  }
};

QTEST_MAIN(TestSpiceMenu)
#include "test_spice_menu.moc"
