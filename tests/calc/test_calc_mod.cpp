/*
 * Tests the calculation module over a FakeWindow, with no Qt window or QApplication. Each test
 * builds a Design, writes the fields the module reads as text into the fake window, and calls
 * AskVals, CheckVals or CalcLC. It then compares what the module left: field texts, the result
 * area, focus, visibility, message boxes, the NumOrText values it wrote back, and its stored
 * element values. Most cases are data-driven: each `_data` function adds columns and rows, and the
 * test of the same name fetches one row per run.
 */
#include <QtTest>
#include <cmath>
#include <string>

#include "calc/calc_mod.h"
#include "fake_window.h"

using namespace tarvex;
using C = tarvex::Control;

namespace {

// Joins with "\r\n", the separator the result area uses, so a list of expected lines compares to
// the whole text in one QCOMPARE.
std::string Lines(const QStringList& lines) { return lines.join("\r\n").toStdString(); }

// The design values as the window holds them, and the module under test over a fake window.
struct Design {
  // Must stay declared before `calc`: members are built in declaration order, and `calc` is built
  // over this window.
  FakeWindow window;
  CalcMod calc{window};
  // The caller-held values the module takes by reference and may rewrite. CheckVals writes RS,
  // Freq and MinQ, and CalcLC sets Freq from the F0 field, so tests read these back after the
  // call.
  NumOrText RS, RL, Num, Freq, Q, MinQ;

  // F0 reaches the module only as the field's text, in kHz (for example "1000" gives Freq 1e6 Hz).
  // RS, RL, Q and Num go in as values, and the result area's text comes back.
  std::string CalcLC(double rs, double rl, const std::string& f0, NumOrText q, double num) {
    window.text(C::txt_F0) = f0;
    RS = rs;
    RL = rl;
    Q = std::move(q);
    Num = num;
    calc.CalcLC(RS, RL, Freq, Q, Num);
    return window.text(C::txt_Values);
  }
};

}  // namespace

class TestCalcMod : public QObject {
  Q_OBJECT

 private slots:
  void askVals() {
    Design d;
    // Made visible first, so the last check proves AskVals hides "Get LC" rather than finding it
    // already hidden.
    d.window.visible[static_cast<int>(C::cmd_GetLC)] = true;
    d.calc.AskVals();
    QCOMPARE(d.window.text(C::txt_Values),
             std::string("Enter RS, RL and F0 values\r\n\r\nThen click Continue"));
    QCOMPARE(d.window.focus, std::optional<C>(C::txt_RS));
    QVERIFY(d.window.isVisible(C::cmd_Continue));
    QVERIFY(!d.window.isVisible(C::cmd_GetLC));
  }

