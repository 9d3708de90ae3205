// The texts made from a design: descriptions, E24 parts and the take-away texts.
#include <QtTest>
#include <string>

#include "analysis/sections.h"
#include "calc/num_text.h"
#include "designed.h"
#include "texts/design_text.h"
#include "texts/parts_text.h"
#include "texts/section_text.h"
#include "texts/spice_netlist.h"

using namespace tarvex;

namespace {

const std::string kMicro = "\u00B5";
const std::string kOhm = "\u03A9";

// Network at RS 50, RL 200, F0 1000 kHz and Q 3. qFatal ends the whole test run when no design
// comes out, because every caller needs one.
Design Typical(int network) {
  const auto design = Designed(network, 50, 200, 1000, 3);
  if (!design) qFatal("the typical design of network %d computes nothing", network);
  return *design;
}

}  // namespace

class TestDesignText : public QObject {
  Q_OBJECT

 private slots:
  // The display texts round to four significant digits (3.898 nF), but the netlist keeps six
  // (3.89849e-09). The parts texts show the nearest E24 values instead.
  void typicalDesign() {
    const Design design = Typical(1);
    QCOMPARE(ElementsDescription(design),
             "Network 1: shunt C1 3.898 nF, series L2 13.45 " + kMicro + "H, shunt C3 2.387 nF");
    QCOMPARE(DesignFacts(design),
             (std::vector<std::string>{"RS 50 " + kOhm, "RL 200 " + kOhm, "F0 1.000 MHz", "Q 3",
                                       "Total corrected Q 4.22"}));
    QCOMPARE(ValuesWithUnits(design), "C1 3.898 nF\nL2 13.45 " + kMicro + "H\nC3 2.387 nF\n");
    QCOMPARE(PartValuesCopy(design, PartSeries::E24),
             "C1 3.9 nF\nL2 13 " + kMicro + "H\nC3 2.4 nF\n");
    QCOMPARE(PartsLine(design, PartSeries::E24, MatchOfParts(design, PartSeries::E24)),
             "E24: C1 3.9 nF, L2 13 " + kMicro +
                 "H, C3 2.4 nF; return loss 23.8 dB at F0, worst 13.0 dB at \u00B15 %");
    QCOMPARE(SpiceNetlist(design),
             std::string("* Tarvex Design network 1: shunt C1, series L2, shunt C3\n"
                         "* RS 50 ohm, RL 200 ohm, F0 1000000 Hz, Q 3, total corrected Q 4.22\n"
                         "* Nodes: in on the source side, out on the load side, 0 ground\n"
                         ".subckt TARVEX_N1 in out\n"
                         "C1 in 0 3.89849e-09\n"
                         "L2 in out 1.34478e-05\n"
                         "C3 out 0 2.38733e-09\n"
                         ".ends\n"));
  }

  // A two-element network's Q is fixed by its resistances, so its facts end at "Q 3" with no total
  // corrected Q line.
  void twoElementsHaveNoTotalQ() {
    const Design design = Typical(13);
    QCOMPARE(DesignFacts(design).back(), std::string("Q 3"));
    QCOMPARE(ElementsDescription(design),
             "Network 13: series L1 13.78 " + kMicro + "H, shunt C2 1.378 nF");
  }

