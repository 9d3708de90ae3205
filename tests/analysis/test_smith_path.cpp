// The path a design walks on the Smith chart at F0, against circuit theory: each element moves
// the point along its circle by its own reactance or susceptance, and the walk ends at the input.
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

#include "analysis/part_series.h"
#include "analysis/smith_path.h"
#include "chain_matrix.h"
#include "design_grid.h"
#include "designed.h"
#include "extreme_values.h"
#include "one_of_each.h"
#include "texts/smith_text.h"

using namespace tarvex;
using Complex = std::complex<double>;

Q_DECLARE_METATYPE(Complex)

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The element's normalised reactance (series) or susceptance (shunt) at f0, from its value.
double Normalised(const NetworkElement& e, double value, double f0, double rs) {
  const double w = 2 * std::numbers::pi * f0;
  const bool inductor = e.kind == ElementKind::Inductor;
  if (e.place == Placement::Series) return inductor ? w * value / rs : -1 / (w * value * rs);
  return inductor ? -rs / (w * value) : w * value * rs;
}

bool Finite(Complex z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

// The input impedance normalised to RS by another road than the path's: the chain matrices.
Complex ChainInput(const Ladder& ladder, double f0) {
  const Chain m = ChainOf(ladder, f0);
  return (m.a * ladder.rl + m.b) / (m.c * ladder.rl + m.d) / ladder.rs;
}

// Two roads through rounding agree to a few parts in 10^9 of the larger part.
bool SameInput(Complex path, Complex chain) {
  return std::abs(path - chain) <= 1e-9 * std::max(std::abs(chain), 1.0);
}

// Checks one ladder's path and says what is wrong, or nothing.
QString PathFault(const Ladder& ladder, double f0) {
  const SmithPath path = PathOnSmithChart(ladder, f0);
  if (path.load != Complex(ladder.rl / ladder.rs, 0)) return "load not RL/RS";
  if (path.arcs.size() != ladder.elements.size()) return "an arc per element";
  Complex before = path.load;
  for (std::size_t i = 0; i < path.arcs.size(); ++i) {
    const SmithArc& arc = path.arcs[i];
    const auto& [element, value] = ladder.elements[ladder.elements.size() - 1 - i];
    const QString name = QString::fromUtf8(element.name.data(), element.name.size()) + ": ";
    if (arc.element.name != element.name) return name + "not from the load end";
    if (arc.points.front() != before || arc.points.back() != arc.after) return name + "broken";
    // The series element keeps the resistance and adds reactance; the shunt element keeps the
    // conductance and adds susceptance.
    const bool series = element.place == Placement::Series;
    auto onCircle = [series](Complex z) { return series ? z : 1.0 / z; };
    const Complex first = onCircle(arc.points.front());
    const double added = Normalised(element, value, f0, ladder.rs);
    double previous = 0;
    double shortest = kInf;
    double longest = 0;
    for (std::size_t k = 0; k < arc.points.size(); ++k) {
      const Complex w = onCircle(arc.points[k]);
      if (std::fabs(w.real() - first.real()) > 1e-9 * first.real()) return name + "off its circle";
      const double so_far = w.imag() - first.imag();
      if (so_far * added < 0 || std::fabs(so_far) < std::fabs(previous) * (1 - 1e-12)) {
        return name + "not from zero towards its value";
      }
      previous = so_far;
      if (k > 0) {
        const double step = std::abs(Reflection(arc.points[k]) - Reflection(arc.points[k - 1]));
        shortest = std::min(shortest, step);
        longest = std::max(longest, step);
      }
    }
    const double scale = std::fabs(first.imag()) + std::fabs(added);
    if (std::fabs(previous - added) > 1e-9 * scale) {
      return name + QString("adds %1, not %2").arg(previous).arg(added);
    }
    if (longest > shortest * 1.001 + 1e-12) return name + "uneven steps on the chart";
    before = arc.after;
  }
  if (!SameInput(before, ChainInput(ladder, f0))) {
    return QString("ends at %1%2j%3, not at the input")
        .arg(before.real())
        .arg(before.imag() < 0 ? "" : "+")
        .arg(before.imag());
  }
  return {};
}

}  // namespace

class TestSmithPath : public QObject {
  Q_OBJECT

 private slots:

  void followsCircuitTheory_data() {
    QTest::addColumn<int>("network");
    for (int n = 1; n <= kNetworkCount; ++n) {
      QTest::newRow(qPrintable(QString("network %1").arg(n))) << n;
    }
  }

  // Over the grid of designs, for the module's values and for the nearest standard parts: each
  // arc stays on its circle, walks its element's value from zero, and the last ends at the input
  // impedance over RS, which for the module's values is the centre.
  void followsCircuitTheory() {
    QFETCH(int, network);
    for (const GridDesign& g : DesignGrid()) {
      const auto design = Designed(network, g.rs, g.rl, g.f0kHz, g.q);
      QVERIFY(design);
      const QString what =
          QString("RS %1 RL %2 F0 %3 Q %4: ").arg(g.rs).arg(g.rl).arg(g.f0kHz).arg(g.q);
      const QString ideal = PathFault(HeldLadder(*design), design->f0);
      QVERIFY2(ideal.isEmpty(), qPrintable(what + ideal));
      const QString parts = PathFault(PartsLadder(*design, PartSeries::E24), design->f0);
      QVERIFY2(parts.isEmpty(), qPrintable(what + "E24 " + parts));
      const Complex input = PathOnSmithChart(HeldLadder(*design), design->f0).arcs.back().after;
      QVERIFY2(std::abs(Reflection(input)) < 1e-3, qPrintable(what + "not matched"));
    }
  }

