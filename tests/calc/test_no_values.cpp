// The edges of the arithmetic: "Get LC" shows a value only where it is right in the display's
// four digits, and where it shows none, the reason is there to say so.
#include <QtTest>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "analysis/design.h"
#include "calc/calc_mod.h"
#include "calc/num_text.h"
#include "calc/q_rules.h"
#include "calc/result_text.h"
#include "design_grid.h"
#include "fake_window.h"
#include "texts/no_values_text.h"

using namespace tarvex;
using C = tarvex::Control;

namespace {

// What "Get LC" does over a fake window: check the entries as typed, raise a Q not above the
// minimum through the Q field, empty the display and calculate.
struct GetLC {
  FakeWindow window;
  CalcMod calc{window};
  NumOrText RS, RL, Num, Freq, Q, MinQ;

  std::string Run(int network, const std::string& rs, const std::string& rl, const std::string& f0,
                  const std::string& q) {
    window.text(C::txt_RS) = rs;
    window.text(C::txt_RL) = rl;
    window.text(C::txt_F0) = f0;
    window.text(C::txt_Q) = q;
    Num = static_cast<double>(network);
    calc.CheckVals(RS, RL, Num, Freq, MinQ);
    Q = window.text(C::txt_Q);
    if (network <= 12 && RaisesQ(ReadNumber(Q.Text()), MinQ.Number())) {
      window.text(C::txt_Q) = RaisedQText(MinQ.Number());
      Q = ReadNumber(window.text(C::txt_Q));
    }
    window.text(C::txt_Values).clear();
    calc.CalcLC(RS, RL, Freq, Q, Num);
    return window.text(C::txt_Values);
  }

