/*
 * Checks that NearestE24 turns a value into the nearest E24 series value, judged on a log scale,
 * including rounding up into the next decade and values at the far ends of the double range. Zero,
 * negative, infinite and NaN inputs give 0. Each data row pairs an input with the expected double,
 * and the test compares with ==, so the result must be exactly the double that the series value's
 * decimal text parses to.
 */
#include <QtTest>
#include <cfloat>
#include <limits>

#include "calc/e24.h"

using namespace tarvex;

class TestE24 : public QObject {
  Q_OBJECT

 private slots:
  void nearestE24_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("part");
    QTest::newRow("series value 4.7 nF") << 4.7e-9 << 4.7e-9;
    QTest::newRow("series value 1.0 at a decade's start") << 1e-9 << 1e-9;
    QTest::newRow("series value 9.1, a decade's last") << 9.1e-6 << 9.1e-6;
    QTest::newRow("series value 3.3 ohm") << 3.3 << 3.3;
    QTest::newRow("series value 75 ohm") << 75.0 << 75.0;
    QTest::newRow("every series value in one decade, 6.2") << 6.2e3 << 6.2e3;
    QTest::newRow("9.6 nF goes up across the decade to 10 nF") << 9.6e-9 << 1e-8;
    // The log midpoint of 9.1 and 10 is √91, about 9.539, so 9.53 stays below it and 9.55 rounds
    // up.
    QTest::newRow("9.53 nF stays at 9.1 nF") << 9.53e-9 << 9.1e-9;
    QTest::newRow("9.55 nF goes to 10 nF") << 9.55e-9 << 1e-8;
    QTest::newRow("just under a power of ten") << 0.0999999 << 0.1;
    QTest::newRow("just over a power of ten") << 1.0000001e-3 << 1e-3;
    // The log midpoint of 1.0 and 1.1 is √1.1, about 1.0488.
    QTest::newRow("1.04 goes down to the decade's 1.0") << 1.04e-6 << 1e-6;
    QTest::newRow("1.05 goes up to 1.1") << 1.05e-6 << 1.1e-6;
    // On a linear scale 4.497 would be nearer 4.3; on a log scale the midpoint is 4.4956.
    QTest::newRow("nearest on a log scale, not a linear one") << 4.497e-9 << 4.7e-9;
    QTest::newRow("3.898 nF") << 3.898e-9 << 3.9e-9;
    QTest::newRow("13.45 uH") << 1.345e-5 << 1.3e-5;
    QTest::newRow("2.387 nF") << 2.387e-9 << 2.4e-9;
    QTest::newRow("attofarads") << 1.24e-18 << 1.2e-18;
    QTest::newRow("1E+300") << 1e300 << 1e300;
    QTest::newRow("1E-300") << 1.04e-300 << 1e-300;
    QTest::newRow("near the largest double: 1.8E+308 is beyond it") << DBL_MAX << 1.6e308;
    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("negative") << -4.7e-9 << 0.0;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 0.0;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0.0;
  }

  // Series values come out as the very double their decimal text gives, so that a part's text
  // and its use in the response agree.
  void nearestE24() {
    QFETCH(double, value);
    QFETCH(double, part);
    const double nearest = NearestE24(value);
    // On failure, the result is printed with 17 significant digits so that a one-ulp difference
    // shows.
    QVERIFY2(nearest == part, qPrintable(QString::number(nearest, 'g', 17)));
  }
};

QTEST_APPLESS_MAIN(TestE24)
#include "test_e24.moc"
