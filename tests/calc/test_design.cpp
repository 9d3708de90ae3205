// What "Get LC" computes, as one value: the result the display shows, the design the cards and
// copies are made from, or why there are no values; never read back from the display's text.
#include <QtTest>
#include <stdexcept>
#include <string>

#include "analysis/design.h"
#include "calc/calc_mod.h"
#include "calc/num_text.h"
#include "designed.h"
#include "fake_window.h"
#include "network_rows.h"

using namespace tarvex;

namespace {

// One "Get LC" calculation over a fake window, F0 1000 kHz, RS 50, RL 200.
struct Calculated {
  FakeWindow window;
  CalcMod calc{window};

  Calculated(double network, NumOrText Q, const std::string& f0kHz = "1000") {
    window.text(Control::txt_F0) = f0kHz;
    NumOrText RS = 50.0, RL = 200.0, Freq, Num = network;
    calc.CalcLC(RS, RL, Freq, Q, Num);
  }
};

}  // namespace

class TestDesign : public QObject {
  Q_OBJECT

 private slots:
  // The result is what the display shows, and the design carries it with the module's values.
  void theResultIsWhatTheDisplayShows() {
    Calculated c(1, std::string("3"));
    QVERIFY(c.calc.LastResult());
    const LcResult& r = *c.calc.LastResult();
    QCOMPARE(r.lines, c.window.text(Control::txt_Values));
    QCOMPARE(r.lines, std::string("C1=3.898E-09\r\nL2=1.345E-05\r\nC3=2.387E-09\r\n"
                                  "Total Corrected Q=4.22"));
    QVERIFY(!r.why);
    const std::optional<Design> design = DesignOf(r);
    QVERIFY(design);
    QCOMPARE(design->network, 1);
    QCOMPARE(design->rs, 50.0);
    QCOMPARE(design->rl, 200.0);
    QCOMPARE(design->f0, 1e6);
    QCOMPARE(design->q, std::string("3"));
    QCOMPARE(design->usedQ, 3.0);
    QCOMPARE(design->totalQ, std::string("4.22"));
    const double shown[] = {3.898e-9, 1.345e-5, 2.387e-9};
    const char* names[] = {"C1", "L2", "C3"};
    QCOMPARE(design->elements.size(), std::size_t{3});
    for (std::size_t i = 0; i < 3; ++i) {
      QCOMPARE(design->elements[i].element.name, std::string_view(names[i]));
      QCOMPARE(design->elements[i].shown, shown[i]);
    }
    QCOMPARE(design->elements[0].held, c.calc.Values().C1);
    QCOMPARE(design->elements[2].held, static_cast<double>(c.calc.Values().C3));
  }

  void heldValuesArePositiveMagnitudes_data() {
    AddNetworkRows<QString>("totalQ", {"4.22", "4.22", "3.00", "3.00", "4.22", "4.22", "3.00",
                                       "3.00", "4.73", "4.73", "4.73", "4.73", "", ""});
  }

  // Several networks hold an element with the opposite sign and show it negated; the third
  // capacitor is held in single precision. The design carries the magnitude as held.
  void heldValuesArePositiveMagnitudes() {
    QFETCH(int, network);
    QFETCH(QString, totalQ);
    const auto design = Designed(network, 50, 200, 1000, 3);
    QVERIFY(design);
    QCOMPARE(design->totalQ, totalQ.toStdString());
    const auto elements = NetworkArrangement(network).elements();
    QCOMPARE(design->elements.size(), elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
      const DesignedElement& e = design->elements[i];
      QCOMPARE(e.element.name, elements[i].name);
      QVERIFY(e.held > 0);
      QCOMPARE(FormatPattern(e.held, "0.000E+00"), FormatPattern(e.shown, "0.000E+00"));
    }
  }

  void theQUsedAndItsText_data() {
    QTest::addColumn<double>("network");
    QTest::addColumn<QString>("typed");  // the Q field's text; empty: a raised Q, held as number
    QTest::addColumn<double>("raised");
    QTest::addColumn<QString>("qText");
    QTest::newRow("typed") << 1.0 << "3" << 0.0 << "3";
    QTest::newRow("typed with blanks") << 1.0 << " 3 " << 0.0 << "3";
    QTest::newRow("typed with a trailing point") << 1.0 << "2." << 0.0 << "2.";
    QTest::newRow("trailing text: the number used") << 1.0 << "3 x" << 0.0 << "3";
    QTest::newRow("raised") << 1.0 << "" << 1.76 << "1.76";
    QTest::newRow("raised to a whole number") << 1.0 << "" << 2.0 << "2.";
    QTest::newRow("network 13: the fixed Q as the check wrote it")
        << 13.0 << "1.732" << 0.0 << "1.732";
  }

  // The Q the result names is the field's text as "Get LC" used it, and the Q it carries the
  // very number the formulas used.
  void theQUsedAndItsText() {
    QFETCH(double, network);
    QFETCH(QString, typed);
    QFETCH(double, raised);
    QFETCH(QString, qText);
    const NumOrText Q = typed.isEmpty() ? NumOrText(raised) : NumOrText(typed.toStdString());
    Calculated c(network, Q);
    QVERIFY(c.calc.LastResult());
    QCOMPARE(QString::fromStdString(c.calc.LastResult()->qText), qText);
    QCOMPARE(c.calc.LastResult()->q, Q.Number());
  }

  // A Q typed with more digits than a text of fifteen keeps, and something after them, is
  // carried at the precision the formulas used it, not as the rounding its text shows.
  void aLongTypedQIsCarriedAtFullPrecision() {
    const std::string typed = "3.14159265358979323x";
    Calculated c(1, typed);
    const std::optional<Design> design = DesignOf(*c.calc.LastResult());
    QVERIFY(design);
    QCOMPARE(design->usedQ, ReadNumber(typed));
    QVERIFY(design->usedQ != ReadNumber(design->q));
  }

  // Where the module writes no values, the result says why and makes no design, and the display
  // keeps what it held.
  void noValuesGiveAReasonAndNoDesign() {
    Calculated c(1, std::string("3"), "1E+40");
    QVERIFY(c.calc.LastResult());
    const LcResult& r = *c.calc.LastResult();
    QVERIFY(r.why);
    QCOMPARE(r.why->cause, NoValues::Cause::OutsideSingle);
    QVERIFY(r.lines.empty());
    QVERIFY(!DesignOf(r));
    QCOMPARE(c.window.text(Control::txt_Values), std::string());
  }

  // A fractional network number selects no network: nothing is computed, and nothing kept.
  void aFractionalNetworkComputesNothing() {
    Calculated c(2.5, std::string("3"));
    QVERIFY(!c.calc.LastResult());
    QVERIFY(!c.calc.WhyNoValues());
  }

  // A number naming none of the fourteen is a caller's fault, never the values of another
  // network's formulas.
  void anUnknownNetworkIsAnError_data() {
    QTest::addColumn<int>("network");
    QTest::newRow("0") << 0;
    QTest::newRow("15") << 15;
    QTest::newRow("-1") << -1;
  }
  void anUnknownNetworkIsAnError() {
    QFETCH(int, network);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, CalculateLC(network, 50, 200, 1e6, 3, "3"));
  }
};

QTEST_APPLESS_MAIN(TestDesign)
#include "test_design.moc"