  std::string Why() const {
    const std::optional<NoValues>& why = calc.WhyNoValues();
    return why ? NoValuesText(*why) : std::string();
  }
};

// The shortest text that reads back as the same double, as a user would type it.
std::string Typed(double value) {
  std::array<char, 64> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
  return std::string(buffer.data(), end);
}

// The exact design in quadruple precision (113 bits, the compiler's own arithmetic, apart from
// the double-double the module checks with), straight from the formulas of the fourteen
// networks: the shown element values, source side first, and the total corrected Q (0 for 13
// and 14). Long double's 64 bits are not enough where a difference cancels fifteen digits.
struct Exact {
  std::vector<long double> elements;
  long double totalQ = 0;
};

using Wide = __float128;

Wide Abs(Wide x) { return x < 0 ? -x : x; }

// Two Newton steps from the long double root carry it to the full 113 bits.
Wide Sqrt(Wide a) {
  if (!(a > 0)) return std::sqrt(static_cast<long double>(a));
  Wide x = std::sqrt(static_cast<long double>(a));
  for (int i = 0; i < 2; ++i) x = (x + a / x) / 2;
  return x;
}

// The elements of each network, source side first: a C is 1/(ω·|X|), an L is |X|/ω.
constexpr const char* kNames[] = {"CLC", "LCL", "LLC", "CCL", "LCL", "CLC", "LCC",
                                  "CLL", "CLC", "LCL", "LCL", "CLC", "LC",  "CL"};

Exact ExactDesign(int network, Wide rs, Wide rl, Wide f, Wide q) {
  const Wide w = 2 * (Wide(314159) / 100000) * f, qq = q * q;
  Wide x[3] = {0, 0, 0};
  Wide total = q;
  const int pair = (network + 1) / 2;
  if (pair == 1) {
    const Wide a = Sqrt((rl / rs) / ((qq + 1) - rl / rs));
    x[0] = -rs * a;
    x[1] = (q * rl - rs * rl / x[0]) / (qq + 1);
    x[2] = -rl / q;
    total = q + rs / Abs(x[0]);
  } else if (pair <= 4) {
    const Wide b = Sqrt(rs * (1 + qq) / rl - 1);
    if (pair == 2) {
      x[0] = rs / b;
      x[1] = (rl * q / (qq + 1)) * (1 - rs / (q * x[0]));
      x[2] = -rl / q;
    } else {
      x[0] = q * rs;
      x[1] = -rs * (1 + qq) / (pair == 3 ? q + b : q - b);
      x[2] = -rl * b;
      if (pair == 3) total = q + Abs(x[2]) / rl;
    }
  } else if (pair == 5 || pair == 7) {
    const Wide k = Sqrt(rs * rl - rs * rs);
    if (pair == 5) {
      x[0] = -q * rs;
      x[1] = k - x[0];
      x[2] = -rs * rl / (x[0] + x[1]);
      total = q + rl / Abs(x[2]);
    } else {
      x[0] = k;
      x[1] = -rs * rl / x[0];
      total = 0;
    }
  } else {
    const Wide m = Sqrt(rl / rs - 1);
    x[0] = rs * m;
    x[2] = rl / q;
    x[1] = -x[2] / (x[0] / (q * rs) + 1);
    total = q + Abs(x[0]) / rs;
  }
  Exact exact{{}, static_cast<long double>(total)};
  const std::string names = kNames[network - 1];
  for (std::size_t i = 0; i < names.size(); ++i) {
    const Wide reactance = Abs(x[i]);
    exact.elements.push_back(
        static_cast<long double>(names[i] == 'L' ? reactance / w : 1 / (w * reactance)));
  }
  return exact;
}

// The precision that a value must keep, as for the third capacitor held in single precision:
// within this of a rounding boundary, the display's last digit may round either way.
constexpr long double kHair = 2e-7L;

// Whether a shown text is the exact value within half a unit of its fourth significant digit.
bool WithinFourDigits(const std::string& shown, long double exact) {
  const std::optional<double> value = ToNumber(shown);
  if (!value || !std::isfinite(exact) || exact <= 0) return false;
  const long double unit =
      std::pow(10.0L, std::floor(std::log10(static_cast<long double>(*value))) - 3);
  return std::fabs(*value - exact) <= unit / 2 + kHair * exact;
}

// The total corrected Q shows two decimals: within half of the last, or of its fourth digit.
bool WithinTotalQ(const std::string& shown, long double exact) {
  const std::optional<double> value = ToNumber(shown);
  if (!value || !std::isfinite(exact)) return false;
  const long double unit = std::max(0.01L, std::pow(10.0L, std::floor(std::log10(exact)) - 3));
  return std::fabs(*value - exact) <= unit / 2 + kHair * exact;
}

// Whether the value a calculation held back would have shown right: the element's held value,
// or the total corrected Q, against the exact design.
bool HeldRight(const GetLC& d, int network, std::string_view element) {
  const LcResult& r = *d.calc.LastResult();
  const Exact exact = ExactDesign(network, r.rs, r.rl, r.f0, r.q);
  if (element == "Total Corrected Q") {
    const double rs = r.rs, x1 = r.values.X1, x3 = r.values.X3, q = r.q;
    const double total = (network + 1) / 2 == 1   ? q + rs / std::fabs(x1)
                         : (network + 1) / 2 == 3 ? q + std::fabs(x3) / r.rl
                         : (network + 1) / 2 == 5 ? q + r.rl / std::fabs(x3)
                         : (network + 1) / 2 == 6 ? q + std::fabs(x1) / rs
                                                  : q;
    return WithinTotalQ(TotalQText(total), exact.totalQ);
  }
  const auto elements = NetworkArrangement(network).elements();
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (elements[i].name == element) {
      return WithinFourDigits(ElementValueText(HeldValue(r.values, element)), exact.elements[i]);
    }
  }
  return false;
}

}  // namespace

class TestNoValues : public QObject {
  Q_OBJECT

