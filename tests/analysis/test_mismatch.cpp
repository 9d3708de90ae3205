// What each part carries at 100 W delivered into a load of RL with a reflection of VSWR 2 at any
// phase: the exact worst over the phase against a fine sweep of the load's phase through chain
// matrices, refined around its peak, with the source making 112.5 W available, which delivers
// 100 W at every phase.
#include <QtTest>
#include <cmath>
#include <complex>
#include <functional>
#include <numbers>

#include "analysis/mismatch.h"
#include "analysis/sections.h"
#include "analysis/stress.h"
#include "chain_matrix.h"
#include "designed.h"
#include "texts/build_text.h"

using namespace tarvex;
using Complex = std::complex<double>;

namespace {

// What the sweep finds at one phase of the load, rms.
struct AtPhase {
  double volts = 0;      // across element k
  double amps = 0;       // through it
  double delivered = 0;  // into the load, in watts
};

// With the load RL·(1 + Γ)/(1 - Γ) and `watts` available from RS: the chain of the elements
// beyond k gives the voltage and current on k's load side per ampere into the load, the whole
// chain the source's voltage per ampere.
AtPhase ElementAt(const Design& design, std::size_t k, double watts, Complex gamma) {
  const Ladder ladder = HeldLadder(design);
  const Complex load = design.rl * (1.0 + gamma) / (1.0 - gamma);
  Chain all, beyond;
  for (std::size_t i = 0; i < ladder.elements.size(); ++i) {
    const Complex z =
        ElementImpedance(ladder.elements[i].first, ladder.elements[i].second, design.f0);
    const Chain m = ladder.elements[i].first.place == Placement::Series ? Chain{1, z, 0, 1}
                                                                        : Chain{1, 0, 1.0 / z, 1};
    all = all.Then(m);
    if (i > k) beyond = beyond.Then(m);
  }
  const Complex vIn = all.a * load + all.b, iIn = all.c * load + all.d;
  const Complex scale = 2 * std::sqrt(design.rs * watts) / (vIn + design.rs * iIn);
  const Complex v = (beyond.a * load + beyond.b) * scale;
  const Complex i = (beyond.c * load + beyond.d) * scale;
  const double delivered = std::norm(scale) * load.real();
  const Complex z =
      ElementImpedance(ladder.elements[k].first, ladder.elements[k].second, design.f0);
  if (ladder.elements[k].first.place == Placement::Series) {
    return {std::abs(i * z), std::abs(i), delivered};
  }
  return {std::abs(v), std::abs(v / z), delivered};
}

// The largest of f over the phase: a sweep of 720 steps, then a golden-section search in the
// step either side of the best.
double LargestOverPhase(const std::function<double(double)>& f) {
  constexpr int kSteps = 720;
  const double step = 2 * std::numbers::pi / kSteps;
  double best = 0, at = 0;
  for (int s = 0; s < kSteps; ++s) {
    if (f(s * step) > best) best = f(s * step), at = s * step;
  }
  double lo = at - step, hi = at + step;
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  for (int i = 0; i < 80; ++i) {
    const double a = hi - ratio * (hi - lo), b = lo + ratio * (hi - lo);
    (f(a) > f(b) ? hi : lo) = f(a) > f(b) ? b : a;
  }
  return std::max(best, f((lo + hi) / 2));
}

}  // namespace

class TestMismatch : public QObject {
  Q_OBJECT

 private slots:
  void typicalLine() {
    const auto design = Designed(1, 50, 200, 1000, 3);
    QVERIFY(design);
    QCOMPARE(
        QString::fromStdString(MismatchLine(StressIntoMismatch(*design, 100, kMismatchVswr), 100)),
        QString("At 100 W delivered into a load of VSWR 2, worst phase: C1 141 V peak, 2.45 A "
                "rms; L2 378 V peak, 3.16 A rms; C3 283 V peak, 3.00 A rms"));
  }

