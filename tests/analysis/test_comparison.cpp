// The fourteen networks compared with the values of one shown design: each designed as "Get LC"
// would design it, the lines a screen reader hears, the best of each figure and the copy for a
// spreadsheet.
#include <QtTest>

#include "analysis/comparison.h"
#include "designed.h"
#include "texts/comparison_text.h"

using namespace tarvex;

Q_DECLARE_METATYPE(Requirement)

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

Comparison Compared(int network, double rs, double rl, double f0kHz, double q,
                    PartSeries series = PartSeries::E24, const Requirement& requirement = {}) {
  const auto shown = Designed(network, rs, rl, f0kHz, q);
  if (!shown) qFatal("the shown design computes nothing");
  return CompareNetworks(*shown, series, requirement);
}

QStringList Lines(const Comparison& c) {
  QStringList lines;
  for (const std::string& line : ComparisonLines(c)) lines << Q(line);
  return lines;
}

// The copy's lines after its heading: the header row, then the networks'.
QStringList Rows(const Comparison& c) {
  return Q(ComparisonTable(c)).split('\n', Qt::SkipEmptyParts).mid(1);
}

}  // namespace

class TestComparison : public QObject {
  Q_OBJECT

 private slots:
  // The worked example: network 1 with RS 50, RL 200, F0 1000 kHz, Q 3 and E24 parts.
  void linesOfTheTypicalDesign() {
    const QStringList lines = Lines(Compared(1, 50, 200, 1000, 3));
    QCOMPARE(lines.size(), 1 + kNetworkCount + 1);
    QCOMPARE(lines[0],
             QString::fromUtf8("Compared at RS 50 Ω, RL 200 Ω, F0 1.000 MHz, Q 3 with E24 parts:"));
    QCOMPARE(lines[1],
             QString::fromUtf8(
                 "Network 1 at Q 3: C1 3.898 nF, L2 13.45 µH, C3 2.387 nF; low-pass; VSWR 1.5 or "
                 "less within ±5.51 % of F0; 2F0 -19.68 dB, 3F0 -31.54 dB; loss 0.20 dB with coil Q 100; worst return loss 13.0 dB "
                 "with E24 parts; at most 18.9 V and 224 mA at 1 W"));
    QCOMPARE(lines[13],
             QString::fromUtf8(
                 "Network 13 at Q 1.732: L1 13.78 µH, C2 1.378 nF; low-pass; VSWR 1.5 or less "
                 "within ±12.7 % of F0; 2F0 -7.83 dB, 3F0 "
                 "-15.68 dB; loss 0.08 dB with coil Q 100; worst return loss 16.7 dB with E24 "
                 "parts; at most 14.1 V and 141 mA at 1 W"));
    for (int n = 1; n <= kNetworkCount; ++n) {
      QVERIFY2(lines[n].startsWith(QString("Network %1 at Q ").arg(n)), qPrintable(lines[n]));
    }
    QCOMPARE(lines.last(), QString("Most rejection at 2F0: networks 1 and 5; least loss: networks "
                                   "13 and 14; most tolerant of E24 parts: network 14"));
  }