  void describesNetworkOne() {
    const auto design = Designed(1, 50, 200, 1000, 3);
    QVERIFY(design);
    QCOMPARE(SmithPathText(PathOnSmithChart(HeldLadder(*design), design->f0)),
             std::string("Smith chart normalised to RS: load 4.0000, after C3 0.4000 - j1.2000, "
                         "after L2 0.4000 + j0.4899, after C1 1.0000 + j0.0000"));
  }

  void impedanceText_data() {
    QTest::addColumn<Complex>("z");
    QTest::addColumn<QString>("text");
    QTest::newRow("capacitive") << Complex(0.4, -1.2) << "0.4000 - j1.2000";
    QTest::newRow("rounds up") << Complex(0.04999996, 0.48989795) << "0.0500 + j0.4899";
    QTest::newRow("tiny negative parts are zero, with plus")
        << Complex(-1e-17, -4.9e-5) << "0.0000 + j0.0000";
    QTest::newRow("small negative reactance keeps its sign")
        << Complex(1, -5.1e-5) << "1.0000 - j0.0001";
    QTest::newRow("just below ten thousand")
        << Complex(9999.99994, -9999.99994) << "9999.9999 - j9999.9999";
    QTest::newRow("rounds to ten thousand")
        << Complex(9999.99996, 1e4) << "1.0000E+04 + j1.0000E+04";
    QTest::newRow("large") << Complex(123456, -1.5e250) << "1.2346E+05 - j1.5000E+250";
  }

  void impedanceText() {
    QFETCH(Complex, z);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(ImpedanceText(z)), text);
  }

  void loadInENotation() {
    const auto e = NetworkArrangement(13).elements();
    const SmithPath path = PathOnSmithChart({1, 2e5, {{e[0], 1e-6}, {e[1], 1e-9}}}, 1e6);
    const std::string text = SmithPathText(path);
    QVERIFY2(text.starts_with("Smith chart normalised to RS: load 2.0000E+05, after "),
             text.data());
  }

  void extremesStayFinite_data() {
    AddExtremeRows(Extremes({"zero", "denormal", "1E-300", "1E-05", "one", "1E+100", "largest",
                             "infinity", "negative", "nan"}),
                   Extremes({"zero", "1E-05", "largest", "nan"}),
                   Extremes({"zero", "one", "1E+100", "infinity", "nan"}));
  }

  // Values that no design produces, but that a ladder may still be given: every point and every
  // reflection is a finite number, and the text says no "inf" or "nan".
  void extremesStayFinite() {
    QFETCH(double, resistance);
    QFETCH(double, partner);
    const double rs = resistance;
    const double rl = partner;
    QFETCH(double, value);
    QFETCH(double, hz);
    for (const Ladder& ladder : {OneOfEach(rs, rl, value, value), OneOfEach(rl, rs, value, 1e-9),
                                 OneOfEach(rs, rs, 1e-6, value)}) {
      const SmithPath path = PathOnSmithChart(ladder, hz);
      QVERIFY(Finite(path.load));
      QCOMPARE(path.arcs.size(), ladder.elements.size());
      for (const SmithArc& arc : path.arcs) {
        for (const Complex& z : arc.points) {
          QVERIFY(Finite(z) && z.real() >= 0);
          QVERIFY(Finite(Reflection(z)) && std::abs(Reflection(z)) <= 1 + 1e-9);
        }
      }
      const QString text = QString::fromStdString(SmithPathText(path));
      QVERIFY2(!text.contains("inf") && !text.contains("nan") && !text.contains("-0.0000"),
               qPrintable(text));
    }
  }

  // Designs the value checks admit at the ends of their ranges.
  void extremeDesignsEndAtTheInput_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<double>("f0kHz");
    // C3 = Q/(ω·RL) stays inside the normal range of single precision up to about 1E+92 kHz.
    QTest::newRow("network 1, 1E+100 to 1E-05 ohms, 1E+80 kHz") << 1 << 1e100 << 1e-5 << 1e80;
    QTest::newRow("network 2, 1E-05 to 1E+100 ohms, 1E+97 kHz") << 2 << 1e-5 << 1e100 << 1e97;
    QTest::newRow("network 13, 1E-05 to 1E+100 ohms, 1 kHz") << 13 << 1e-5 << 1e100 << 1.0;
    QTest::newRow("network 8, 1E-05 to 1E+100 ohms, 1E-03 kHz") << 8 << 1e-5 << 1e100 << 1e-3;
  }

  void extremeDesignsEndAtTheInput() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, f0kHz);
    const double q = std::sqrt(std::max(rs, rl) / std::min(rs, rl)) * 2;
    const auto design = Designed(network, rs, rl, f0kHz, q);
    QVERIFY(design);
    const Ladder ladder = HeldLadder(*design);
    const SmithPath path = PathOnSmithChart(ladder, design->f0);
    QCOMPARE(path.load, Complex(rl / rs, 0));
    const Complex chain = ChainInput(ladder, design->f0);
    QVERIFY2(Finite(chain) && SameInput(path.arcs.back().after, chain),
             qPrintable(QString("path %1%2j, chain %3%4j")
                            .arg(path.arcs.back().after.real())
                            .arg(path.arcs.back().after.imag())
                            .arg(chain.real())
                            .arg(chain.imag())));
    for (const SmithArc& arc : path.arcs) {
      for (const Complex& z : arc.points) QVERIFY(Finite(z) && Finite(Reflection(z)));
    }
    const QString text = QString::fromStdString(SmithPathText(path));
    QVERIFY2(!text.contains("inf") && !text.contains("nan"), qPrintable(text));
  }
};

QTEST_APPLESS_MAIN(TestSmithPath)
#include "test_smith_path.moc"