  // Every network, at moderate and high Q and a wide ratio of resistances; five of them in two and
  // three sections, ladders of four to nine parts.
  void againstPhaseSweep_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<double>("q");
    QTest::addColumn<int>("sections");
    for (int network = 1; network <= 14; ++network) {
      QTest::addRow("network %d, RS 50, RL 200, Q 3", network)
          << network << 50.0 << 200.0 << 3.0 << 1;
      QTest::addRow("network %d, RS 1, RL 1000, Q 50", network)
          << network << 1.0 << 1000.0 << 50.0 << 1;
    }
    for (const int network : {1, 5, 9, 11, 13}) {
      QTest::addRow("network %d in two sections, RS 1, RL 1000, Q 50", network)
          << network << 1.0 << 1000.0 << 50.0 << 2;
      QTest::addRow("network %d in three sections, RS 10, RL 200, Q 5", network)
          << network << 10.0 << 200.0 << 5.0 << 3;
    }
  }
  void againstPhaseSweep() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, q);
    QFETCH(int, sections);
    const auto one = Designed(network, rs, rl, 1000, q);
    QVERIFY(one);
    const auto design = InSections(*one, sections).design;
    QVERIFY(design);
    // 100 W delivered into VSWR 2 (|Γ| = 1/3) is 100 / (1 - 1/9) = 112.5 W available.
    constexpr double kDelivered = 100, kAvailable = 112.5, kRadius = 1.0 / 3;
    const std::vector<MismatchStress> stress =
        StressIntoMismatch(*design, kDelivered, kMismatchVswr);
    QCOMPARE(stress.size(), design->elements.size());
    for (std::size_t k = 0; k < stress.size(); ++k) {
      const auto at = [&](double phase) {
        return ElementAt(*design, k, kAvailable, std::polar(kRadius, phase));
      };
      // The power the line names reaches the load at every phase, as closely as the module's
      // held values match at F0 (within 3E-05 here).
      for (const double phase : {0.0, 1.0, 2.5, 4.0}) {
        QVERIFY2(std::fabs(at(phase).delivered / kDelivered - 1) < 1e-4,
                 qPrintable(QString("%1 W at phase %2").arg(at(phase).delivered).arg(phase)));
      }
      const double peakVolts =
          std::numbers::sqrt2 * LargestOverPhase([&](double p) { return at(p).volts; });
      const double amps = LargestOverPhase([&](double p) { return at(p).amps; });
      QCOMPARE(stress[k].name, design->elements[k].element.name);
      QVERIFY2(std::fabs(stress[k].peakVolts / peakVolts - 1) < 1e-7,
               qPrintable(QString("%1 V against %2 V").arg(stress[k].peakVolts).arg(peakVolts)));
      QVERIFY2(std::fabs(stress[k].amps / amps - 1) < 1e-7,
               qPrintable(QString("%1 A against %2 A").arg(stress[k].amps).arg(amps)));
    }
  }

  // A load of VSWR 1 is RL itself: the figures of the matched stress lines.
  void vswr1IsTheMatchedLoad() {
    const auto design = Designed(7, 50, 200, 1000, 5);
    QVERIFY(design);
    const std::vector<MismatchStress> mismatch = StressIntoMismatch(*design, 100, 1);
    const std::vector<ElementStress> matched = StressAt(*design, 100);
    QCOMPARE(mismatch.size(), matched.size());
    for (std::size_t k = 0; k < matched.size(); ++k) {
      QVERIFY(std::fabs(mismatch[k].peakVolts / matched[k].peakVolts - 1) < 1e-12);
      QVERIFY(std::fabs(mismatch[k].amps / matched[k].amps - 1) < 1e-12);
    }
  }

  // Designs at the ends of what the value checks admit: figures, never "inf" or "nan".
  void extremeDesigns_data() {
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("rs");
    QTest::addColumn<double>("rl");
    QTest::addColumn<double>("f0kHz");
    QTest::addColumn<double>("q");
    QTest::newRow("Q 1E+30") << 1 << 50.0 << 200.0 << 1000.0 << 1e30;
    QTest::newRow("RS 1E-150, RL 1E+150") << 8 << 1e-150 << 1e150 << 1000.0 << 1e151;
    QTest::newRow("all at 1E+100") << 2 << 1e100 << 1e100 << 1e97 << 1e100;
    QTest::newRow("network 14, F0 1E-05 kHz") << 14 << 1.0 << 1e100 << 1e-5 << 3.0;
  }
  void extremeDesigns() {
    QFETCH(int, network);
    QFETCH(double, rs);
    QFETCH(double, rl);
    QFETCH(double, f0kHz);
    QFETCH(double, q);
    const auto design = Designed(network, rs, rl, f0kHz, q);
    QVERIFY(design);
    const QString line =
        QString::fromStdString(MismatchLine(StressIntoMismatch(*design, 100, kMismatchVswr), 100));
    QVERIFY2(line.startsWith("At 100 W delivered into a load of VSWR 2, worst phase: ") &&
                 !line.contains("inf") && !line.contains("nan") && !line.contains("-"),
             qPrintable(line));
  }
};

QTEST_APPLESS_MAIN(TestMismatch)
#include "test_mismatch.moc"
