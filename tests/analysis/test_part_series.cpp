// The standard series of parts: their tables, the nearest part of a value and the series'
// names and captions.
#include <QtTest>
#include <cfloat>
#include <cmath>
#include <limits>
#include <set>

#include "analysis/part_series.h"

using namespace tarvex;

// Registering PartSeries as a metatype lets it serve as a column type for QTest::addColumn and
// QFETCH in the data-driven tests below.
Q_DECLARE_METATYPE(tarvex::PartSeries)

namespace {

// Returns a pointer into the series' name. menuOrderAndDefault reads it as a whole string;
// namesAndTolerances reads only its first three characters.
const char* Name(PartSeries series) { return SeriesInfo(series).name.data(); }

}  // namespace

class TestPartSeries : public QObject {
  Q_OBJECT

 private slots:
  void tables_data() {
    QTest::addColumn<PartSeries>("series");
    QTest::addColumn<int>("count");
    // E12 and E24 hold two-digit values (10 up to 82), so 1.0 is written 10. E48 and E96 hold
    // three digits, so 1.0 is written 100.
    QTest::addColumn<int>("decade");  // what stands for 1.0: 10 or 100
    // The values where the series departs from rounding 10^(i/count): E24's and E12's
    // historical values.
    QTest::addColumn<QList<int>>("historical");
    QTest::newRow("E12") << PartSeries::E12 << 12 << 10 << QList<int>{27, 33, 39, 47, 82};
    QTest::newRow("E24") << PartSeries::E24 << 24 << 10
                         << QList<int>{27, 30, 33, 36, 39, 43, 47, 82};
    QTest::newRow("E48") << PartSeries::E48 << 48 << 100 << QList<int>{};
    QTest::newRow("E96") << PartSeries::E96 << 96 << 100 << QList<int>{};
  }

  // IEC 60063 is the rounding of the geometric series, apart from the historical values of
  // the older series: a table that differs anywhere else holds a wrong value.
  void tables() {
    QFETCH(PartSeries, series);
    QFETCH(int, count);
    QFETCH(int, decade);
    QFETCH(QList<int>, historical);
    // The table holds the digits of one decade only, from the value that stands for 1.0 up to the
    // last value before the next power of ten.
    const std::span<const int> digits = SeriesInfo(series).digits;
    QCOMPARE(static_cast<int>(digits.size()), count);
    QList<int> departures;
    for (int i = 0; i < count; ++i) {
      // The i-th step of the geometric series is rounded to the nearest integer. For E24 at i =
      // 10, 10 · 10^(10/24) = 26.10 rounds to 26, but the table holds 27, so 27 is recorded as a
      // departure.
      const int rounded = static_cast<int>(std::lround(decade * std::pow(10.0, 1.0 * i / count)));
      if (digits[static_cast<std::size_t>(i)] != rounded) {
        departures << digits[static_cast<std::size_t>(i)];
      }
    }
    // The lists are compared in order, so the departures must match the historical values in table
    // order, and no other entry may differ.
    QCOMPARE(departures, historical);
  }

  // Each tolerance halves the step: E12 is every other E24 value, E48 every other E96 value.
  void everyOtherValue_data() {
    QTest::addColumn<PartSeries>("coarse");
    QTest::addColumn<PartSeries>("fine");
    QTest::newRow("E12 in E24") << PartSeries::E12 << PartSeries::E24;
    QTest::newRow("E48 in E96") << PartSeries::E48 << PartSeries::E96;
  }

  void everyOtherValue() {
    QFETCH(PartSeries, coarse);
    QFETCH(PartSeries, fine);
    const std::span<const int> c = SeriesInfo(coarse).digits;
    const std::span<const int> f = SeriesInfo(fine).digits;
    // The coarse value at i must equal the fine value at 2i. For example, E12's 1.2 (index 1) is
    // E24's index 2, after 1.0 and 1.1.
    for (std::size_t i = 0; i < c.size(); ++i) QCOMPARE(c[i], f[2 * i]);
  }