  void checkVals_data() {
    QTest::addColumn<double>("num");
    QTest::addColumn<QStringList>("entries");  // RS, RL, F0 as typed
    QTest::addColumn<QStringList>("fields");   // RS, RL, F0 as the fields show them afterwards
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("freq");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("qField");
    QTest::addColumn<bool>("focusToQ");

    // Minimum Q in the prompts below is sqrt(RL/RS - 1), as checkVals asserts. For example, 50 and
    // 200 give sqrt(3) = 1.73, and equal values give ".00", printed with no leading zero.
    const QString tail =
        "\r\n\r\nEnter Q value greater than Minimum Q\r\n\r\nClick Continue or Get LC";
    // Rows for networks 13, 14 and 12.5 expect this prompt instead: the Q field is filled with the
    // minimum Q to three decimals, and focus stays off Q.
    const QString single =
        "For Numbers 13 and 14\r\nSingly-loaded Q = %1  fixed value.\r\n\r\n"
        "Click Continue or Get LC";
    QTest::newRow("all empty, network 3")
        << 3.0 << QStringList{"", "", ""} << QStringList{"50", "100", "1000"} << 50.0 << 1e6 << ""
        << "For item 3 Minimum Q = 1.00" + tail << "typed" << true;
    QTest::newRow("all empty, network 13")
        << 13.0 << QStringList{"", "", ""} << QStringList{"50", "100", "1000"} << 50.0 << 1e6 << ""
        << single.arg("1.000") << "1.000" << false;
    QTest::newRow("typical design") << 1.0 << QStringList{"50", "200", "1000"}
                                    << QStringList{"50", "200", "1000"} << 50.0 << 1e6 << ""
                                    << "For item 1 Minimum Q = 1.73" + tail << "typed" << true;
    QTest::newRow("RS equal to RL allowed on network 1")
        << 1.0 << QStringList{"100", "100", "1000"} << QStringList{"100", "100", "1000"} << 100.0
        << 1e6 << ""
        << "For item 1 Minimum Q = .00" + tail << "typed" << true;
    // For this row RS is corrected to 0.9995 of RL (100 becomes 99.95), giving minimum Q
    // sqrt(100/99.95 - 1) = 0.0224, shown ".02". Network 2 instead sets RS equal to RL, and
    // network 1 accepts equality with no message.
    QTest::newRow("RS equal to RL corrected on network 3")
        << 3.0 << QStringList{"100", "100", "1000"} << QStringList{"99.95", "100", "1000"} << 99.95
        << 1e6 << "RS must be < RL"
        << "For item 3 Minimum Q = .02" + tail << "typed" << true;
    QTest::newRow("RS above RL on network 2")
        << 2.0 << QStringList{"150", "100", "1000"} << QStringList{"100", "100", "1000"} << 100.0
        << 1e6 << "RS must be =< RL"
        << "For item 2 Minimum Q = .00" + tail << "typed" << true;
    QTest::newRow("RS above RL on network 14")
        << 14.0 << QStringList{"150", "100", "1000"} << QStringList{"99.95", "100", "1000"} << 99.95
        << 1e6 << "RS must be < RL" << single.arg("0.022") << "0.022" << false;
    // 75 × 0.9995 = 74.9625 is kept in RS, but the field shows it rounded to "74.96". F0 "1" is 1
    // kHz, so 1e3 Hz.
    QTest::newRow("RS corrected to a value shown rounded")
        << 3.0 << QStringList{"75", "75", "1"} << QStringList{"74.96", "75", "1"} << 74.9625 << 1e3
        << "RS must be < RL"
        << "For item 3 Minimum Q = .02" + tail << "typed" << true;
    QTest::newRow("RS 5 and RL 5 on network 3")
        << 3.0 << QStringList{"5", "5", "1000"} << QStringList{"5", "5", "1000"} << 4.9975 << 1e6
        << "RS must be < RL"
        << "For item 3 Minimum Q = .02" + tail << "typed" << true;
    // Only the RS field is rewritten to its leading number. RL and F0 keep the typed text but
    // compute with 100 and 2e3 kHz, so minimum Q is sqrt(100/12 - 1) = 2.71.
    QTest::newRow("trailing letters: RS normalised, RL and F0 kept")
        << 4.0 << QStringList{"12abc", "100abc", "2e3 kHz"}
        << QStringList{"12", "100abc", "2e3 kHz"} << 12.0 << 2e6 << ""
        << "For item 4 Minimum Q = 2.71" + tail << "typed" << true;
    QTest::newRow("negative, zero and letters take defaults")
        << 1.0 << QStringList{"-5", "0", "abc"} << QStringList{"50", "100", "1000"} << 50.0 << 1e6
        << ""
        << "For item 1 Minimum Q = 1.00" + tail << "typed" << true;
    QTest::newRow("just below the threshold takes the default")
        << 1.0 << QStringList{"0.000001", "100", "1000"} << QStringList{"50", "100", "1000"} << 50.0
        << 1e6 << ""
        << "For item 1 Minimum Q = 1.00" + tail << "typed" << true;
    // 0.00001 is the smallest RS accepted (0.000001 takes the default of 50), and the field shows
    // it as "0". With RL 0.00004, minimum Q is sqrt(4 - 1) = 1.73.
    QTest::newRow("exactly the threshold is accepted and shown as 0")
        << 1.0 << QStringList{"0.00001", "0.00004", "1000"} << QStringList{"0", "0.00004", "1000"}
        << 0.00001 << 1e6 << ""
        << "For item 1 Minimum Q = 1.73" + tail << "typed" << true;
    QTest::newRow("fractional network number 2.5")
        << 2.5 << QStringList{"100", "100", "1000"} << QStringList{"99.95", "100", "1000"} << 99.95
        << 1e6 << "RS must be < RL"
        << "For item 2.5 Minimum Q = .02" + tail << "typed" << true;
    QTest::newRow("fractional network number 12.5 gets the singly-loaded prompt")
        << 12.5 << QStringList{"", "", ""} << QStringList{"50", "100", "1000"} << 50.0 << 1e6 << ""
        << single.arg("1.000") << "1.000" << false;
    QTest::newRow("F0 whose Hz value leaves a double takes the default")
        << 1.0 << QStringList{"50", "100", "1e306"} << QStringList{"50", "100", "1000"} << 50.0
        << 1e6 << ""
        << "For item 1 Minimum Q = 1.00" + tail << "typed" << true;
    // Only RL falls back to 100, and RS stays 1e-5. The result is minimum Q sqrt(100/1e-5 - 1) =
    // 3162.28.
    QTest::newRow("RL whose ratio to RS leaves a double takes the default")
        << 1.0 << QStringList{"1e-5", "1e308", "1000"} << QStringList{"0", "100", "1000"} << 1e-5
        << 1e6 << ""
        << "For item 1 Minimum Q = 3162.28" + tail << "typed" << true;
    QTest::newRow("entries beyond a double take the defaults")
        << 1.0 << QStringList{"1e400", "-1e400", "1e-400"} << QStringList{"50", "100", "1000"}
        << 50.0 << 1e6 << ""
        << "For item 1 Minimum Q = 1.00" + tail << "typed" << true;
  }
  void checkVals() {
    QFETCH(double, num);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, fields);
    QFETCH(double, rs);
    QFETCH(double, freq);
    QFETCH(QString, message);
    QFETCH(QString, prompt);
    QFETCH(QString, qField);
    QFETCH(bool, focusToQ);

