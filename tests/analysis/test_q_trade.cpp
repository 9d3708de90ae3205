// How the design moves with Q: the Qs of the lines, the designs "Get LC" makes at them, and every
// line's band, harmonics and loss against circuit theory (chain matrices).
#include <QRegularExpression>
#include <QtTest>
#include <cmath>

#include "analysis/q_trade.h"
#include "calc/calc_mod.h"
#include "calc/num_text.h"
#include "chain_matrix.h"
#include "designed.h"
#include "fake_window.h"
#include "stated_text.h"
#include "texts/no_values_text.h"
#include "texts/q_trade_text.h"

using namespace tarvex;

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// What the check of the fields leaves, by the calculation module over a fake window, as
// "Continue" runs it.
CheckedEntries Checked(int network, double rs, double rl, double f0kHz) {
  FakeWindow window;
  CalcMod calc(window);
  window.text(Control::txt_RS) = RoundTripText(rs);
  window.text(Control::txt_RL) = NumberText(rl);
  window.text(Control::txt_F0) = NumberText(f0kHz);
  NumOrText RS, RL, Num = static_cast<double>(network), Freq, MinQ;
  calc.CheckVals(RS, RL, Num, Freq, MinQ);
  return {network, RS.Number(), RL.Number(), Freq.Number(), MinQ.Number()};
}

QStringList Lines(const CheckedEntries& entries) {
  QStringList lines;
  for (const std::string& line : QTradeLines(TradeOff(entries, 0))) lines << Q(line);
  return lines;
}

double ChainDb(const Ladder& ladder, double hz, PartQ q = {}) {
  return 10 * std::log10(ChainGain(ladder, hz, q));
}

// The stretches of a fine logarithmic grid from F0/10^6 to 10^6·F0 where the chain matrices give
// -3 dB or more: how many passbands there are, found without the band search.
int BandsByBruteForce(const Ladder& ladder, double f0) {
  constexpr int kPerDecade = 200;
  int bands = 0;
  bool inside = false;
  for (int i = -6 * kPerDecade; i <= 6 * kPerDecade; ++i) {
    const bool now = ChainDb(ladder, f0 * std::pow(10.0, double(i) / kPerDecade)) >= -3;
    if (now && !inside) ++bands;
    inside = now;
  }
  return bands;
}

// A stated figure: "-8.23 dB" after `label`.
double Figure(const QString& line, const QString& label) {
  const QRegularExpression re(QRegularExpression::escape(label) + R"( (-?\d+\.\d\d) dB)");
  const auto m = re.match(line);
  if (!m.hasMatch()) qFatal("no %s in %s", qPrintable(label), qPrintable(line));
  return m.captured(1).toDouble();
}

double Hz(const QString& text) { return StatedFrequencies(text).at(0); }

}  // namespace

class TestQTrade : public QObject {
  Q_OBJECT

