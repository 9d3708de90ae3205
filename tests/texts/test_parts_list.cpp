// "Copy Parts List": the header, and a row per element with its values, its series and the
// stresses at 100 W, matched and delivered into VSWR 2; numbers with a point whatever the locale
// (the suite runs this under a comma locale too).
#include <QtTest>

#include "analysis/sections.h"
#include "designed.h"
#include "texts/parts_list.h"

using namespace tarvex;

Q_DECLARE_METATYPE(tarvex::PartSeries)

class TestPartsList : public QObject {
  Q_OBJECT

 private slots:
  // The typical design in each series. The figures by hand: C1 across the 50 Ω input carries
  // sqrt(50 · 100) = 70.71 V and ωC·V = 1.732 A, C3 across the 200 Ω load sqrt(200 · 100) =
  // 141.4 V. Into VSWR 2, 100 W delivered is 112.5 W available, and the voltage at either end
  // swings to (1 + 1/3) times its matched crest at that power: 100 V · sqrt(1.125) · 4/3 =
  // 141.4 V and 282.8 V.
  void typicalDesign_data() {
    QTest::addColumn<PartSeries>("series");
    QTest::addColumn<QStringList>("rows");
    const auto rows = [](const char* c1, const char* l2, const char* c3, const char* series,
                         const char* tolerance) {
      const QString tail = QString("\t%1\t%2\t").arg(series, tolerance);
      return QStringList{"C1\tshunt\t3.898E-09\t" + QString(c1) + tail +
                             "7.071E+01\t1.732E+00\t1.000E+02\t1.414E+02\t2.449E+00",
                         "L2\tseries\t1.345E-05\t" + QString(l2) + tail +
                             "1.889E+02\t2.236E+00\t2.672E+02\t3.779E+02\t3.162E+00",
                         "C3\tshunt\t2.387E-09\t" + QString(c3) + tail +
                             "1.414E+02\t2.121E+00\t2.000E+02\t2.828E+02\t3.000E+00"};
    };
    QTest::newRow("E12") << PartSeries::E12
                         << rows("3.900E-09", "1.500E-05", "2.200E-09", "E12", "10");
    QTest::newRow("E24") << PartSeries::E24
                         << rows("3.900E-09", "1.300E-05", "2.400E-09", "E24", "5");
    QTest::newRow("E48") << PartSeries::E48
                         << rows("3.830E-09", "1.330E-05", "2.370E-09", "E48", "2");
    QTest::newRow("E96") << PartSeries::E96
                         << rows("3.920E-09", "1.330E-05", "2.370E-09", "E96", "1");
  }
  void typicalDesign() {
    QFETCH(PartSeries, series);
    QFETCH(QStringList, rows);
    const auto design = Designed(1, 50, 200, 1000, 3);
    QVERIFY(design);
    const QStringList lines =
        QString::fromStdString(PartsListCopy(*design, series, StressForPartsList(*design, 100)))
            .split('\n');
    QCOMPARE(lines.value(0),
             QString("Part\tPlace\tValue\tStandard value\tSeries\tTolerance %\tRms V at 100 W\t"
                     "Rms A at 100 W\tPeak V at 100 W\tPeak V at 100 W delivered into VSWR 2\t"
                     "Rms A at 100 W delivered into VSWR 2"));
    QCOMPARE(lines.mid(1), rows + QStringList{""});
  }

  // Two sections of the typical design, through 100 Ω: a row per part of the merged ladder, in
  // its order. The figures by hand: matched and lossless, each node carries the 100 W at its
  // resistance, so C1 across 50 Ω has 70.71 V, C3 across 100 Ω sqrt(100 · 100) = 100 V and C5
  // across 200 Ω 141.4 V; into VSWR 2 the ends swing to 141.4 V and 282.8 V peak as on three
  // parts.
  void twoSections() {
    const auto one = Designed(1, 50, 200, 1000, 3);
    QVERIFY(one);
    const auto design = InSections(*one, 2).design;
    QVERIFY(design);
    const QStringList lines =
        QString::fromStdString(
            PartsListCopy(*design, PartSeries::E24, StressForPartsList(*design, 100)))
            .split('\n');
    QCOMPARE(lines.mid(1),
             QStringList({"C1\tshunt\t6.366E-09\t6.200E-09\tE24\t5\t7.071E+01\t2.828E+00\t"
                          "1.000E+02\t1.414E+02\t4.000E+00",
                          "L2\tseries\t7.958E-06\t8.200E-06\tE24\t5\t1.581E+02\t3.162E+00\t"
                          "2.236E+02\t3.162E+02\t4.472E+00",
                          "C3\tshunt\t7.958E-09\t8.200E-09\tE24\t5\t1.000E+02\t5.000E+00\t"
                          "1.414E+02\t2.000E+02\t7.071E+00",
                          "L4\tseries\t1.592E-05\t1.600E-05\tE24\t5\t2.236E+02\t2.236E+00\t"
                          "3.162E+02\t4.472E+02\t3.162E+00",
                          "C5\tshunt\t2.387E-09\t2.400E-09\tE24\t5\t1.414E+02\t2.121E+00\t"
                          "2.000E+02\t2.828E+02\t3.000E+00",
                          ""}));
  }

  // A two-element network has two rows, in its order.
  void twoElements() {
    const auto design = Designed(13, 50, 200, 1000, 3);
    QVERIFY(design);
    const QStringList lines =
        QString::fromStdString(
            PartsListCopy(*design, PartSeries::E24, StressForPartsList(*design, 100)))
            .split('\n');
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[1].startsWith("L1\tseries\t1.378E-05\t1.300E-05\tE24\t5\t"));
    QVERIFY(lines[2].startsWith("C2\tshunt\t1.378E-09\t1.300E-09\tE24\t5\t"));
    QCOMPARE(lines[1].count('\t'), 10);
  }
};

QTEST_APPLESS_MAIN(TestPartsList)
#include "test_parts_list.moc"
