#include "analysis/smith_path.h"

#include <algorithm>
#include <cmath>

#include "analysis/bounds.h"

namespace tarvex {
namespace {

using Complex = std::complex<double>;

// The response's limits keep a normalised point and its inverse finite too.
using bounds::kLargest;

// Not a number gives 0, which no finite design produces but keeps the chart drawable.
double Bounded(double x) {
  if (std::isnan(x)) return 0;
  return std::clamp(x, -kLargest, kLargest);
}

Complex Bounded(Complex z) { return {Bounded(z.real()), Bounded(z.imag())}; }

// An impedance's admittance or the reverse, as bounds::Inverse gives it, then bounded as every
// point of the chart is: a part that is not a number reads 0.
Complex BoundedInverse(Complex z) { return Bounded(bounds::Inverse(z)); }

// The point looking into the ladder from the source side of element `first` (source order):
// the same arithmetic as the input impedance, so the path ends exactly where the response says.
Complex Looking(const Ladder& ladder, std::size_t first, double f0, double rs) {
  Ladder rest{ladder.rs, ladder.rl, {}};
  rest.elements.assign(ladder.elements.begin() + static_cast<std::ptrdiff_t>(first),
                       ladder.elements.end());
  return Bounded(InputImpedance(rest, f0) / rs);
}

// Points from `from` to `to` with the same real part, at equal steps of the angle on the chart:
// x / (1 + r) = tan ψ moves a point round its constant-resistance circle by 2ψ, so steps even in
// ψ give even steps along the arc however large the reactance grows. The same holds for an
// admittance on its circle of constant conductance.
std::vector<Complex> EvenArc(Complex from, Complex to, int points) {
  const double r = from.real();
  const double scale = 1 + std::max(r, 0.0);
  const double start = std::atan(from.imag() / scale);
  const double end = std::atan(to.imag() / scale);
  std::vector<Complex> arc;
  arc.reserve(static_cast<std::size_t>(points));
  arc.push_back(from);
  for (int i = 1; i + 1 < points; ++i) {
    const double psi = start + (end - start) * i / (points - 1);
    arc.emplace_back(r, Bounded(scale * std::tan(psi)));
  }
  arc.push_back(to);
  return arc;
}

}  // namespace

SmithPath PathOnSmithChart(const Ladder& ladder, double f0, int pointsPerArc) {
  pointsPerArc = std::max(pointsPerArc, 2);
  const double rs = bounds::Magnitude(ladder.rs);
  const std::size_t count = ladder.elements.size();
  SmithPath path;
  path.load = Looking(ladder, count, f0, rs);
  Complex before = path.load;
  for (std::size_t k = count; k-- > 0;) {
    SmithArc arc;
    arc.element = ladder.elements[k].first;
    arc.after = Looking(ladder, k, f0, rs);
    if (arc.element.place == Placement::Series) {
      arc.points = EvenArc(before, arc.after, pointsPerArc);
    } else {
      arc.points = EvenArc(BoundedInverse(before), BoundedInverse(arc.after), pointsPerArc);
      for (Complex& z : arc.points) z = BoundedInverse(z);
      arc.points.front() = before;
      arc.points.back() = arc.after;
    }
    before = arc.after;
    path.arcs.push_back(std::move(arc));
  }
  return path;
}

Complex Reflection(Complex z) {
  const Complex gamma = (z - 1.0) / (z + 1.0);
  if (!std::isfinite(gamma.real()) || !std::isfinite(gamma.imag())) return {1, 0};
  return gamma;
}

}  // namespace tarvex
