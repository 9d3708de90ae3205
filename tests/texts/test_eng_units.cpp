/*
 * Checks EngineeringText, which writes a value in four significant digits by default, or as many
 * as asked for, with an SI prefix from atto to tera. Values outside those prefixes fall to
 * E-notation, and non-finite ones give an empty string. StandardValueText writes a standard part's
 * value in as few digits as it needs. Each case is a data row compared whole against the expected
 * text.
 */
#include <QtTest>
#include <cfloat>
#include <limits>

#include "texts/eng_units.h"

using namespace tarvex;

namespace {

// U+00B5, which is what the module writes; a test using U+03BC would never match.
const QString kMicro = QString(QChar(0x00B5));  // MICRO SIGN, not the Greek letter mu

}  // namespace

class TestEngUnits : public QObject {
  Q_OBJECT

 private slots:
  void engineeringText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text");
    QTest::newRow("nanofarads") << 3.898e-9 << "F"
                                << "3.898 nF";
    QTest::newRow("microhenries, two integer digits") << 1.345e-5 << "H"
                                                      << "13.45 " + kMicro + "H";
    QTest::newRow("three integer digits") << 9.999e-10 << "F"
                                          << "999.9 pF";
    QTest::newRow("exactly a prefix's unit") << 1e-9 << "F"
                                             << "1.000 nF";
    // 999.95 pF rounds to 1000.0 pF at four digits, so the value moves up to the next prefix and
    // reads 1.000 nF.
    QTest::newRow("rounds up into the next prefix") << 9.9995e-10 << "F"
                                                    << "1.000 nF";
    // 999.94 pF rounds to 999.9 pF and stays.
    QTest::newRow("just under rounding up into the next prefix") << 9.9994e-10 << "F"
                                                                 << "999.9 pF";
    QTest::newRow("999.96 kHz is 1.000 MHz") << 999.96e3 << "Hz"
                                             << "1.000 MHz";
    QTest::newRow("999.94 kHz stays in kHz") << 999.94e3 << "Hz"
                                             << "999.9 kHz";
    QTest::newRow("rounds up within a prefix") << 12.3456 << "Hz"
                                               << "12.35 Hz";
    // Between 1 and 1000 no prefix is used, and the unit follows the space directly.
    QTest::newRow("no prefix") << 50.0 << QString(QChar(0x03A9))
                               << QString("50.00 ") + QChar(0x03A9);
    QTest::newRow("milli") << 0.0125 << "H"
                           << "12.50 mH";
    QTest::newRow("atto, the smallest prefix") << 1e-18 << "F"
                                               << "1.000 aF";
    // 0.99996 aF rounds to 1.000 aF, so it stays inside the prefixes.
    QTest::newRow("rounds up into atto") << 9.9996e-19 << "F"
                                         << "1.000 aF";
    // 0.99994 aF would round to 0.9999 aF, below atto, so it is written in E-notation with four
    // significant digits and no prefix.
    QTest::newRow("under atto: E-notation") << 9.9994e-19 << "F"
                                            << "9.999E-19 F";
    QTest::newRow("far under atto") << 1e-21 << "F"
                                    << "1.000E-21 F";
    QTest::newRow("megahenries") << 1e6 << "H"
                                 << "1.000 MH";
    QTest::newRow("tera, the largest prefix") << 999.94e12 << "H"
                                              << "999.9 TH";
    // 999.96 TH rounds past the largest prefix, so it falls to E-notation as 1.000E+15.
    QTest::newRow("rounds up beyond tera: E-notation") << 999.96e12 << "H"
                                                       << "1.000E+15 H";
    QTest::newRow("largest double") << DBL_MAX << "F"
                                    << "1.798E+308 F";
    QTest::newRow("smallest denormal") << std::numeric_limits<double>::denorm_min() << "F"
                                       << "4.941E-324 F";
    QTest::newRow("zero") << 0.0 << "F"
                          << "0.000 F";
    // -0.0 compares equal to zero, and the minus is dropped.
    QTest::newRow("negative zero has no sign") << -0.0 << "F"
                                               << "0.000 F";
    QTest::newRow("negative: a leading minus") << -3.898e-9 << "F"
                                               << "-3.898 nF";
    QTest::newRow("negative under atto") << -1e-21 << "F"
                                         << "-1.000E-21 F";
    // With no unit, no space follows the number.
    QTest::newRow("no unit, no prefix") << 2.5 << ""
                                        << "2.500";
    // A prefix is still written after a space, even with no unit.
    QTest::newRow("no unit, a prefix") << 1500.0 << ""
                                       << "1.500 k";
    // Infinities and NaN give an empty string, never "inf" or "nan".
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "F"
                              << "";
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << "F"
                                    << "";
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "F"
                         << "";
  }

  void engineeringText() {
    QFETCH(double, value);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(EngineeringText(value, unit.toStdString())), text);
  }

  // Fewer digits for a part's stress, more for a band edge that must be read to parts per
  // million.
  void engineeringTextDigits_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("significant");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text");
    // The third argument sets the significant digits; where the point falls depends on the
    // prefix's whole part.
    QTest::newRow("three digits, one before the point") << 7.0711 << 3 << "V"
                                                        << "7.07 V";
    QTest::newRow("three digits, all before the point") << 0.17320 << 3 << "V"
                                                        << "173 mV";
    QTest::newRow("three digits, two before the point") << 18.94 << 3 << "V"
                                                        << "18.9 V";
    QTest::newRow("three digits round up into the next prefix") << 999.6 << 3 << "V"
                                                                << "1.00 kV";
    QTest::newRow("three digits beyond tera: E-notation") << 999.6e12 << 3 << "V"
                                                          << "1.00E+15 V";
    // At two digits 150 rounds to itself, and the three integer digits are kept with no point.
    QTest::newRow("two digits, padded to the prefix's whole part") << 150.0 << 2 << "V"
                                                                   << "150 V";
    QTest::newRow("one digit") << 0.004 << 1 << "V"
                               << "4 mV";
    // Zero is written with one digit before the point, so three digits give "0.00".
    QTest::newRow("zero, three digits") << 0.0 << 3 << "V"
                                        << "0.00 V";
    QTest::newRow("six digits") << 1.0013346e6 << 6 << "Hz"
                                << "1.00133 MHz";
    QTest::newRow("three integer digits, seven digits") << 999.99162e3 << 7 << "Hz"
                                                        << "999.9916 kHz";
    QTest::newRow("seven digits round up into the next prefix") << 999.99996e3 << 7 << "Hz"
                                                                << "1.000000 MHz";
    // Seventeen digits are enough to show 0.1's binary value, 0.10000000000000001, which reads
    // back exactly.
    QTest::newRow("seventeen digits read back exactly") << 0.1 << 17 << "Hz"
                                                        << "100.00000000000001 mHz";
    // Any count above seventeen is held at seventeen.
    QTest::newRow("more than seventeen: seventeen") << 1e6 << 30 << "Hz"
                                                    << "1.0000000000000000 MHz";
    // Past tera, E-notation keeps the asked-for six digits.
    QTest::newRow("beyond the prefixes") << 1.2345678e20 << 6 << "Hz"
                                         << "1.23457E+20 Hz";
  }

  void engineeringTextDigits() {
    QFETCH(double, value);
    QFETCH(int, significant);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(EngineeringText(value, unit.toStdString(), significant)), text);
  }

  void microIsTheMicroSignInUtf8() {
    // The std::string holds the sign as the two UTF-8 bytes of U+00B5.
    QCOMPARE(EngineeringText(1e-6, "H"), std::string("1.000 \xC2\xB5H"));
  }

  void partText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // A part's value keeps only the digits it has: 3.9, not 3.900.
    QTest::newRow("two digits") << 3.9e-9 << "3.9 nF";
    QTest::newRow("two integer digits") << 1.3e-5 << "13 " + kMicro + "F";
    QTest::newRow("three integer digits") << 1e-10 << "100 pF";
    QTest::newRow("one digit") << 1e-9 << "1 nF";
    QTest::newRow("two digits after the point kept") << 2.25e-12 << "2.25 pF";
    // E-notation drops trailing zeros too: 3.9E-21, not 3.900E-21.
    QTest::newRow("E-notation shortened") << 3.9e-21 << "3.9E-21 F";
    // Zero has no decimals and no prefix.
    QTest::newRow("zero") << 0.0 << "0 F";
    // A non-finite value gives an empty string, as EngineeringText does.
    QTest::newRow("not finite") << std::numeric_limits<double>::infinity() << "";
  }

  void partText() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(StandardValueText(value, "F")), text);
  }
};

// No QApplication is created; these tests only compare strings.
QTEST_APPLESS_MAIN(TestEngUnits)
#include "test_eng_units.moc"
