// Checks the element values against circuit theory rather than against copied tables: the
// elements, connected as each network places them, must turn the load RL into the source
// resistance RS with no reactive part at the design frequency.
#include <QtTest>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "analysis/design.h"
#include "calc/calc_mod.h"
#include "calc/networks.h"
#include "calc/num_text.h"
#include "design_grid.h"
#include "fake_window.h"
#include "network_rows.h"

using namespace tarvex;
using Complex = std::complex<double>;

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Values shown in the result text, in order, without the total corrected Q.
std::vector<double> ShownValues(const std::string& text) {
  std::vector<double> values;
  for (const std::string& line : Lines(text)) {
    if (line.rfind("Total", 0) != 0) values.push_back(ReadNumber(line.substr(line.find('=') + 1)));
  }
  return values;
}

}  // namespace

class TestPhysics : public QObject {
  Q_OBJECT

 private slots:
  // The properties that the table of the fourteen holds for the rest of the program: the
  // three-element networks 1 to 12 have a total corrected Q, and only networks 1, 2, 5 and 6
  // take RS equal to RL (and no number that names no network does).
  void tableOfTheFourteen() {
    for (int n = 1; n <= kNetworkCount; ++n) {
      const Arrangement& a = NetworkArrangement(n);
      QCOMPARE(a.number, n);
      QCOMPARE(a.hasTotalQ(), n <= 12);
      QCOMPARE(a.allowsEqualResistances, n == 1 || n == 2 || n == 5 || n == 6);
      QCOMPARE(AllowsEqualResistances(n), a.allowsEqualResistances);
    }
    for (const double number : {0.0, 1.5, 5.5, 15.0}) QVERIFY(!AllowsEqualResistances(number));
  }

  void namesAgreeWithResultLines_data() { AddNetworkRows(); }

  // The table that the drawings and texts are made from must name the elements exactly as the
  // result lines do, in the same order.
  void namesAgreeWithResultLines() {
    QFETCH(int, network);
    FakeWindow window;
    CalcMod calc(window);
    window.text(Control::txt_F0) = "1000";
    NumOrText RS = 50.0, RL = 200.0, Freq, Q = 3.0, Num = static_cast<double>(network);
    calc.CalcLC(RS, RL, Freq, Q, Num);

    std::vector<std::string> labels;
    for (const std::string& line : Lines(window.text(Control::txt_Values))) {
      labels.push_back(line.substr(0, line.find('=')));
    }
    std::vector<std::string> expected;
    for (const NetworkElement& e : NetworkArrangement(network).elements()) {
      expected.emplace_back(e.name);
      QCOMPARE(e.name.front(), e.kind == ElementKind::Inductor ? 'L' : 'C');
    }
    if (NetworkArrangement(network).hasTotalQ()) expected.emplace_back("Total Corrected Q");
    QCOMPARE(labels, expected);
  }

  void inputImpedanceIsRS_data() { AddNetworkRows(); }

  // Every value is a double except C3, which is held in single precision: a relative error
  // of up to 2^-24 (6e-8). Near the minimum Q the input impedance reacts to an element error
  // by up to about the square of the loaded Q, so at Q 50 that error can move it by up to
  // some 1.5e-4 of RS (measured here: a few 1e-6). The bound, 2e-4 of RS, covers that and
  // still catches any formula or sign slip, which moves the impedance by tens of percent.
  void inputImpedanceIsRS() {
    QFETCH(int, network);
    double worst = 0;
    int cases = 0;
    for (const GridDesign& d : DesignGrid()) {
      FakeWindow window;
      CalcMod calc(window);
      window.text(Control::txt_F0) = NumberText(d.f0kHz);
      NumOrText RS = d.rs, RL = d.rl, Freq, Q = d.q, Num = static_cast<double>(network);
      calc.CalcLC(RS, RL, Freq, Q, Num);

      const auto elements = NetworkArrangement(network).elements();
      const std::vector<double> shown = ShownValues(window.text(Control::txt_Values));
      QCOMPARE(shown.size(), elements.size());

      const double w = 2 * 3.14159 * d.f0kHz * 1000;
      Complex z = d.rl;
      for (auto e = elements.rbegin(); e != elements.rend(); ++e) {
        const double value = HeldValue(calc.Values(), e->name);
        const Complex ze =
            e->kind == ElementKind::Inductor ? Complex(0, w * value) : 1.0 / Complex(0, w * value);
        z = e->place == Placement::Series ? z + ze : z * ze / (z + ze);
      }
      const double error = std::abs(z - d.rs) / d.rs;
      worst = std::max(worst, error);
      QVERIFY2(error < 2e-4, qPrintable(QString("RS %1 RL %2 F0 %3 Q %4: Zin %5%6%7j")
                                            .arg(d.rs)
                                            .arg(d.rl)
                                            .arg(d.f0kHz)
                                            .arg(d.q)
                                            .arg(z.real())
                                            .arg(z.imag() < 0 ? "" : "+")
                                            .arg(z.imag())));
      // The shown values are the held ones, positive, to four significant digits.
      for (std::size_t i = 0; i < elements.size(); ++i) {
        const double held = HeldValue(calc.Values(), elements[i].name);
        QVERIFY(shown[i] > 0);
        QVERIFY(std::abs(shown[i] - held) <= 5.01e-4 * held);
      }
      ++cases;
    }
    QVERIFY(cases > 50);
    qInfo("network %d: %d designs, worst relative error of the input impedance %.2e", network,
          cases, worst);
  }
};

QTEST_APPLESS_MAIN(TestPhysics)
#include "test_physics.moc"