  void nearestPart_data() {
    QTest::addColumn<PartSeries>("series");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("part");
    // These local aliases only keep the rows short.
    const PartSeries E12 = PartSeries::E12, E24 = PartSeries::E24, E48 = PartSeries::E48,
                     E96 = PartSeries::E96;
    QTest::newRow("E24 value 4.7 nF") << E24 << 4.7e-9 << 4.7e-9;
    QTest::newRow("E24 1.0 at a decade's start") << E24 << 1e-9 << 1e-9;
    QTest::newRow("E24 9.1, a decade's last") << E24 << 9.1e-6 << 9.1e-6;
    QTest::newRow("E24 3.3 ohm") << E24 << 3.3 << 3.3;
    QTest::newRow("E24 75 ohm") << E24 << 75.0 << 75.0;
    QTest::newRow("E24 6.2 kohm") << E24 << 6.2e3 << 6.2e3;
    // The log midpoint of 9.1 and 10 is √91 ≈ 9.539. So 9.53 stays at 9.1 and 9.55 crosses into
    // the next decade as 10, that is 1.0 times ten to the power above.
    QTest::newRow("E24 9.6 nF goes up across the decade to 10 nF") << E24 << 9.6e-9 << 1e-8;
    QTest::newRow("E24 9.53 nF stays at 9.1 nF") << E24 << 9.53e-9 << 9.1e-9;
    QTest::newRow("E24 9.55 nF goes to 10 nF") << E24 << 9.55e-9 << 1e-8;
    QTest::newRow("E24 just under a power of ten") << E24 << 0.0999999 << 0.1;
    QTest::newRow("E24 just over a power of ten") << E24 << 1.0000001e-3 << 1e-3;
    // Between 1.0 and 1.1 the log midpoint is √1.1 ≈ 1.0488. Hence 1.04 goes down and 1.05 goes
    // up.
    QTest::newRow("E24 1.04 goes down to the decade's 1.0") << E24 << 1.04e-6 << 1e-6;
    QTest::newRow("E24 1.05 goes up to 1.1") << E24 << 1.05e-6 << 1.1e-6;
    // On a linear scale 4.497 would be nearer 4.3; on a log scale the midpoint is 4.4956.
    QTest::newRow("E24 nearest on a log scale, not a linear one") << E24 << 4.497e-9 << 4.7e-9;
    QTest::newRow("E24 3.898 nF") << E24 << 3.898e-9 << 3.9e-9;
    QTest::newRow("E24 13.45 uH") << E24 << 1.345e-5 << 1.3e-5;
    QTest::newRow("E24 2.387 nF") << E24 << 2.387e-9 << 2.4e-9;

    // E12's last step, 8.2 to 10, has its log midpoint at 9.055.
    QTest::newRow("E12 8.2") << E12 << 8.2e-9 << 8.2e-9;
    QTest::newRow("E12 9.05 stays at 8.2") << E12 << 9.05e-9 << 8.2e-9;
    QTest::newRow("E12 9.06 goes up to 10") << E12 << 9.06e-9 << 1e-8;
    QTest::newRow("E12 1.09 goes down to 1.0") << E12 << 1.09e-6 << 1e-6;
    QTest::newRow("E12 1.1 goes up to 1.2") << E12 << 1.1e-6 << 1.2e-6;
    // With no 1.3 in E12, the step is 1.2 to 1.5, whose log midpoint is √1.8 ≈ 1.342. So 1.345
    // rounds up to 1.5, while E24 gives 1.3 for the same value.
    QTest::newRow("E12 has no 1.3: 13.45 uH") << E12 << 1.345e-5 << 1.5e-5;
    QTest::newRow("E12 keeps the historical 4.7") << E12 << 4.7e-9 << 4.7e-9;

    // E48's last step, 9.53 to 10, has its log midpoint at 9.762.
    QTest::newRow("E48 9.53") << E48 << 9.53e-9 << 9.53e-9;
    QTest::newRow("E48 9.76 stays at 9.53") << E48 << 9.76e-9 << 9.53e-9;
    QTest::newRow("E48 9.77 goes up to 10") << E48 << 9.77e-9 << 1e-8;
    QTest::newRow("E48 1.024 goes down to 1.00") << E48 << 1.024e-6 << 1e-6;
    QTest::newRow("E48 1.025 goes up to 1.05") << E48 << 1.025e-6 << 1.05e-6;
    QTest::newRow("E48 has no 3.3: 3.32") << E48 << 3.3e-9 << 3.32e-9;
    // E48's neighbours here are 3.83 and 4.02, with log midpoint ≈ 3.924. So 3.898 goes down to
    // 3.83, whereas E24 rounds it up to 3.9.
    QTest::newRow("E48 3.898 nF") << E48 << 3.898e-9 << 3.83e-9;

    // E96's last step, 9.76 to 10, has its log midpoint at 9.879.
    QTest::newRow("E96 9.76") << E96 << 9.76e-9 << 9.76e-9;
    QTest::newRow("E96 9.878 stays at 9.76") << E96 << 9.878e-9 << 9.76e-9;
    QTest::newRow("E96 9.88 goes up to 10") << E96 << 9.88e-9 << 1e-8;
    QTest::newRow("E96 just under a power of ten") << E96 << 0.0999999 << 0.1;
    QTest::newRow("E96 1.0099 goes down to 1.00") << E96 << 1.0099e-6 << 1e-6;
    QTest::newRow("E96 1.0101 goes up to 1.02") << E96 << 1.0101e-6 << 1.02e-6;
    QTest::newRow("E96 has no 4.7: 4.75") << E96 << 4.7e-9 << 4.75e-9;
    QTest::newRow("E96 has no 2.7: 2.67") << E96 << 2.7e-9 << 2.67e-9;
    QTest::newRow("E96 9.31 pF") << E96 << 9.31e-12 << 9.31e-12;

    QTest::newRow("attofarads") << E24 << 1.24e-18 << 1.2e-18;
    // Exponents near both ends of the double range check that scaling to and from the decade
    // neither overflows nor underflows.
    QTest::newRow("E24 1E+300") << E24 << 1e300 << 1e300;
    QTest::newRow("E24 1E-300") << E24 << 1.04e-300 << 1e-300;
    QTest::newRow("E96 1.02E-300") << E96 << 1.02e-300 << 1.02e-300;
    // DBL_MAX is about 1.7977e308, which lies above the log midpoint of 1.6 and 1.8. However,
    // 1.8e308 cannot be represented, so the result must be the 1.6e308 below.
    QTest::newRow("E24 near the largest double: 1.8E+308 is beyond it")
        << E24 << DBL_MAX << 1.6e308;
    QTest::newRow("E96 near the largest double") << E96 << DBL_MAX << 1.78e308;
    // Zero, negative, infinite and NaN inputs all expect 0.0. Because the expected value is 0.0,
    // the exact comparison in nearestPart also works for the NaN row.
    QTest::newRow("zero") << E24 << 0.0 << 0.0;
    QTest::newRow("negative") << E96 << -4.7e-9 << 0.0;
    QTest::newRow("infinity") << E12 << std::numeric_limits<double>::infinity() << 0.0;
    QTest::newRow("nan") << E48 << std::numeric_limits<double>::quiet_NaN() << 0.0;
  }

