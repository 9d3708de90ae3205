// Checks the element values against circuit theory rather than against copied tables: the
// elements, connected as each network places them, must turn the load RL into the source
// resistance RS with no reactive part at the design frequency.
#include <QtTest>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "calc/calc_mod.h"
#include "calc/num_text.h"
#include "fake_window.h"

using namespace tarvex;
using Complex = std::complex<double>;

namespace {

struct Element {
  char kind;    // 'L' or 'C'
  bool series;  // in the path from source to load; otherwise across it
  int position;
};

// Elements from source to load.
const std::vector<Element>& Arrangement(int network) {
  static const std::vector<Element> table[15] = {
      {},
      {{'C', false, 1}, {'L', true, 2}, {'C', false, 3}},
      {{'L', false, 1}, {'C', true, 2}, {'L', false, 3}},
      {{'L', false, 1}, {'L', true, 2}, {'C', false, 3}},
      {{'C', false, 1}, {'C', true, 2}, {'L', false, 3}},
      {{'L', true, 1}, {'C', false, 2}, {'L', true, 3}},
      {{'C', true, 1}, {'L', false, 2}, {'C', true, 3}},
      {{'L', true, 1}, {'C', false, 2}, {'C', true, 3}},
      {{'C', true, 1}, {'L', false, 2}, {'L', true, 3}},
      {{'C', true, 1}, {'L', true, 2}, {'C', false, 3}},
      {{'L', true, 1}, {'C', true, 2}, {'L', false, 3}},
      {{'L', true, 1}, {'C', false, 2}, {'L', false, 3}},
      {{'C', true, 1}, {'L', false, 2}, {'C', false, 3}},
      {{'L', true, 1}, {'C', false, 2}},
      {{'C', true, 1}, {'L', false, 2}},
  };
  return table[network];
}

double Magnitude(const ElementValues& v, const Element& e) {
  switch (e.position * 2 + (e.kind == 'C')) {
    case 2:
      return std::abs(v.L1);
    case 3:
      return std::abs(v.C1);
    case 4:
      return std::abs(v.L2);
    case 5:
      return std::abs(v.C2);
    case 6:
      return std::abs(v.L3);
    default:
      return std::abs(static_cast<double>(v.C3));
  }
}

// Values shown in the result text, in order, without the total corrected Q.
std::vector<double> ShownValues(const std::string& text) {
  std::vector<double> values;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (line.rfind("Total", 0) != 0) values.push_back(ReadNumber(line.substr(line.find('=') + 1)));
    start = end + 2;
  }
  return values;
}

}  // namespace

class TestPhysics : public QObject {
  Q_OBJECT

 private slots:
  void inputImpedanceIsRS_data() {
    QTest::addColumn<int>("network");
    for (int n = 1; n <= 14; ++n) QTest::newRow(qPrintable(QString("network %1").arg(n))) << n;
  }

  // Every value is a double except C3, which is held in single precision: a relative error
  // of up to 2^-24 (6e-8). Near the minimum Q the input impedance reacts to an element error
  // by up to about the square of the loaded Q, so at Q 50 that error can move it by up to
  // some 1.5e-4 of RS (measured here: a few 1e-6). The bound, 2e-4 of RS, covers that and
  // still catches any formula or sign slip, which moves the impedance by tens of percent.
  void inputImpedanceIsRS() {
    QFETCH(int, network);
    const double resistances[][2] = {{50, 200}, {50, 100}, {1, 1000},
                                     {75, 80},  {0.5, 3},  {300, 1e4}};
    const double frequencies[] = {1, 455, 1e4, 1e6};  // kHz: 1 kHz to 1 GHz
    double worst = 0;
    int cases = 0;
    for (const auto& r : resistances) {
      const double rs = r[0], rl = r[1];
      const double minQ = std::sqrt(rl / rs - 1);
      for (const double f0 : frequencies) {
        for (const double factor : {1.02, 1.5, 3.0, 50.0}) {
          const double q = std::min(std::max(minQ * factor, minQ + 0.01), 50.0);
          if (q <= minQ) continue;
          FakeWindow window;
          CalcMod calc(window);
          window.text(Control::txt_F0) = NumberText(f0);
          NumOrText RS = rs, RL = rl, Freq, Q = q, Num = static_cast<double>(network);
          calc.CalcLC(RS, RL, Freq, Q, Num);

          const auto& elements = Arrangement(network);
          const std::vector<double> shown = ShownValues(window.text(Control::txt_Values));
          QCOMPARE(shown.size(), elements.size());

          const double w = 2 * 3.14159 * f0 * 1000;
          Complex z = rl;
          for (auto e = elements.rbegin(); e != elements.rend(); ++e) {
            const double value = Magnitude(calc.Values(), *e);
            const Complex ze = e->kind == 'L' ? Complex(0, w * value) : 1.0 / Complex(0, w * value);
            z = e->series ? z + ze : z * ze / (z + ze);
          }
          const double error = std::abs(z - rs) / rs;
          worst = std::max(worst, error);
          QVERIFY2(error < 2e-4, qPrintable(QString("RS %1 RL %2 F0 %3 Q %4: Zin %5%6%7j")
                                                .arg(rs)
                                                .arg(rl)
                                                .arg(f0)
                                                .arg(q)
                                                .arg(z.real())
                                                .arg(z.imag() < 0 ? "" : "+")
                                                .arg(z.imag())));
          // The shown values are the held ones, positive, to four significant digits.
          for (std::size_t i = 0; i < elements.size(); ++i) {
            const double held = Magnitude(calc.Values(), elements[i]);
            QVERIFY(shown[i] > 0);
            QVERIFY(std::abs(shown[i] - held) <= 5.01e-4 * held);
          }
          ++cases;
        }
      }
    }
    QVERIFY(cases > 50);
    qInfo("network %d: %d designs, worst relative error of the input impedance %.2e", network,
          cases, worst);
  }
};

QTEST_APPLESS_MAIN(TestPhysics)
#include "test_physics.moc"