 private slots:
  // The first Q is the one "Get LC" raises to, as it writes it; then the 1, 2, 5 values above it
  // up to the larger of 20 and 20 times it.
  void listOfQs_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<QStringList>("qs");
    QTest::newRow("network 1, RS 50, RL 200: 1.76 to 20")
        << 1 << 50.0 << 200.0 << QStringList{"1.76", "2", "5", "10", "20"};
    QTest::newRow("RS = RL: from 0.01 to 20")
        << 5 << 50.0 << 50.0
        << QStringList{"0.01", "0.02", "0.05", "0.1", "0.2", "0.5", "1", "2", "5", "10", "20"};
    QTest::newRow("a minimum just below a series value: 1.02 is above 1")
        << 3 << 50.0 << 100.0 << QStringList{"1.02", "2", "5", "10", "20"};
    QTest::newRow("RS 1, RL 10000: \"101.\" as the field shows it, up to 20 times it")
        << 1 << 1.0 << 10000.0 << QStringList{"101.", "200", "500", "1000", "2000"};
    QTest::newRow("network 13: the one Q that RS and RL fix")
        << 13 << 50.0 << 200.0 << QStringList{"1.732"};
  }
  void listOfQs() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(QStringList, qs);
    QStringList stated;
    for (const QString& line : Lines(Checked(network, rs, rl, 1000)).mid(1)) {
      stated << line.section(QLatin1Char(':'), 0, 0).mid(2);
    }
    QCOMPARE(stated, qs);
  }

  // The designs behind the lines are those "Get LC" makes through the window's own module.
  void designsAreGetLCs() {
    const CheckedEntries entries = Checked(9, 50, 200, 1000);
    const QTrade trade = TradeOff(entries, 0);
    QCOMPARE(trade.listed.size(), std::size_t{5});
    for (const TradePoint& p : trade.listed) {
      const auto expected = Designed(9, 50, 200, 1000, p.q);
      QVERIFY(expected);
      QVERIFY2(SameDesign(p.design, *expected), qPrintable(QString::number(p.q)));
    }
    // A Q where "Get LC" writes no values has no design, and no line.
    QVERIFY(!DesignAtQ(Checked(1, 50, 50, 1000), 0));
  }

  void noQWithValues_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("f0kHz");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("network 4, RS a rounding below RL")
        << 4 << std::nextafter(100.0, 0.0) << 1000.0
        << QStringList{"How the design changes with Q, for network 4 at RS 100 Ω "
                       "(99.99999999999999 Ω unrounded), RL 100 Ω, F0 1.000 MHz:",
                       "CAUSE", "None at any Q from 0.01 to 20 either."};
    QTest::newRow("network 1, F0 1E+40 kHz: C3 below single precision")
        << 1 << 99.0 << 1e40
        << QStringList{"How the design changes with Q, for network 1 at RS 99 Ω, RL 100 Ω, F0 "
                       "1.000E+43 Hz:",
                       "CAUSE", "None at any Q from 0.11 to 20 either."};
  }
  // Where "Get LC" writes values at no Q of the list, the lines say why it writes none at the
  // first, as the calculation gives its reason, and that no other Q has any.
  void noQWithValues() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, f0kHz);
    QFETCH(QStringList, lines);
    const CheckedEntries entries = Checked(network, rs, 100, f0kHz);
    const QTrade trade = TradeOff(entries, 0);
    QVERIFY(trade.listed.empty() && trade.why);
    const LcResult first = CalculateLC(network, entries.rs, entries.rl, entries.f0, trade.first,
                                       trade.firstText);
    QVERIFY(!DesignOf(first) && first.why);
    lines.replace(1, Q(NoValuesText(*first.why)));
    QVERIFY(lines[1].startsWith("No values: "));
    QCOMPARE(Lines(entries), lines);
  }

  // The band search that starts from the edges at the Q before finds what a search afresh finds,
  // over the card's spread: the same bands, edges on the same doubles or their neighbours.
  void seededSearchAgreesWithAFreshOne_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::newRow("network 1, a band dividing in two") << 1 << 50.0 << 200.0;
    QTest::newRow("network 6, RS = RL") << 6 << 50.0 << 50.0;
    QTest::newRow("network 9, band-pass") << 9 << 50.0 << 200.0;
    QTest::newRow("network 12, RS 1, RL 10000") << 12 << 1.0 << 10000.0;
  }
  void seededSearchAgreesWithAFreshOne() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    const QTrade trade = TradeOff(Checked(network, rs, rl, 1000), 41);
    QCOMPARE(trade.swept.size(), std::size_t{41});
    const auto same = [](std::optional<double> a, std::optional<double> b) {
      return a.has_value() == b.has_value() && (!a || std::fabs(*a / *b - 1) < 1e-13);
    };
    for (std::size_t i = 1; i < trade.swept.size(); i += 3) {
      const TradePoint& p = trade.swept[i];
      const Passbands fresh = EveryPassband(p.ladder, p.design.f0);
      QCOMPARE(p.bands.bands.size(), fresh.bands.size());
      for (std::size_t b = 0; b < fresh.bands.size(); ++b) {
        QVERIFY2(same(p.bands.bands[b].low, fresh.bands[b].low), qPrintable(QString::number(p.q)));
        QVERIFY2(same(p.bands.bands[b].high, fresh.bands[b].high),
                 qPrintable(QString::number(p.q)));
      }
    }
  }

  void exactLines_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("network 1")
        << 1
        << QStringList{
               "How the design changes with Q, for network 1 at RS 50 Ω, RL 200 Ω, F0 1.000 MHz:",
               "Q 1.76: -3 dB band DC to 1.512 MHz; VSWR 1.5 or less within ±12.5 % of F0; 2F0 -8.23 dB, 3F0 -16.68 dB; loss 0.09 dB with "
               "coil Q 100",
               "Q 2: -3 dB band DC to 1.404 MHz; VSWR 1.5 or less within ±10.4 % of F0; 2F0 -11.78 dB, 3F0 -22.58 dB; loss 0.12 dB with "
               "coil Q "
               "100",
               "Q 5: -3 dB bands DC to 221.4 kHz and 798.1 kHz to 1.124 MHz; between them the gain "
               "falls "
               "to -4.61 dB at 547.0 kHz; VSWR 1.5 or less within ±2.88 % of F0; 2F0 -26.03 dB, 3F0 -38.03 dB; loss 0.34 dB with coil Q "
               "100",
               "Q 10: -3 dB bands DC to 92.18 kHz and 923.3 kHz to 1.0623 MHz; between them the "
               "gain falls "
               "to -9.59 dB at 571.2 kHz; VSWR 1.5 or less within ±1.36 % of F0; 2F0 -32.82 dB, 3F0 -44.85 dB; loss 0.69 dB with coil Q "
               "100",
               "Q 20: -3 dB bands DC to 44.39 kHz and 964.7 kHz to 1.032 MHz; between them the "
               "gain falls "
               "to -15.33 dB at 575.9 kHz; VSWR 1.5 or less within ±0.677 % of F0; 2F0 -39.02 dB, 3F0 -51.06 dB; loss 1.33 dB with coil Q "
               "100"};
    QTest::newRow("network 13") << 13
                                << QStringList{"For network 13, RS and RL fix the Q at 1.732:",
                                               "Q 1.732: -3 dB band DC to 1.526 MHz; VSWR 1.5 or less within ±12.7 % of F0; 2F0 -7.83 dB, "
                                               "3F0 -15.68 dB; loss 0.08 dB with "
                                               "coil Q 100"};
  }
  // The upper edge at Q 10 takes a fifth digit: at 1.062 MHz the gain is -2.978 dB, further from
  // -3 dB than the 0.02 dB every edge is printed to.
  void exactLines() {
    QFETCH(int, network);
    QFETCH(QStringList, lines);
    QCOMPARE(Lines(Checked(network, 50, 200, 1000)), lines);
  }

  // Every line's figures against the chain matrices of the design "Get LC" makes at its Q:
  // each printed edge lies on -3 dB (within the 0.02 dB the edges are printed to), the gain
  // holds inside each band, reaches the ends of the search where a band runs to DC or goes on
  // above, and a fine grid finds as many bands; each gap's deepest point is what the line says;
  // the harmonics and the loss with coil Q 100 to their two decimals.
  void linesAgainstCircuitTheory_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::newRow("network 1, low-pass") << 1 << 50.0 << 200.0;
    QTest::newRow("network 2, high-pass") << 2 << 50.0 << 200.0;
    QTest::newRow("network 9, band-pass") << 9 << 50.0 << 200.0;
    QTest::newRow("network 5, RS = RL") << 5 << 50.0 << 50.0;
    QTest::newRow("network 6, RS = RL") << 6 << 75.0 << 75.0;
    QTest::newRow("network 4, RS 1, RL 10000") << 4 << 1.0 << 10000.0;
    QTest::newRow("network 13") << 13 << 50.0 << 200.0;
    QTest::newRow("network 14") << 14 << 10.0 << 600.0;
  }
  void linesAgainstCircuitTheory() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    const CheckedEntries entries = Checked(network, rs, rl, 1000);
    const QStringList lines = Lines(entries).mid(1);
    QVERIFY(!lines.isEmpty());
    const QRegularExpression bounded("(DC|" + kFrequency + ") to (" + kFrequency + ")");
    const QRegularExpression above("above (" + kFrequency + ")");
    const QRegularExpression dip(R"(falls to (-\d+\.\d\d) dB at ()" + kFrequency + ")");
    for (const QString& line : lines) {
      const double q = ReadNumber(line.section(QLatin1Char(':'), 0, 0).mid(2).toStdString());
      const auto design = Designed(network, entries.rs, entries.rl, 1000, q);
      QVERIFY(design);
      const Ladder ladder = HeldLadder(*design);
      const double f0 = design->f0;
      const QString bandPart = line.section(QStringLiteral("; 2F0"), 0, 0);
      const QString bands = bandPart.section(QStringLiteral("; between"), 0, 0);
      int stated = 0;
      for (const auto& m : bounded.globalMatch(bands)) {
        ++stated;
        const double high = Hz(m.captured(2));
        QVERIFY2(std::fabs(ChainDb(ladder, high) + 3) <= 0.02, qPrintable(line));
        const double low = m.captured(1) == "DC" ? f0 * 1e-6 : Hz(m.captured(1));
        if (m.captured(1) != "DC") {
          QVERIFY2(std::fabs(ChainDb(ladder, low) + 3) <= 0.02, qPrintable(line));
        }
        QVERIFY2(ChainDb(ladder, f0 * 1e-6) >= -3 || m.captured(1) != "DC", qPrintable(line));
        for (double t = 0.1; t < 0.95; t += 0.1) {
          QVERIFY2(ChainDb(ladder, low * std::pow(high / low, t)) >= -3, qPrintable(line));
        }
      }
      for (const auto& m : above.globalMatch(bands)) {
        ++stated;
        QVERIFY2(std::fabs(ChainDb(ladder, Hz(m.captured(1))) + 3) <= 0.02, qPrintable(line));
        QVERIFY2(ChainDb(ladder, f0 * 1e6) >= -3, qPrintable(line));
      }
      if (bands.endsWith(QStringLiteral("at every frequency"))) stated = 1;
      QCOMPARE(stated, BandsByBruteForce(ladder, f0));
      for (const auto& m : dip.globalMatch(bandPart)) {
        const double db = m.captured(1).toDouble();
        QVERIFY2(db < -3, qPrintable(line));
        QVERIFY2(std::fabs(ChainDb(ladder, Hz(m.captured(2))) - db) <= 0.02, qPrintable(line));
      }
      QVERIFY2(std::fabs(Figure(line, "2F0") - ChainDb(ladder, 2 * f0)) <= 0.005 + 1e-9,
               qPrintable(line));
      QVERIFY2(std::fabs(Figure(line, "3F0") - ChainDb(ladder, 3 * f0)) <= 0.005 + 1e-9,
               qPrintable(line));
      const double loss = -ChainDb(ladder, f0, {100, 1000});
      QVERIFY2(std::fabs(Figure(line, "loss") - loss) <= 0.005 + 1e-9, qPrintable(line));
    }
  }
};

QTEST_GUILESS_MAIN(TestQTrade)
#include "test_q_trade.moc"