    Design d;
    d.window.text(C::txt_RS) = entries[0].toStdString();
    d.window.text(C::txt_RL) = entries[1].toStdString();
    d.window.text(C::txt_F0) = entries[2].toStdString();
    // A marker text, so each row shows whether the module overwrote the Q field (singly-loaded
    // networks) or left it alone.
    d.window.text(C::txt_Q) = "typed";
    d.Num = num;
    d.calc.CheckVals(d.RS, d.RL, d.Num, d.Freq, d.MinQ);

    QVERIFY(d.window.isVisible(C::txt_Q));
    QCOMPARE(QString::fromStdString(d.window.text(C::txt_RS)), fields[0]);
    QCOMPARE(QString::fromStdString(d.window.text(C::txt_RL)), fields[1]);
    QCOMPARE(QString::fromStdString(d.window.text(C::txt_F0)), fields[2]);
    QCOMPARE(d.RS.Number(), rs);
    QCOMPARE(d.Freq.Number(), freq);
    // Checked against RL as the module left it and the expected RS, so a defaulted or corrected
    // value must feed the minimum Q.
    QCOMPARE(d.MinQ.Number(), std::sqrt(d.RL.Number() / rs - 1));
    QCOMPARE(d.Num.Number(), num);  // read, never changed
    if (message.isEmpty()) {
      QVERIFY(d.window.messages.empty());
    } else {
      QCOMPARE(d.window.messages.size(), std::size_t{1});
      QCOMPARE(QString::fromStdString(d.window.messages[0].first), message);
      // Every correction row expects exactly one box, titled "RS TOO LARGE".
      QCOMPARE(d.window.messages[0].second, std::string("RS TOO LARGE"));
    }
    QCOMPARE(QString::fromStdString(d.window.text(C::txt_Values)), prompt);
    QCOMPARE(QString::fromStdString(d.window.text(C::txt_Q)), qField);
    QCOMPARE(d.window.focus == C::txt_Q, focusToQ);
    // Any focus the module sets must be the Q field, and only in rows that expect it.
    QVERIFY(!d.window.focus || focusToQ);
  }

  // Every row is the typical design: RS 50, RL 200, F0 1000 kHz, Q 3. Network 1 prints with no
  // space after "=", the others with one. Networks 13 and 14 print two elements and no total Q.
  void workedExample_data() {
    QTest::addColumn<double>("num");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("network 1") << 1.0
                               << QStringList{"C1=3.898E-09", "L2=1.345E-05", "C3=2.387E-09",
                                              "Total Corrected Q=4.22"};
    QTest::newRow("network 2") << 2.0
                               << QStringList{"L1= 6.497E-06", "C2= 1.884E-09", "L3= 1.061E-05",
                                              "Total Corrected Q=4.22"};
    QTest::newRow("network 3") << 3.0
                               << QStringList{"L1= 6.497E-06", "L2= 5.651E-06", "C3= 2.387E-09",
                                              "Total Corrected Q=3.00"};
    QTest::newRow("network 4") << 4.0
                               << QStringList{"C1= 3.898E-09", "C2= 4.483E-09", "L3= 1.061E-05",
                                              "Total Corrected Q=3.00"};
    QTest::newRow("network 5") << 5.0
                               << QStringList{"L1= 2.387E-05", "C2= 1.345E-09", "L3= 3.898E-05",
                                              "Total Corrected Q=4.22"};
    QTest::newRow("network 6") << 6.0
                               << QStringList{"C1= 1.061E-09", "L2= 1.884E-05", "C3= 6.497E-10",
                                              "Total Corrected Q=4.22"};
    QTest::newRow("network 7") << 7.0
                               << QStringList{"L1= 2.387E-05", "C2= 5.651E-10", "C3= 6.497E-10",
                                              "Total Corrected Q=3.00"};
    QTest::newRow("network 8") << 8.0
                               << QStringList{"C1= 1.061E-09", "L2= 4.483E-05", "L3= 3.898E-05",
                                              "Total Corrected Q=3.00"};
    QTest::newRow("network 9") << 9.0
                               << QStringList{"C1= 1.061E-09", "L2= 3.766E-05", "C3= 1.378E-09",
                                              "Total Corrected Q=4.73"};
    QTest::newRow("network 10") << 10.0
                                << QStringList{"L1= 2.387E-05", "C2= 6.727E-10", "L3= 1.838E-05",
                                               "Total Corrected Q=4.73"};
    QTest::newRow("network 11") << 11.0
                                << QStringList{"L1= 1.378E-05", "C2= 3.766E-09", "L3= 1.061E-05",
                                               "Total Corrected Q=4.73"};
    QTest::newRow("network 12") << 12.0
                                << QStringList{"C1= 1.838E-09", "L2= 6.727E-06", "C3= 2.387E-09",
                                               "Total Corrected Q=4.73"};
    QTest::newRow("network 13") << 13.0 << QStringList{"L1= 1.378E-05", "C2= 1.378E-09"};
    QTest::newRow("network 14") << 14.0 << QStringList{"C1= 1.838E-09", "L2= 1.838E-05"};
  }
  void workedExample() {
    QFETCH(double, num);
    QFETCH(QStringList, lines);
    Design d;
    QCOMPARE(d.CalcLC(50, 200, "1000", 3.0, num), Lines(lines));
    QCOMPARE(d.Freq.Number(), 1e6);
  }

  // Each row gives Q as text through NumOrText, so the parsing of text Q is tested along with the
  // formulas.
  void specialCases_data() {
    QTest::addColumn<double>("num");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<QString>("f0");
    QTest::addColumn<QString>("q");          // held as text
    QTest::addColumn<QStringList>("lines");  // an empty line is not compared
    QTest::newRow("single-precision C3, network 1")
        << 1.0 << 50.0 << 100.0 << "4364"
        << "5"
        << QStringList{"C1=2.527E-09", "L2=1.187E-06", "C3=1.824E-09", "Total Corrected Q=8.46"};
    QTest::newRow("single-precision C3, network 3")
        << 3.0 << 50.0 << 100.0 << "4364"
        << "5" << QStringList{"", "", "C3= 1.824E-09", ""};
    QTest::newRow("single-precision C3, network 12")
        << 12.0 << 50.0 << 100.0 << "4364"
        << "5" << QStringList{"", "", "C3= 1.824E-09", ""};
    QTest::newRow("RS equal to RL, network 1")
        << 1.0 << 50.0 << 50.0 << "1000"
        << "2"
        << QStringList{"C1=6.366E-09", "L2=6.366E-06", "C3=6.366E-09", "Total Corrected Q=4.00"};
    QTest::newRow("RS equal to RL, network 5")
        << 5.0 << 50.0 << 50.0 << "1000"
        << "2"
        << QStringList{"L1= 1.592E-05", "C2= 2.546E-09", "L3= 1.592E-05", "Total Corrected Q=4.00"};
    QTest::newRow("defaults with raised Q, network 9")
        << 9.0 << 50.0 << 100.0 << "1000"
        << "1.02"
        << QStringList{"C1= 3.121E-09", "L2= 1.607E-05", "C3= 1.592E-09", "Total Corrected Q=2.02"};
    // Q "abc" gives the same two elements a number would, since networks 13 and 14 do not read Q.
    QTest::newRow("defaults, network 13 ignores a Q that is no number")
        << 13.0 << 50.0 << 100.0 << "1000"
        << "abc" << QStringList{"L1= 7.958E-06", "C2= 1.592E-09"};
    QTest::newRow("Q as text on network 3 is shown as Q")
        << 3.0 << 50.0 << 200.0 << "1000"
        << "3" << QStringList{"", "", "", "Total Corrected Q=3.00"};
    QTest::newRow("F0 with trailing letters computes with its leading number")
        << 1.0 << 50.0 << 200.0 << "1000abc"
        << "3"
        << QStringList{"C1=3.898E-09", "L2=1.345E-05", "C3=2.387E-09", "Total Corrected Q=4.22"};
    QTest::newRow("Q with a trailing word computes with its leading number")
        << 1.0 << 50.0 << 200.0 << "1000"
        << "3 x"
        << QStringList{"C1=3.898E-09", "L2=1.345E-05", "C3=2.387E-09", "Total Corrected Q=4.22"};
    // F0 0.001 kHz is 1 Hz, which pushes inductors above 1 H. This checks that a positive exponent
    // prints as "E+01".
    QTest::newRow("exponent of a large element value")
        << 5.0 << 50.0 << 200.0 << "0.001"
        << "3"
        << QStringList{"L1= 2.387E+01", "C2= 1.345E-03", "L3= 3.898E+01", "Total Corrected Q=4.22"};
  }
  void specialCases() {
    QFETCH(double, num);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(QString, f0);
    QFETCH(QString, q);
    QFETCH(QStringList, lines);
    Design d;
    const QStringList shown =
        QString::fromStdString(d.CalcLC(rs, rl, f0.toStdString(), NumOrText(q.toStdString()), num))
            .split("\r\n");
    // The line count is compared first, so a missing or extra line fails even where the expected
    // entries are left blank.
    QCOMPARE(shown.size(), lines.size());
    for (int i = 0; i < lines.size(); ++i) {
      if (!lines[i].isEmpty()) QCOMPARE(shown[i], lines[i]);
    }
  }

  // Over every whole network, 1 to 14, a Q of "3" typed as text must give the exact result text
  // that the number 3.0 gives.
  void qAsTextOrNumberGivesTheSameResult() {
    for (double num = 1; num <= 14; ++num) {
      Design asText, asNumber;
      QCOMPARE(asText.CalcLC(50, 200, "1000", NumOrText(std::string("3")), num),
               asNumber.CalcLC(50, 200, "1000", 3.0, num));
    }
  }

  void fractionalNetworkChangesOnlyFreq() {
    Design d;
    d.CalcLC(50, 200, "1000", 3.0, 1);
    const ElementValues before = d.calc.Values();
    // The result area is cleared first, so the empty text checked below proves the
    // fractional-network call wrote nothing. The F0 field still moves Freq to 2e6.
    d.window.text(C::txt_Values).clear();
    d.CalcLC(50, 200, "2000", 3.0, 2.5);
    QCOMPARE(d.window.text(C::txt_Values), std::string());
    QCOMPARE(d.Freq.Number(), 2e6);
    const ElementValues after = d.calc.Values();
    QCOMPARE(after.C1, before.C1);
    QCOMPARE(after.C3, before.C3);
    QCOMPARE(after.X1, before.X1);
  }

  // The module keeps element values between calls. Network 3 writes L1, L2 and C3, so C1 from
  // network 1 survives.
  void valuesPersistBetweenCalls() {
    Design d;
    d.CalcLC(50, 200, "1000", 3.0, 1);  // writes C1, L2, C3
    const double c1 = d.calc.Values().C1;
    d.CalcLC(50, 200, "1000", 3.0, 3);  // writes L1, L2, C3 but not C1
    QCOMPARE(d.calc.Values().C1, c1);
    QVERIFY(d.calc.Values().L1 > 0);
  }

  void correctedRsIsStoredBeforeTheBoxOpens() {
    // Records RS from inside ShowMessage, proving the corrected value is already stored when the
    // box opens. A caller reacting to the box would see 99.95, not 100.
    struct Recording : FakeWindow {
      NumOrText* rs = nullptr;
      double rsWhenShown = 0;
      void ShowMessage(std::string_view text, std::string_view title) override {
        rsWhenShown = rs->Number();
        FakeWindow::ShowMessage(text, title);
      }
    } window;
    CalcMod calc(window);
    NumOrText RS, RL, Num = 3.0, Freq, MinQ;
    window.rs = &RS;
    window.text(C::txt_RS) = "100";
    window.text(C::txt_RL) = "100";
    calc.CheckVals(RS, RL, Num, Freq, MinQ);
    QCOMPARE(window.rsWhenShown, 99.95);
  }

  // A Q at the minimum makes a formula divide by zero; the result area then stays as the
  // caller left it instead of showing an infinite or negative element, and the module keeps
  // why, until a calculation that writes values.
  void noResultWhereTheFormulasBreakDown_data() {
    // With RS 50 and RL 100 the minimum Q is 1. Q 1 on networks 3 and 7 is LostDigits, and Q 0.5
    // on network 1 is NoSolution.
    QTest::addColumn<double>("num");
    QTest::addColumn<double>("q");
    QTest::addColumn<int>("cause");
    const int lost = static_cast<int>(NoValues::Cause::LostDigits);
    QTest::newRow("network 3 at the minimum Q") << 3.0 << 1.0 << lost;
    QTest::newRow("network 1 below the minimum Q")
        << 1.0 << 0.5 << static_cast<int>(NoValues::Cause::NoSolution);
    QTest::newRow("network 7 at the minimum Q") << 7.0 << 1.0 << lost;
  }
  void noResultWhereTheFormulasBreakDown() {
    QFETCH(double, num);
    QFETCH(double, q);
    QFETCH(int, cause);
    Design d;
    QCOMPARE(d.CalcLC(50, 100, "1000", q, num), std::string());
    QVERIFY(d.calc.WhyNoValues());
    QCOMPARE(static_cast<int>(d.calc.WhyNoValues()->cause), cause);
    QCOMPARE(d.calc.WhyNoValues()->network, static_cast<int>(num));
    // A later call with Q 3 writes values, and that must clear the kept cause.
    QVERIFY(!d.CalcLC(50, 100, "1000", 3.0, num).empty());
    QVERIFY(!d.calc.WhyNoValues());
  }
};

// Builds main without a QApplication, which these tests do not need because the module runs over
// FakeWindow.
QTEST_APPLESS_MAIN(TestCalcMod)
#include "test_calc_mod.moc"