 private slots:
  // Entries the window accepts where the held values cannot carry the display's four digits:
  // the third capacitor beyond the normal range of single precision, digits lost where the
  // formulas subtract nearly equal numbers, and the line that says so.
  void saysWhy_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<QString>("rs");
    QTest::addColumn<QString>("rl");
    QTest::addColumn<QString>("f0");
    QTest::addColumn<QString>("q");
    QTest::addColumn<QString>("why");
    const QString below =
        "No values: C3 would be %1 F, below the 1.2E-38 F that the calculation holds";
    const QString above =
        "No values: C3 would be %1 F, above the 3.4E+38 F that the calculation holds";
    const QString lost = "No values: %1, %2 cancels: %3 would be wrong in its four digits";
    const QString tooDeep =
        "No values: %1, %2 cancels so far that not even the check in double-double keeps its "
        "digits";
    const QString close = "with RS 50 and RL 50.00000000000001";
    const QString atMinimum = "at Q 1.7320508075688774 with RS 50 and RL 200";
    const QString equal = "at Q 1E-08 with RS 50 and RL 50";
    // The third capacitor below or above the normal range of single precision: the worked
    // example's values scaled by the frequency, or C3 = Q/(ω·RL) in networks 1 and 12.
    QTest::newRow("network 1, F0 1E+39 kHz") << 1 << "50"
                                             << "200"
                                             << "1E+39"
                                             << "3" << below.arg("2.4E-45");
    QTest::newRow("network 1, F0 1E+40 kHz") << 1 << "50"
                                             << "200"
                                             << "1E+40"
                                             << "3" << below.arg("2.4E-46");
    QTest::newRow("network 1, RL 1E+100, Q raised to 1.428E+49") << 1 << "50"
                                                                 << "1E+100"
                                                                 << "1000"
                                                                 << "" << below.arg("2.3E-58");
    QTest::newRow("network 1, Q 1E+100") << 1 << "50"
                                         << "200"
                                         << "1000"
                                         << "1E+100" << above.arg("8.0E+90");
    QTest::newRow("network 1, RS = RL = 1E+50") << 1 << "1E+50"
                                                << "1E+50"
                                                << "1000"
                                                << "3" << below.arg("4.8E-57");
    QTest::newRow("network 12, RS 0.5, RL 2, F0 1E+50 kHz, Q 100") << 12 << "0.5"
                                                                   << "2"
                                                                   << "1E+50"
                                                                   << "100" << below.arg("8.0E-53");
    QTest::newRow("network 3, F0 1E+39 kHz") << 3 << "50"
                                             << "200"
                                             << "1E+39"
                                             << "3" << below.arg("2.4E-45");
    QTest::newRow("network 6, F0 1E+39 kHz") << 6 << "50"
                                             << "200"
                                             << "1E+39"
                                             << "3" << below.arg("6.5E-46");
    QTest::newRow("network 6, Q 1E+100") << 6 << "50"
                                         << "200"
                                         << "1000"
                                         << "1E+100" << below.arg("1.6E-109");
    QTest::newRow("network 7, F0 1E+39 kHz") << 7 << "50"
                                             << "200"
                                             << "1E+39"
                                             << "3" << below.arg("6.5E-46");
    QTest::newRow("network 9, F0 1E+39 kHz") << 9 << "50"
                                             << "200"
                                             << "1E+39"
                                             << "3" << below.arg("1.4E-45");
    // X1 + X2 = K, about 86.6, out of X2 = K + Q·RS: at Q 1E+14 the rounding of X2 is 0.5, and
    // at 1E+17 nothing of K is left; at 1E+50 not even double-double keeps K.
    QTest::newRow("network 9, Q 1E+14")
        << 9 << "50"
        << "200"
        << "1000"
        << "1E+14" << lost.arg("at Q 100000000000000", "X1 + X2", "C3");
    QTest::newRow("network 9, Q 1E+15") << 9 << "50"
                                        << "200"
                                        << "1000"
                                        << "1E+15" << lost.arg("at Q 1E+15", "X1 + X2", "C3");
    QTest::newRow("network 9, Q 1E+17") << 9 << "50"
                                        << "200"
                                        << "1000"
                                        << "1E+17" << lost.arg("at Q 1E+17", "X1 + X2", "C3");
    QTest::newRow("network 10, Q 1E+16") << 10 << "50"
                                         << "200"
                                         << "1000"
                                         << "1E+16" << lost.arg("at Q 1E+16", "X1 + X2", "L3");
    QTest::newRow("network 9, Q 1E+50") << 9 << "50"
                                        << "200"
                                        << "1000"
                                        << "1E+50" << tooDeep.arg("at Q 1E+50", "X1 + X2");
    // RS one rounding below RL: every network that needs RS < RL, with the first value wrong.
    const char* const near[][3] = {{"3", "1 - RS/(Q·X1)", "L2"}, {"4", "1 - RS/(Q·X1)", "C2"},
                                   {"7", "Q - B", "C2"},         {"8", "Q - B", "L2"},
                                   {"9", "RS·RL - RS²", "C3"},   {"10", "RS·RL - RS²", "L3"},
                                   {"11", "RL/RS - 1", "L1"},    {"12", "RL/RS - 1", "C1"},
                                   {"13", "RS·RL - RS²", "L1"},  {"14", "RS·RL - RS²", "C1"}};
    for (const auto& [network, difference, element] : near) {
      QTest::newRow(qPrintable(QString("network %1, RL 50.000000000000007").arg(network)))
          << QString(network).toInt() << "50"
          << "50.000000000000007"
          << "1000"
          << "3" << lost.arg(close, QString::fromUtf8(difference), element);
    }
    // RS equal to RL and a Q whose square is lost beside 1: the networks that allow it.
    const std::pair<int, const char*> equalRows[] = {{1, "C1"}, {2, "L1"}, {5, "C2"}, {6, "L2"}};
    for (const auto& [network, element] : equalRows) {
      QTest::newRow(qPrintable(QString("network %1, RS = RL, Q 1E-08").arg(network)))
          << network << "50"
          << "50"
          << "1000"
          << "1E-8"
          << lost.arg(equal,
                      QString::fromUtf8(network <= 2 ? "(Q² + 1) - RL/RS" : "RS·(1 + Q²)/RL - 1"),
                      element);
    }
    // A Q one rounding above the minimum, √3.
    const std::pair<int, const char*> minimumRows[] = {{2, "L1"}, {3, "L1"}, {4, "C1"}, {5, "L3"},
                                                       {6, "C3"}, {7, "C3"}, {8, "L3"}};
    for (const auto& [network, element] : minimumRows) {
      QTest::newRow(qPrintable(QString("network %1, Q a rounding above the minimum").arg(network)))
          << network << "50"
          << "200"
          << "1000"
          << "1.7320508075688775"
          << lost.arg(atMinimum,
                      QString::fromUtf8(network <= 2 ? "(Q² + 1) - RL/RS" : "RS·(1 + Q²)/RL - 1"),
                      element);
    }
  }
  void saysWhy() {
    QFETCH(int, network);
    QFETCH(QString, rs);
    QFETCH(QString, rl);
    QFETCH(QString, f0);
    QFETCH(QString, q);
    QFETCH(QString, why);
    GetLC d;
    QCOMPARE(d.Run(network, rs.toStdString(), rl.toStdString(), f0.toStdString(), q.toStdString()),
             std::string());
    QCOMPARE(QString::fromStdString(d.Why()), why);
  }

  // Designs near those edges but inside them keep their values: what the display shows there is
  // right, and the line never comes with values.
  void stillShown_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<QString>("rs");
    QTest::addColumn<QString>("rl");
    QTest::addColumn<QString>("f0");
    QTest::addColumn<QString>("q");
    QTest::addColumn<QString>("c3");  // the third line
    QTest::newRow("network 9, Q 1E+09") << 9 << "50"
                                        << "200"
                                        << "1000"
                                        << "1E+9"
                                        << "C3= 1.378E-09";
    // The rounding bound doubts these, but worked again in double-double every value holds: at
    // Q 1E+11 X2 keeps K to a thousandth, at 1E+12 with RL 100 X1 + X2 is exact.
    QTest::newRow("network 9, Q 1E+11") << 9 << "50"
                                        << "200"
                                        << "1000"
                                        << "1E+11"
                                        << "C3= 1.378E-09";
    QTest::newRow("network 10, RL 100, Q 1E+12") << 10 << "50"
                                                 << "100"
                                                 << "1000"
                                                 << "1E+12"
                                                 << "L3= 1.592E-05";
    QTest::newRow("network 1, F0 1E+29 kHz: C3 2.387E-35 F") << 1 << "50"
                                                             << "200"
                                                             << "1E+29"
                                                             << "3"
                                                             << "C3=2.387E-35";
    QTest::newRow("network 1, Q 1E+29: C3 7.958E+19 F") << 1 << "50"
                                                        << "200"
                                                        << "1000"
                                                        << "1E+29"
                                                        << "C3=7.958E+19";
    QTest::newRow("network 11, Q a rounding above the minimum") << 11 << "50"
                                                                << "200"
                                                                << "1000"
                                                                << "1.7320508075688775"
                                                                << "L3= 1.838E-05";
    QTest::newRow("network 4, RL 50.00001") << 4 << "50"
                                            << "50.00001"
                                            << "1000"
                                            << "3"
                                            << "L3= 2.653E-06";
  }
  void stillShown() {
    QFETCH(int, network);
    QFETCH(QString, rs);
    QFETCH(QString, rl);
    QFETCH(QString, f0);
    QFETCH(QString, q);
    QFETCH(QString, c3);
    GetLC d;
    const QString shown = QString::fromStdString(
        d.Run(network, rs.toStdString(), rl.toStdString(), f0.toStdString(), q.toStdString()));
    QCOMPARE(shown.split("\r\n").value(2), c3);
    QVERIFY(!d.calc.WhyNoValues());
  }

  // Every design of the grid of ordinary designs keeps its values.
  void ordinaryDesignsKeepTheirValues() {
    for (int network = 1; network <= 14; ++network) {
      for (const GridDesign& g : DesignGrid()) {
        GetLC d;
        d.Run(network, Typed(g.rs), Typed(g.rl), Typed(g.f0kHz), Typed(g.q));
        QVERIFY2(!d.calc.WhyNoValues(), d.Why().c_str());
      }
    }
  }

  // Over designs at every extreme the window accepts, on every network: each value shown is the
  // exact one, worked in long double from the same held numbers, within half a unit of its
  // fourth digit; each design without values says why; and none is refused whose values the
  // double arithmetic got right to far more digits than the display needs.
  void extremeDesigns() {
    const double axis[] = {1e-5, 1, 50, 1e10, 1e50, 1e100};
    std::vector<std::pair<double, double>> resistances;
    for (const double rl : axis) {
      for (const double rs : axis) {
        if (rs < rl) resistances.emplace_back(rs, rl);
      }
      resistances.emplace_back(rl, rl);
      resistances.emplace_back(std::nextafter(rl, 0.0), rl);
      resistances.emplace_back(rl * (1 - 0x1p-50), rl);
    }
    const double frequencies[] = {1e-5, 1, 1e39, 1e100};
    const double qs[] = {1e-5, 3, 1e3, 1e9, 1e14, 1e17, 1e50, 1e100};
    int shown = 0, refused = 0, wrong = 0, unchecked = 0;
    int causes[4] = {};
    for (int network = 1; network <= 14; ++network) {
      for (const auto& [rs, rl] : resistances) {
        for (const double f0 : frequencies) {
          for (const double q : qs) {
            if (network > 12 && q != qs[0]) continue;  // Q plays no part
            GetLC d;
            const std::string display = d.Run(network, Typed(rs), Typed(rl), Typed(f0), Typed(q));
            const QString row =
                QString("network %1, RS %2, RL %3, F0 %4, Q %5")
                    .arg(network)
                    .arg(Typed(rs).c_str(), Typed(rl).c_str(), Typed(f0).c_str(), Typed(q).c_str());
            if (display.empty()) {
              ++refused;
              const std::string why = d.Why();
              QVERIFY2(why.starts_with("No values: "), qPrintable(row));
              QVERIFY2(why.find("inf") == std::string::npos && why.find("nan") == std::string::npos,
                       qPrintable(row + ": " + why.c_str()));
              const NoValues held = *d.calc.WhyNoValues();
              ++causes[static_cast<int>(held.cause)];
              // A value held back for lost digits is wrong in them: what it would have shown is
              // not the exact value in its four digits.
              if (held.cause == NoValues::Cause::LostDigits && !held.element.empty()) {
                ++wrong;
                QVERIFY2(!HeldRight(d, network, held.element),
                         qPrintable(row + ": " + why.c_str()));
              } else if (held.cause == NoValues::Cause::LostDigits) {
                ++unchecked;
              }
              continue;
            }
            ++shown;
            QVERIFY2(!d.calc.WhyNoValues(), qPrintable(row));
            const Exact exact =
                ExactDesign(network, d.RS.Number(), d.RL.Number(), d.Freq.Number(), d.Q.Number());
            const QStringList lines = QString::fromStdString(display).split("\r\n");
            QCOMPARE(lines.size(), static_cast<qsizetype>(network <= 12 ? 4 : 2));
            for (std::size_t i = 0; i < exact.elements.size(); ++i) {
              const std::string value =
                  lines[static_cast<qsizetype>(i)].section('=', 1).trimmed().toStdString();
              QVERIFY2(
                  WithinFourDigits(value, exact.elements[i]),
                  qPrintable(row + ": " + lines[static_cast<qsizetype>(i)] +
                             " where the design gives " +
                             QString::number(static_cast<double>(exact.elements[i]), 'g', 10)));
            }
            if (network <= 12) {
              const std::string total = lines[3].section('=', 1).toStdString();
              QVERIFY2(WithinTotalQ(total, exact.totalQ),
                       qPrintable(row + ": " + lines[3] + " where the design gives " +
                                  QString::number(static_cast<double>(exact.totalQ), 'g', 17)));
            }
          }
        }
      }
    }
    qInfo(
        "%d designs shown, %d without values (digits lost %d, of them %d wrong in four digits and "
        "%d too deep to check; outside single %d, outside double %d, no solution %d)",
        shown, refused, causes[0], wrong, unchecked, causes[1], causes[2], causes[3]);
  }
};

QTEST_APPLESS_MAIN(TestNoValues)
#include "test_no_values.moc"
