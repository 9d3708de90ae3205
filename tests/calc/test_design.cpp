// Reading the design back from the display: the full result of the chosen network, agreeing
// with the module's own values, or nothing at all.
#include <QtTest>
#include <string>

#include "analysis/design.h"
#include "calc/calc_mod.h"
#include "calc/num_text.h"
#include "closing_instructions.h"
#include "designed.h"
#include "fake_window.h"
#include "network_rows.h"

using namespace tarvex;

namespace {

// The typical design of one network over a fake window: the module and the text it wrote.
struct Typical {
  FakeWindow window;
  CalcMod calc{window};

  explicit Typical(int network, double q = 3) { Compute(network, q); }
  void Compute(int network, double q) {
    window.text(Control::txt_F0) = "1000";
    NumOrText RS = 50.0, RL = 200.0, Freq, Q = q, Num = static_cast<double>(network);
    calc.CalcLC(RS, RL, Freq, Q, Num);
  }
  std::string Result() { return window.text(Control::txt_Values); }
  std::optional<Design> Read(int network, const std::string& display) const {
    return ReadDesign(network, display, calc.Values(), 50, 200, 1e6, "3");
  }
};

}  // namespace

class TestDesign : public QObject {
  Q_OBJECT

 private slots:
  void readsTheTypicalDesign() {
    Typical t(1);
    const auto design = t.Read(1, t.Result() + kClosingInstructions);
    QVERIFY(design);
    QCOMPARE(design->network, 1);
    QCOMPARE(design->rs, 50.0);
    QCOMPARE(design->rl, 200.0);
    QCOMPARE(design->f0, 1e6);
    QCOMPARE(design->q, std::string("3"));
    QCOMPARE(design->totalQ, std::string("4.22"));
    QCOMPARE(design->elements.size(), std::size_t{3});
    const double shown[] = {3.898e-9, 1.345e-5, 2.387e-9};
    const char* names[] = {"C1", "L2", "C3"};
    for (std::size_t i = 0; i < 3; ++i) {
      QCOMPARE(design->elements[i].element.name, std::string_view(names[i]));
      QCOMPARE(design->elements[i].shown, shown[i]);
    }
    QCOMPARE(design->elements[0].held, t.calc.Values().C1);
    QCOMPARE(design->elements[2].held, static_cast<double>(t.calc.Values().C3));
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

  void nothingWithoutTheFullResult_data() {
    QTest::addColumn<int>("computed");  // the network whose result the display holds
    QTest::addColumn<int>("read");      // the network the design is read for
    QTest::addColumn<QString>("display");
    QTest::addColumn<bool>("found");
    // "%1" stands for the result text that the computed network wrote, "%2" for it without its
    // last line.
    const QString closing = kClosingInstructions;
    QTest::newRow("result and closing instructions") << 3 << 3 << "%1" + closing << true;
    QTest::newRow("result alone") << 3 << 3 << "%1" << true;
    QTest::newRow("network 13, two lines") << 13 << 13 << "%1" + closing << true;
    QTest::newRow("empty display") << 1 << 1 << "" << false;
    QTest::newRow("entry prompt") << 1 << 1
                                  << "Enter RS, RL and F0 values\r\n\r\nThen click Continue"
                                  << false;
    QTest::newRow("minimum-Q prompt")
        << 1 << 1
        << "For item 1 Minimum Q = 1.73\r\n\r\nEnter Q value greater than Minimum Q\r\n\r\n"
           "Click Continue or Get LC"
        << false;
    QTest::newRow("no result written, closing instructions only")
        << 1 << 1 << closing.mid(4) << false;
    QTest::newRow("network 1's result read for network 3") << 1 << 3 << "%1" + closing << false;
    QTest::newRow("network 5's result read for network 1: blank after the sign")
        << 5 << 1 << "%1" + closing << false;
    QTest::newRow("network 11's result read for network 13: a line more")
        << 11 << 13 << "%1" + closing << false;
    QTest::newRow("network 13's result read for network 11: a line less")
        << 13 << 11 << "%1" + closing << false;
    QTest::newRow("total corrected Q missing") << 3 << 3 << "%2" + closing << false;
    QTest::newRow("text before the result") << 3 << 3 << "\r\n%1" + closing << false;
    QTest::newRow("network 0") << 1 << 0 << "%1" + closing << false;
    QTest::newRow("network 15") << 1 << 15 << "%1" + closing << false;
  }

  void nothingWithoutTheFullResult() {
    QFETCH(int, computed);
    QFETCH(int, read);
    QFETCH(QString, display);
    QFETCH(bool, found);
    Typical t(computed);
    const QString result = QString::fromStdString(t.Result());
    const std::string text = QString(display)
                                 .replace("%1", result)
                                 .replace("%2", result.left(result.lastIndexOf("\r\n")))
                                 .toStdString();
    QCOMPARE(t.Read(read, text).has_value(), found);
  }

  // After another calculation the module holds other values: a display that still shows the
  // earlier result no longer describes them.
  void nothingWhenTheModuleHoldsAnotherResult() {
    Typical t(1);
    const std::string earlier = t.Result() + kClosingInstructions;
    t.Compute(1, 4);
    QVERIFY(!t.Read(1, earlier));
    QVERIFY(t.Read(1, t.Result() + kClosingInstructions));
  }

  void nothingForUnusableDesignValues_data() {
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("f0");
    QTest::newRow("zero RS") << 0.0 << 1e6;
    QTest::newRow("infinite F0") << 50.0 << std::numeric_limits<double>::infinity();
    QTest::newRow("nan F0") << 50.0 << std::numeric_limits<double>::quiet_NaN();
  }

  void nothingForUnusableDesignValues() {
    QFETCH(double, rs);
    QFETCH(double, f0);
    Typical t(1);
    QVERIFY(!ReadDesign(1, t.Result(), t.calc.Values(), rs, 200, f0, "3"));
  }
};

QTEST_APPLESS_MAIN(TestDesign)
#include "test_design.moc"
