/*
 * Checks the number texts of the calculator: ReadNumber takes the leading number of a text,
 * ToNumber insists the whole text is one number, NumberText and RoundTripText write a double back
 * as text, and FormatPattern lays a value out by a digit pattern. Each *_data slot fills a table
 * whose rows QTest passes one by one, through QFETCH, to the slot of the same name. Several slots
 * feed one function's output into another, so the writers are also checked against ReadNumber.
 * NumOrText is checked for the number and text it yields for each kind of content.
 */
#include <QtTest>
#include <cmath>
#include <limits>
#include <string>

#include "calc/num_or_text.h"
#include "calc/num_text.h"

using namespace tarvex;

class TestNumText : public QObject {
  Q_OBJECT

 private slots:
  // The rows pin ReadNumber's rule: blanks and tabs are skipped, then one optional sign, digits
  // with at most one point, and an exponent that counts only if digits follow it. Reading stops at
  // the first character that does not fit, so "2.5E-2" gives 0.025 but "1e+" gives 1. Anything
  // with no digits, or a result that is not finite, gives 0.
  void readNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("plain integer") << "50" << 50.0;
    QTest::newRow("leading number of a longer text") << "12abc" << 12.0;
    QTest::newRow("leading blanks skipped") << "   7.5" << 7.5;
    QTest::newRow("leading tab skipped") << "\t3" << 3.0;
    QTest::newRow("explicit plus") << "+4" << 4.0;
    QTest::newRow("negative") << "-5" << -5.0;
    QTest::newRow("fraction without integer digits") << ".5" << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    // The second point is the first character that does not fit, so reading stops at "1.2".
    QTest::newRow("second point ends the number") << "1.2.3" << 1.2;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("capital exponent with sign") << "2.5E-2" << 0.025;
    QTest::newRow("exponent letter without digits") << "1e" << 1.0;
    QTest::newRow("exponent sign without digits") << "1e+" << 1.0;
    QTest::newRow("leading zero") << "03" << 3.0;
    QTest::newRow("blank inside ends the number") << "1 000" << 1.0;
    // Only '.' separates the fraction, so the comma ends the number after "1".
    QTest::newRow("comma is no decimal separator") << "1,5" << 1.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blanks only") << "   " << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("sign only") << "-" << 0.0;
    QTest::newRow("point only") << "." << 0.0;
    QTest::newRow("sign point exponent") << "+.e5" << 0.0;
    QTest::newRow("two signs") << "+-3" << 0.0;
    QTest::newRow("nan is no number") << "nan" << 0.0;
    QTest::newRow("inf is no number") << "inf" << 0.0;
    // Overflow gives 0 rather than infinity, and so does an exponent overflow with a minus sign in
    // front.
    QTest::newRow("overflow reads as no number") << "1e999" << 0.0;
    QTest::newRow("negative overflow reads as no number") << "-1e999" << 0.0;
    // 1e-400 lies below the smallest subnormal double, so it rounds to zero.
    QTest::newRow("underflow reads as zero") << "1e-400" << 0.0;
    QTest::newRow("negative zero reads as zero") << "-0" << 0.0;
    // Only ASCII digits count, so a digit from another script reads as no number.
    QTest::newRow("arabic-indic digit") << QString::fromUtf8("\u0663") << 0.0;
    // Control characters are not blanks, so they are not skipped, and the 5 after them is never
    // reached.
    QTest::newRow("control characters") << QString::fromUtf8(
                                               "\x01\x02"
                                               "5")
                                        << 0.0;
    // The leading "0" reads as zero and the 'x' ends the number, so the result is 0 in either
    // case.
    QTest::newRow("hex is not read") << "0x10" << 0.0;
  }
  void readNumber() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double value = ReadNumber(text.toStdString());
    QCOMPARE(value, expected);
    // QCOMPARE treats -0.0 and 0.0 as equal, so this line is what rejects a negative zero. For
    // example, "-0" must come back as +0.
    QVERIFY(!std::signbit(value) || value != 0);
  }

  // A million sevens is far beyond the double range and gives 0. "0." followed by a million zeros
  // and a 1 underflows to 0. A million fives after "1." still round to the nearest double. A text
  // with no digits must stay cheap however long it is.
  void readNumberOfHugeTexts() {
    QCOMPARE(ReadNumber(std::string(1000000, '7')), 0.0);  // beyond the range: no number
    QCOMPARE(ReadNumber("0." + std::string(1000000, '0') + "1"), 0.0);
    QCOMPARE(ReadNumber("1." + std::string(1000000, '5')), 1.5555555555555556);
    QCOMPARE(ReadNumber(std::string(1000000, 'x')), 0.0);
  }

  // ToNumber allows blanks around the number but nothing else. "1e" fails here, although
  // ReadNumber reads it as 1, because the dangling exponent is left unread.
  void toNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("expected");
    QTest::newRow("plain") << "3" << true << 3.0;
    QTest::newRow("blanks around") << "  1000  " << true << 1000.0;
    QTest::newRow("exponent") << "4.5e-3" << true << 0.0045;
    QTest::newRow("trailing letters") << "1000abc" << false << 0.0;
    QTest::newRow("blank inside") << "1 000" << false << 0.0;
    QTest::newRow("two numbers") << "3 x" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks") << "  " << false << 0.0;
    QTest::newRow("dangling exponent") << "1e" << false << 0.0;
    QTest::newRow("overflow") << "1e999" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
  }
  void toNumber() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, expected);
    const auto value = ToNumber(text.toStdString());
    QCOMPARE(value.has_value(), ok);
    // The value is compared only when one is expected; a wrong has_value has already failed the
    // line above.
    if (ok) QCOMPARE(*value, expected);
  }

  // NumberText rounds to 15 significant digits and drops trailing zeros. It writes plain form down
  // to 0.00001, and switches to exponent form from 1E+15 upward and for values as small as
  // 1.25E-07. The exponent form has a signed exponent of at least two digits. For example, 0.1 +
  // 0.2 is 0.30000000000000004 as a double, and 15 digits show it as "0.3".
  void numberText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << 3.0 << "3";
    QTest::newRow("fraction") << 2.5 << "2.5";
    QTest::newRow("below one has a leading zero") << 0.25 << "0.25";
    QTest::newRow("negative") << -7.125 << "-7.125";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    // 0.9995 * 100 is not exactly 99.95 in binary; rounding to 15 digits hides the difference.
    QTest::newRow("corrected RS") << 0.9995 * 100 << "99.95";
    QTest::newRow("fifteen significant digits") << 1.0 / 3 << "0.333333333333333";
    QTest::newRow("binary noise dropped") << 0.1 + 0.2 << "0.3";
    QTest::newRow("large whole") << 123456789012345.0 << "123456789012345";
    QTest::newRow("small in plain form") << 0.00001 << "0.00001";
    QTest::newRow("exponent form above") << 1e15 << "1E+15";
    QTest::newRow("exponent form large") << 1.5e20 << "1.5E+20";
    QTest::newRow("exponent form small") << 1.25e-7 << "1.25E-07";
    // A value that is not finite is written as "0", never as "inf".
    QTest::newRow("not finite shows no inf") << std::numeric_limits<double>::infinity() << "0";
    // Rounded to 15 digits, the largest double would read back as beyond the range.
    QTest::newRow("largest double stays readable")
        << std::numeric_limits<double>::max() << "1.79769313486231E+308";
    QTest::newRow("lowest double stays readable")
        << std::numeric_limits<double>::lowest() << "-1.79769313486231E+308";
  }
  void numberText() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(NumberText(value)), expected);
    // Every non-zero finite value must be written so that it reads back as non-zero, neither
    // overflowing nor underflowing to 0.
    if (std::isfinite(value)) QVERIFY(ReadNumber(expected.toStdString()) != 0 || value == 0);
  }

  // Every digit that tells the double from its neighbours, in NumberText's forms.
  void roundTripText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << 3.0 << "3";
    // The next double above 50 shows as "50" at 15 digits, so RoundTripText needs 16 digits here.
    QTest::newRow("one rounding above 50") << std::nextafter(50.0, 100.0) << "50.00000000000001";
    QTest::newRow("one rounding below 1") << std::nextafter(1.0, 0.0) << "0.9999999999999999";
    // The square root of 3 needs all 17 significant digits to be told from its neighbours.
    QTest::newRow("seventeen digits") << std::sqrt(3.0) << "1.7320508075688772";
    QTest::newRow("exponent form above") << 1e17 << "1E+17";
    QTest::newRow("exponent form small") << 1e-8 << "1E-08";
    QTest::newRow("exponent form with digits") << 9.999999999999992e49 << "9.999999999999992E+49";
    QTest::newRow("negative") << -0.25 << "-0.25";
    QTest::newRow("not finite shows no inf") << std::numeric_limits<double>::infinity() << "0";
  }
  void roundTripText() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(RoundTripText(value)), expected);
    // Exact equality is required: the text must read back as the very same double.
    if (std::isfinite(value)) QCOMPARE(ReadNumber(expected.toStdString()), value);
  }

  // In a pattern, '0' is a digit that is always shown and '#' one shown only when needed; the
  // places after the point give the rounding. "##.00" shows 0.5 as ".50", with no integer digit.
  // "#0.##" shows 2 as "2.", keeping the point. The integer part is never cut: 1234.5 gives
  // "1234.50". "0.000E+00" gives three decimals and an exponent of at least two digits.
  void formatPattern_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    QTest::newRow("RS 50") << 50.0 << "#####0.0#"
                           << "50.0";
    QTest::newRow("RS 99.95") << 99.95 << "#####0.0#"
                              << "99.95";
    QTest::newRow("RS 74.9625") << 74.9625 << "#####0.0#"
                                << "74.96";
    QTest::newRow("RS below a cent") << 0.004 << "#####0.0#"
                                     << "0.0";
    QTest::newRow("min Q") << 1.7320508 << "##.00"
                           << "1.73";
    QTest::newRow("min Q below one has no integer digit") << 0.5 << "##.00"
                                                          << ".50";
    QTest::newRow("min Q zero") << 0.0 << "##.00"
                                << ".00";
    QTest::newRow("integer digits beyond placeholders") << 1234.5 << "##.00"
                                                        << "1234.50";
    QTest::newRow("singly-loaded Q") << 1.7320508 << "#0.000"
                                     << "1.732";
    QTest::newRow("singly-loaded Q small") << 0.0223663 << "#0.000"
                                           << "0.022";
    QTest::newRow("raised Q") << 1.7593 << "#0.##"
                              << "1.76";
    QTest::newRow("raised Q whole keeps the point") << 2.0 << "#0.##"
                                                    << "2.";
    QTest::newRow("raised Q 1.02") << 1.02 << "#0.##"
                                   << "1.02";
    QTest::newRow("raised Q one decimal") << 1.1 << "#0.##"
                                          << "1.1";
    QTest::newRow("total Q") << 4.2247 << "#0.00"
                             << "4.22";
    QTest::newRow("total Q whole") << 3.0 << "#0.00"
                                   << "3.00";
    // 0.125 is exact in binary, so this is a true tie, and it rounds away from zero to 0.13.
    QTest::newRow("half rounds away from zero") << 0.125 << "#0.00"
                                                << "0.13";
    QTest::newRow("negative half rounds away from zero") << -0.125 << "#0.00"
                                                         << "-0.13";
    QTest::newRow("carry into a new integer digit") << 9.996 << "#0.00"
                                                    << "10.00";
    QTest::newRow("negative") << -4.2247 << "#0.00"
                              << "-4.22";
    // -0.001 rounds to zero, and a zero result is shown without its minus sign.
    QTest::newRow("negative rounding to zero shows no minus") << -0.001 << "#0.00"
                                                              << "0.00";
    QTest::newRow("element") << 0.000000003898487 << "0.000E+00"
                             << "3.898E-09";
    QTest::newRow("element above ten") << 12.5 << "0.000E+00"
                                       << "1.250E+01";
    QTest::newRow("element one") << 1.0 << "0.000E+00"
                                 << "1.000E+00";
    QTest::newRow("element zero") << 0.0 << "0.000E+00"
                                  << "0.000E+00";
    // The mantissa 9.9996 rounds up to 10.000, which is brought back to 1.000 with the exponent
    // raised to 01.
    QTest::newRow("element carry into exponent") << 9.9996 << "0.000E+00"
                                                 << "1.000E+01";
    QTest::newRow("element three-digit exponent") << 1.5e-120 << "0.000E+00"
                                                  << "1.500E-120";
    QTest::newRow("element half away from zero") << 1.0625 << "0.000E+00"
                                                 << "1.063E+00";
    // The double nearest 1.0005 lies just below it, so the fourth digit rounds down.
    QTest::newRow("element just below a half rounds down") << 1.0005 << "0.000E+00"
                                                           << "1.000E+00";
    QTest::newRow("element negative") << -2.5e-6 << "0.000E+00"
                                      << "-2.500E-06";
    QTest::newRow("element lowest double") << std::numeric_limits<double>::lowest() << "0.000E+00"
                                           << "-1.798E+308";
    QTest::newRow("element smallest subnormal") << 4.9406564584124654e-324 << "0.000E+00"
                                                << "4.941E-324";
    QTest::newRow("element largest double") << std::numeric_limits<double>::max() << "0.000E+00"
                                            << "1.798E+308";
    // A NaN formats as an empty string, whatever the pattern.
    QTest::newRow("not finite gives nothing") << std::numeric_limits<double>::quiet_NaN() << "#0.00"
                                              << "";
  }
  void formatPattern() {
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(FormatPattern(value, pattern.toStdString())), expected);
  }

  // Each row gives the content in the kind of its number column, with the number and text that
  // NumOrText must yield for it.
  void numOrText_data() {
    QTest::addColumn<int>("kind");  // 0 nothing, 1 integer, 2 double, 3 text
    QTest::addColumn<QString>("content");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << 0 << "" << 0.0 << "";
    QTest::newRow("integer 14") << 1 << "14" << 14.0 << "14";
    QTest::newRow("double 2.5") << 2 << "2.5" << 2.5 << "2.5";
    QTest::newRow("text number") << 3 << "3" << 3.0 << "3";
    // Text is returned unchanged, while its number follows the leading-number rule, so " 3.50 "
    // gives 3.5.
    QTest::newRow("text keeps its form") << 3 << " 3.50 " << 3.5 << " 3.50 ";
    QTest::newRow("text with trailing letters uses its leading number")
        << 3 << "1000abc" << 1000.0 << "1000abc";
    QTest::newRow("text without a number") << 3 << "abc" << 0.0 << "abc";
  }
  void numOrText() {
    QFETCH(int, kind);
    QFETCH(QString, content);
    QFETCH(double, number);
    QFETCH(QString, text);
    NumOrText value;
    // With kind 0 nothing is assigned, so the default NumOrText must give 0 and an empty text.
    if (kind == 1) value = static_cast<std::int16_t>(content.toShort());
    if (kind == 2) value = content.toDouble();
    if (kind == 3) value = content.toStdString();
    QCOMPARE(value.Number(), number);
    QCOMPARE(QString::fromStdString(value.Text()), text);
    // Only content assigned as a string counts as text, even when that string holds a number.
    QCOMPARE(value.IsText(), kind == 3);
  }

  // A NumOrText holding the text "3" formats exactly as the double 3.0 does.
  void numOrTextFormatsTheNumberItHolds() {
    QCOMPARE(FormatPattern(NumOrText(std::string("3")), "#0.00"), std::string("3.00"));
    QCOMPARE(FormatPattern(NumOrText(3.0), "#0.00"), std::string("3.00"));
  }
};

// QTEST_APPLESS_MAIN runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestNumText)
#include "test_num_text.moc"