  void netlistNodes_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<QString>("elements");  // name and nodes of each element line
    // One row per network, indexed by network minus 1. Each element line gives its name and two
    // nodes, separated by "|". Networks 5 to 10 need an inner node n1.
    const char* rows[] = {
        "C1 in 0|L2 in out|C3 out 0",  "L1 in 0|C2 in out|L3 out 0",  "L1 in 0|L2 in out|C3 out 0",
        "C1 in 0|C2 in out|L3 out 0",  "L1 in n1|C2 n1 0|L3 n1 out",  "C1 in n1|L2 n1 0|C3 n1 out",
        "L1 in n1|C2 n1 0|C3 n1 out",  "C1 in n1|L2 n1 0|L3 n1 out",  "C1 in n1|L2 n1 out|C3 out 0",
        "L1 in n1|C2 n1 out|L3 out 0", "L1 in out|C2 out 0|L3 out 0", "C1 in out|L2 out 0|C3 out 0",
        "L1 in out|C2 out 0",          "C1 in out|L2 out 0",
    };
    for (int n = 1; n <= kNetworkCount; ++n) {
      QTest::newRow(qPrintable(QString("network %1").arg(n))) << n << rows[n - 1];
    }
  }

  // "in" on the source side, "out" on the load side, ground "0"; each value the held one in
  // six significant digits or more (networks 9 and 11 need seven to match within 0.001 %),
  // rounded correctly.
  void netlistNodes() {
    QFETCH(int, network);
    QFETCH(QString, elements);
    const Design design = Typical(network);
    // A netlist that ends in a newline splits into a trailing empty string. That is why the last
    // entry must be empty and the one before it ".ends".
    const QStringList lines = QString::fromStdString(SpiceNetlist(design)).split('\n');
    const qsizetype start = lines.indexOf(QString(".subckt TARVEX_N%1 in out").arg(network));
    // Comment lines always come before ".subckt", so its index must be above 0.
    QVERIFY(start > 0);
    QCOMPARE(lines.last(), QString());
    QCOMPARE(lines[lines.size() - 2], QString(".ends"));
    QStringList nodes;
    // The element lines lie between ".subckt" and ".ends". Line i is taken as element i - start -
    // 1, so the netlist must list the elements in the design's order.
    for (qsizetype i = start + 1; i < lines.size() - 2; ++i) {
      // The fourth space-separated field onward is the value.
      const QString value = lines[i].section(' ', 3);
      // Five to sixteen digits after the point means six to seventeen significant digits, with a
      // two-digit exponent.
      QVERIFY2(QRegularExpression("^[1-9]\\.\\d{5,16}e[-+]\\d\\d$").match(value).hasMatch(),
               qPrintable(lines[i]));
      const double held = design.elements[static_cast<std::size_t>(i - start - 1)].held;
      // The mantissa's digits are the characters before 'e' less the point: "3.89849e-09" has 'e'
      // at 7, so 6 digits.
      const qsizetype digits = value.indexOf('e') - 1;
      // Rounding correctly to d significant digits errs by at most half a unit in the last place,
      // which is 5·10^-d relative. An unreadable value becomes 0, gives a ratio of -1 and fails.
      QVERIFY(std::fabs(ToNumber(value.toStdString()).value_or(0) / held - 1) <
              5 * std::pow(10.0, -digits));
      // The name and both nodes, without the value, to compare with the row.
      nodes << lines[i].section(' ', 0, 2);
    }
    QCOMPARE(nodes.join('|'), elements);
  }

  // A design of several sections names the resistances it runs through and the Q each section
  // is designed at; networks 13 and 14 have no one Q to name.
  void sectionsDescription_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<int>("sections");
    QTest::addColumn<QString>("first");
    QTest::newRow("one") << 1 << 1
                         << "Network 1: shunt C1 3.898 nF, series L2 13.45 µH, shunt C3 2.387 nF";
    QTest::newRow("two") << 1 << 2
                         << "Network 1 in two sections through 100 Ω, each at Q 3: shunt C1 "
                            "6.366 nF, series L2 7.958 µH, shunt C3 7.958 nF, series L4 15.92 µH, "
                            "shunt C5 2.387 nF";
    QTest::newRow("three") << 1 << 3 << "Network 1 in three sections through 79.37 Ω and 126 Ω";
    QTest::newRow("fixed Q") << 13 << 2 << "Network 13 in two sections through 100 Ω: series L1";
  }
  void sectionsDescription() {
    QFETCH(int, network);
    QFETCH(int, sections);
    QFETCH(QString, first);
    const Sectioned split = InSections(*Designed(network, 50, 200, 1000, 3), sections);
    // Splitting can give no design, so this is checked before the text is read.
    QVERIFY(split.design);
    QVERIFY2(QString::fromStdString(ElementsDescription(*split.design)).startsWith(first),
             ElementsDescription(*split.design).c_str());
  }

  // Four significant digits, trailing zeros dropped, never an exponent.
  void throughText_data() {
    QTest::addColumn<double>("ohms");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 100.0 << "100";
    QTest::newRow("rounded") << 79.370052598 << "79.37";
    // 125.992… rounds to 126.0 at four digits, and the dropped trailing zero leaves "126".
    QTest::newRow("to a whole") << 125.992104989 << "126";
    QTest::newRow("large") << 15848.93192 << "15850";
    // Thirteen integer digits are still written out in full, not as an exponent.
    QTest::newRow("very large") << 1.234567e12 << "1235000000000";
    QTest::newRow("small") << 0.00123456 << "0.001235";
    // 9.99951 rounds to 10.00 at four digits, and dropping the zeros leaves "10".
    QTest::newRow("carries") << 9.99951 << "10";
  }
  void throughText() {
    QFETCH(double, ohms);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(ThroughText(ohms)), text);
  }
};

// No QApplication is created, so these tests run with no GUI objects.
QTEST_APPLESS_MAIN(TestDesignText)
#include "test_design_text.moc"
