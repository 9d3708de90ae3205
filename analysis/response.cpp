/*
 * Computes a ladder's response from its input impedance, found by walking the elements from the
 * load back to the source. Transducer gain and return loss both compare that impedance with RS.
 * The gain in dB feeds the harmonic figures and both sweeps. Frequencies and values are clamped,
 * so each figure is finite and bounded by kGainFloorDb or its negation.
 */
#include "analysis/response.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/bounds.h"

namespace tarvex {
namespace {

using Complex = std::complex<double>;
using namespace bounds;

// 200 dB: the return loss stated for a perfect match, the mirror of the gain floor.
constexpr double kCeilingReturnLossDb = -kGainFloorDb;

double GainOf(Complex zin, double rs) {
  // 1 - |Γ|² = 4·Re(Zin)·RS / |Zin + RS|², written so that neither a square nor a small
  // difference of nearly equal numbers appears: a deep stop band keeps its digits.
  const double sum = std::abs(zin + rs);
  // For a match, Zin = RS = 50 gives (200/100)·(50/100) = 1.
  const double gain = (4 * zin.real() / sum) * (rs / sum);
  return Clamp(gain, 0.0, 1.0);
}

}  // namespace

double DecibelsOf(double power) {
  // Zero and not-a-number both fail power > 0 and read the floor. A power of 1e-25 would be -250
  // dB and is raised to -200.
  return power > 0 ? std::max(10 * std::log10(power), kGainFloorDb) : kGainFloorDb;
}

Ladder HeldLadder(const Design& design) {
  Ladder ladder{design.rs, design.rl, {}};
  for (const DesignedElement& e : design.elements) ladder.elements.emplace_back(e.element, e.held);
  return ladder;
}

std::complex<double> InputImpedance(const Ladder& ladder, double hz) {
  const double w = 2 * std::numbers::pi * Clamp(hz, kLowestHz, kHighestHz);
  Complex z = Magnitude(ladder.rl);
  // Elements are stored source first, so the reverse walk starts at the load and folds each one
  // into the impedance seen so far.
  for (auto it = ladder.elements.rbegin(); it != ladder.elements.rend(); ++it) {
    const auto& [element, value] = *it;
    // The reactance of an inductor, the susceptance of a capacitor: ω times the value.
    const double x = Magnitude(w * Clamp(std::fabs(value), 0.0, kLargest));
    const bool inductor = element.kind == ElementKind::Inductor;
    if (element.place == Placement::Series) {
      z += Complex(0, inductor ? x : -1 / x);
    } else {
      // A shunt element adds in admittance: a coil adds -j/(ωL), a capacitor jωC.
      z = Inverse(Inverse(z) + Complex(0, inductor ? -1 / x : x));
    }
  }
  return z;
}

double TransducerGain(const Ladder& ladder, double hz) {
  return GainOf(InputImpedance(ladder, hz), Magnitude(ladder.rs));
}

double GainDb(const Ladder& ladder, double hz) { return DecibelsOf(TransducerGain(ladder, hz)); }

double ReturnLossDb(const Ladder& ladder, double hz) {
  const Complex z = InputImpedance(ladder, hz);
  const double rs = Magnitude(ladder.rs);
  const double gamma = std::abs(z - rs) / std::abs(z + rs);
  // A gamma of exactly 0 would make the log infinite, and one that is not a number would give no
  // number at all.
  if (!(gamma > 0)) return kCeilingReturnLossDb;
  return Clamp(-20 * std::log10(gamma), 0.0, kCeilingReturnLossDb);
}

HarmonicGains HarmonicsOf(const Ladder& ladder, double f0) {
  return {{2 * f0, GainDb(ladder, 2 * f0)}, {3 * f0, GainDb(ladder, 3 * f0)}};
}

std::vector<GainPoint> Sweep(const Ladder& ladder, double f0, int points) {
  points = std::max(points, 2);
  const int half = points - 1;
  std::vector<GainPoint> sweep;
  sweep.reserve(static_cast<std::size_t>(points));
  const double low = Clamp(f0, kLowestHz, kHighestHz) / 10;
  for (int i = 0; i < points; ++i) {
    // i = 0 gives F0/10 and i = half gives 100 times that. With 401 points, i = 200 lands on F0.
    const double hz = low * std::pow(100.0, static_cast<double>(i) / half);
    sweep.push_back({hz, GainDb(ladder, hz)});
  }
  return sweep;
}

std::vector<GainPoint> LinearSweep(const Ladder& ladder, double lowHz, double highHz, int points) {
  points = std::max(points, 2);
  lowHz = Clamp(lowHz, kLowestHz, kHighestHz);
  // A high end below the low one is raised to it, so every point then falls at lowHz.
  highHz = Clamp(highHz, lowHz, kHighestHz);
  std::vector<GainPoint> sweep;
  sweep.reserve(static_cast<std::size_t>(points));
  for (int i = 0; i < points; ++i) {
    const double share = static_cast<double>(i) / (points - 1);
    // Written as a blend, not low + i·step, so that the last point is highHz exactly.
    const double hz = lowHz * (1 - share) + highHz * share;
    sweep.push_back({hz, GainDb(ladder, hz)});
  }
  return sweep;
}

}  // namespace tarvex