  // Series values come out as the very double their decimal text gives, so that a part's text
  // and its use in the response agree.
  void nearestPart() {
    QFETCH(PartSeries, series);
    QFETCH(double, value);
    QFETCH(double, part);
    const double nearest = NearestPart(value, series);
    // The comparison is exact, not fuzzy. On failure the message prints 17 significant digits,
    // enough to tell apart any two distinct doubles.
    QVERIFY2(nearest == part, qPrintable(QString::number(nearest, 'g', 17)));
  }

  void namesAndTolerances_data() {
    QTest::addColumn<PartSeries>("series");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("fraction");
    QTest::newRow("E12") << PartSeries::E12 << QString("E12 (\u00B110 %)") << 0.10;
    QTest::newRow("E24") << PartSeries::E24 << QString("E24 (\u00B15 %)") << 0.05;
    QTest::newRow("E48") << PartSeries::E48 << QString("E48 (\u00B12 %)") << 0.02;
    QTest::newRow("E96") << PartSeries::E96 << QString("E96 (\u00B11 %)") << 0.01;
  }

  void namesAndTolerances() {
    QFETCH(PartSeries, series);
    QFETCH(QString, caption);
    QFETCH(double, fraction);
    const PartSeriesInfo& info = SeriesInfo(series);
    // The caption is converted with its explicit size, so the comparison does not depend on a
    // terminating zero.
    QCOMPARE(QString::fromUtf8(info.caption.data(), static_cast<qsizetype>(info.caption.size())),
             caption);
    // This ties the caption to the name: the caption must begin with the name's first three
    // characters followed by " (".
    QVERIFY(caption.startsWith(QString::fromLatin1(Name(series), 3) + " ("));
    // QCOMPARE on doubles uses Qt's fuzzy comparison, so the fraction need not be bit-identical to
    // the literal.
    QCOMPARE(info.fraction, fraction);
  }

  void menuOrderAndDefault() {
    QCOMPARE(kDefaultPartSeries, PartSeries::E24);
    QStringList names;
    for (const PartSeries series : kPartSeries) names << Name(series);
    // kPartSeries is iterated in its own order, which must be E12 to E96. The extra parentheses
    // stop the braced list's commas from splitting the macro arguments.
    QCOMPARE(names, (QStringList{"E12", "E24", "E48", "E96"}));
  }
};

// QTEST_APPLESS_MAIN runs the tests without constructing a QApplication, which none of these
// checks need.
QTEST_APPLESS_MAIN(TestPartSeries)
#include "test_part_series.moc"