  // Networks 1 to 12 at the shown Q, raised as "Get LC" raises a Q not above the minimum;
  // networks 13 and 14 at the Q that RS and RL fix, as the Q field shows it.
  void qAsGetLcLeavesIt_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<double>("q");
    QTest::addColumn<QString>("threeElementQ");
    QTest::addColumn<QString>("twoElementQ");
    QTest::newRow("Q 3 above the minimum 1.732 stands") << 1 << 50.0 << 200.0 << 3.0 << "3"
                                                        << "1.732";
    // 1.732 lies below sqrt(3): raised to 1.01 · 1.7320508 + 0.01 = 1.759.
    QTest::newRow("network 13's Q 1.732, below the minimum, raised")
        << 13 << 50.0 << 200.0 << 1.732 << "1.76"
        << "1.732";
    // Exactly the minimum 1 is raised too: 1.01 · 1 + 0.01.
    QTest::newRow("network 14's Q 1, the minimum itself, raised")
        << 14 << 50.0 << 100.0 << 1.0 << "1.02"
        << "1.000";
  }
  void qAsGetLcLeavesIt() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, q);
    QFETCH(QString, threeElementQ);
    QFETCH(QString, twoElementQ);
    const Comparison c = Compared(network, rs, rl, 1000, q);
    for (const ComparedNetwork& row : c.networks) {
      const bool threeElements = row.network <= 12;
      QCOMPARE(row.outcome, Outcome::Designed);
      QCOMPARE(Q(row.q), threeElements ? threeElementQ : twoElementQ);
      // The same design as the module computes at that Q, read back as the window reads it;
      // its Q as the field shows it ("1.000"), which the comparison above checks.
      auto alone = Designed(row.network, rs, rl, 1000, ReadNumber(row.q));
      QVERIFY(alone);
      alone->q = row.q;
      QVERIFY2(SameDesign(row.figures->design, *alone), qPrintable(QString::number(row.network)));
    }
  }

  // RS equal to RL: only networks 1, 2, 5 and 6 take it; every other one says why it has none,
  // in the description and in the copy.
  void networksThatNeedRsBelowRl() {
    const Comparison c = Compared(1, 100, 100, 1000, 3);
    const QStringList lines = Lines(c);
    const QStringList rows = Rows(c);
    for (int n = 1; n <= kNetworkCount; ++n) {
      const bool takes = n == 1 || n == 2 || n == 5 || n == 6;
      if (takes) {
        QVERIFY2(lines[n].startsWith(QString("Network %1 at Q 3: ").arg(n)), qPrintable(lines[n]));
      } else {
        QCOMPARE(lines[n], QString("Network %1: needs RS below RL").arg(n));
        QCOMPARE(rows[n], QString("%1\tneeds RS below RL").arg(n));
      }
    }
    // The best are chosen among the networks designed.
    QVERIFY2(lines.last().startsWith("Most rejection at 2F0: network"), qPrintable(lines.last()));
    for (const char* absent : {"network 3", "networks 3"}) QVERIFY(!lines.last().contains(absent));
  }

  // A network for which "Get LC" would write no values says why, as its own card would.
  void networkWithoutValuesSaysWhy() {
    const Comparison c = Compared(1, 50, 200, 1000, 1e17);
    const QString why =
        "No values: at Q 1E+17, X1 + X2 cancels: C3 would be wrong in its four digits";
    QCOMPARE(Lines(c)[9], "Network 9: " + why);
    QCOMPARE(Rows(c)[9], "9\t" + why);
    QVERIFY2(Lines(c)[1].startsWith("Network 1 at Q 1E+17: "), qPrintable(Lines(c)[1]));
  }

  // The best by each figure as printed: figures that print alike tie, and every tie is named.
  void bestLineNamesTies_data() {
    QTest::addColumn<QList<double>>("second");  // networks 1, 5 and 9 at 2F0, every other -1
    QTest::addColumn<QList<double>>("loss");    // networks 13 and 14, every other 5
    QTest::addColumn<QString>("best");
    QTest::newRow("three print alike, two print alike")
        << QList<double>{-40.004, -39.996, -40.0} << QList<double>{0.004, 0.001}
        << "Most rejection at 2F0: networks 1, 5 and 9; least loss: networks 13 and 14; most "
           "tolerant of E24 parts: network 14";
    QTest::newRow("one a hundredth better, one alone")
        << QList<double>{-40.0, -40.01, -40.0} << QList<double>{0.02, 0.01}
        << "Most rejection at 2F0: network 5; least loss: network 14; most tolerant of E24 "
           "parts: network 14";
  }
  void bestLineNamesTies() {
    QFETCH(QList<double>, second);
    QFETCH(QList<double>, loss);
    QFETCH(QString, best);
    Comparison c = Compared(1, 50, 200, 1000, 3);
    for (ComparedNetwork& row : c.networks) {
      row.secondDb = -1;
      row.lossDb = 5;
      row.worstReturnLossDb = row.network == 14 ? 30 : 10;
    }
    c.networks[0].secondDb = second[0];
    c.networks[4].secondDb = second[1];
    c.networks[8].secondDb = second[2];
    c.networks[12].lossDb = loss[0];
    c.networks[13].lossDb = loss[1];
    QCOMPARE(Lines(c).last(), best);
  }

  // The copy: the header names the series, values read as the display writes them, whatever
  // the locale. Volts and amps of networks 1 and 13 worked by hand: matched and lossless, 1 W
  // reaches RL = 200 Ω as 14.142 V; network 1's L2 (84.50 Ω) carries the load's 70.71 mA and
  // C3's 212.1 mA at right angles, 223.6 mA, so 18.89 V; network 13's L1 carries the source's
  // 141.4 mA.
  void copyForASpreadsheet_data() {
    QTest::addColumn<int>("series");
    QTest::addColumn<QString>("returnLossHeader");
    QTest::addColumn<int>("network");
    QTest::addColumn<QString>("row");
    QTest::newRow("E24, network 1")
        << int(PartSeries::E24) << "Worst return loss dB with E24 parts" << 1
        << "1\t3\tC1\t3.898E-09\tL2\t1.345E-05\tC3\t2.387E-09\tlow-pass\t-19.68\t-31.54\t0.20\t"
           "13.0\t1.889E+01\t2.236E-01\t5.51\t";
    QTest::newRow("E24, network 13: no third element")
        << int(PartSeries::E24) << "Worst return loss dB with E24 parts" << 13
        << "13\t1.732\tL1\t1.378E-05\tC2\t1.378E-09\t\t\tlow-pass\t-7.83\t-15.68\t0.08\t16.7\t"
           "1.414E+01\t1.414E-01\t12.7\t";
    QTest::newRow("E12 named in the header")
        << int(PartSeries::E12) << "Worst return loss dB with E12 parts" << 1
        << "1\t3\tC1\t3.898E-09\tL2\t1.345E-05\tC3\t2.387E-09\tlow-pass\t-19.68\t-31.54\t0.20\t"
           "6.3\t1.889E+01\t2.236E-01\t5.51\t";
  }
  void copyForASpreadsheet() {
    QFETCH(int, series);
    QFETCH(QString, returnLossHeader);
    QFETCH(int, network);
    QFETCH(QString, row);
    const QStringList rows = Rows(Compared(1, 50, 200, 1000, 3, PartSeries(series)));
    QCOMPARE(rows.size(), 1 + kNetworkCount);
    QCOMPARE(rows[0],
             "Network\tQ\tElement 1\tValue 1\tElement 2\tValue 2\tElement 3\tValue 3\t"
             "Character\t2F0 dB\t3F0 dB\tLoss dB at coil Q 100\t" +
                 returnLossHeader +
                 "\tLargest V at 1 W\tLargest A at 1 W\tVSWR 1.5 within ±% of F0\t"
                 "Requirement met for Q");
    QCOMPARE(rows[network], row);
    for (const QString& r : rows) QCOMPARE(r.count('\t'), rows[0].count('\t'));
  }

  // The copy's first line is the chart's heading, then the requirement where one asks anything,
  // as the Q field's description words it; with points under the comma locale too.
  void copyStartsWithTheHeading_data() {
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("q");
    QTest::addColumn<Requirement>("requirement");
    QTest::addColumn<QString>("heading");
    const QString typical =
        QString::fromUtf8("Compared at RS 50 Ω, RL 200 Ω, F0 1.000 MHz, Q 10 with E24 parts");
    QTest::newRow("no requirement") << 50.0 << 10.0 << Requirement{} << typical;
    QTest::newRow("the coil Q alone asks nothing")
        << 50.0 << 10.0 << Requirement{std::nullopt, std::nullopt, std::nullopt, 200} << typical;
    QTest::newRow("every item asked")
        << 50.0 << 10.0 << Requirement{30, 0.01, 0.5, 200}
        << typical + QString::fromUtf8(
                         "; requirement: harmonics at least 30 dB down, VSWR 1.5 or "
                         "less within ±1 % of F0, loss at most 0.5 dB with coil Q "
                         "200");
    QTest::newRow("fractions: RS 2.5, Q 12.5, a loss of 0.25 dB")
        << 2.5 << 12.5 << Requirement{std::nullopt, std::nullopt, 0.25, 50}
        << QString::fromUtf8(
               "Compared at RS 2.5 Ω, RL 200 Ω, F0 1.000 MHz, Q 12.5 with E24 "
               "parts; requirement: loss at most 0.25 dB with coil Q 50");
  }
  void copyStartsWithTheHeading() {
    QFETCH(double, rs);
    QFETCH(double, q);
    QFETCH(Requirement, requirement);
    QFETCH(QString, heading);
    const Comparison c = Compared(1, rs, 200, 1000, q, PartSeries::E24, requirement);
    const QStringList lines = Q(ComparisonTable(c)).split('\n');
    QCOMPARE(lines[0], heading);
    QVERIFY2(lines[1].startsWith("Network\tQ\tElement 1\t"), qPrintable(lines[1]));
    QCOMPARE(lines.size(), 1 + 1 + kNetworkCount + 1);
  }

  // With a requirement: each row ends with where over Q it is met (for 13 and 14, whether their
  // one design meets it), the best line with the networks whose design does, the copy's last
  // column with the ranges, and every loss with the chosen coils.
  void requirement_data() {
    QTest::addColumn<Requirement>("requirement");
    QTest::addColumn<QString>("network1");
    QTest::addColumn<QString>("network13");
    QTest::addColumn<QString>("best");
    QTest::addColumn<QString>("cells");
    QTest::newRow("coils of Q 200: met between two Qs, by no design at Q 3")
        << Requirement{30, 0.01, 0.5, 200}
        << "loss 0.11 dB with coil Q 200; worst return loss 13.0 dB with E24 parts; at most "
           "18.9 V and 224 mA at 1 W; requirement met for Q 7.41 to 13.2"
        << "; requirement not met at Q 1.732" << "; requirement met: none"
        << "\t0.11\t13.0\t1.889E+01\t2.236E-01\t5.51\tQ 7.41 to 13.2";
    QTest::newRow("harmonics 10 dB down: met by four designs")
        << Requirement{10, std::nullopt, std::nullopt, 100}
        << "loss 0.20 dB with coil Q 100; worst return loss 13.0 dB with E24 parts; at most "
           "18.9 V and 224 mA at 1 W; requirement met for Q 1.88 and above"
        << "; requirement not met at Q 1.732" << "; requirement met: networks 1, 5, 9 and 11"
        << "\t0.20\t13.0\t1.889E+01\t2.236E-01\t5.51\tQ 1.88 and above";
    QTest::newRow("the coil Q alone: no requirement parts, the loss with coils of Q 50")
        << Requirement{std::nullopt, std::nullopt, std::nullopt, 50}
        << "loss 0.38 dB with coil Q 50; worst return loss 13.0 dB with E24 parts; at most "
           "18.9 V and 224 mA at 1 W"
        << "loss 0.16 dB with coil Q 50; worst return loss 16.7 dB with E24 parts; at most 14.1 "
           "V and 141 mA at 1 W"
        << "most tolerant of E24 parts: network 14"
        << "\t0.38\t13.0\t1.889E+01\t2.236E-01\t5.51\t";
  }
  void requirement() {
    QFETCH(Requirement, requirement);
    QFETCH(QString, network1);
    QFETCH(QString, network13);
    QFETCH(QString, best);
    QFETCH(QString, cells);
    const Comparison c = Compared(1, 50, 200, 1000, 3, PartSeries::E24, requirement);
    const QStringList lines = Lines(c);
    QVERIFY2(lines[1].endsWith(network1), qPrintable(lines[1]));
    QVERIFY2(lines[13].endsWith(network13), qPrintable(lines[13]));
    QVERIFY2(lines.last().endsWith(best), qPrintable(lines.last()));
    const QStringList rows = Rows(c);
    QVERIFY2(rows[0].contains("Loss dB at coil Q " + QString::number(requirement.coilQ)),
             qPrintable(rows[0]));
    QVERIFY2(rows[1].endsWith(cells), qPrintable(rows[1]));
    QVERIFY(Q(ComparisonLegend(c)).contains("with coil Q " + QString::number(requirement.coilQ)));
  }
};

QTEST_GUILESS_MAIN(TestComparison)
#include "test_comparison.moc"
