#include "analysis/ladder_trim.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <optional>

#include "analysis/bounds.h"
#include "analysis/normal_ladder.h"

namespace tarvex {
namespace {

using Complex = std::complex<double>;

// A bilinear map of a real unknown t: (a·t + b) / (c·t + d). Each element between the
// load-side trimmed part and the source-side one maps the impedance beyond it this way, so
// their product still does.
struct Bilinear {
  Complex a{1}, b{0}, c{0}, d{1};

  Bilinear Then(const Bilinear& inner) const {
    return {a * inner.a + b * inner.c, a * inner.b + b * inner.d, c * inner.a + d * inner.c,
            c * inner.b + d * inner.d};
  }
  Bilinear Inverted() const { return {c, d, a, b}; }
};

// An element of immittance t (a series reactance or a shunt susceptance, normalised) in front
// of the impedance beyond it.
Bilinear Element(Placement place, double t) {
  if (place == Placement::Series) return {1, Complex(0, t), 0, 1};
  return {1, 0, Complex(0, t), 1};
}

struct Pair {
  double outer = 0;  // the source-side trimmed part's immittance
  double inner = 0;  // the load-side one's
  // Which root of the quadratic: the sign before its square root, u = (-a1 ± √D) / (2·a2).
  int branch = 1;
};

// The roots of the match for one set of fixed immittances, each with its branch; none where the
// match has no real solution. Lenient: a discriminant a hair below zero, as the design's own
// rounding leaves it at the least Q, is taken as a double root.
std::vector<Pair> Roots(const NormalLadder& n, std::size_t i, std::size_t j,
                        const std::vector<double>& t, bool lenient = false) {
  // Looking back towards the source from the cut before part i.
  Complex source(n.rs, 0);
  for (std::size_t k = 0; k < i; ++k) source = ImmittanceThrough(source, n.places[k], t[k]);
  // Looking towards the load from the cut after part j.
  Complex load(n.rl, 0);
  for (std::size_t k = n.places.size(); k-- > j + 1;)
    load = ImmittanceThrough(load, n.places[k], t[k]);
  // Part j in front of it, as a map of its unknown immittance u, then the fixed parts between.
  Bilinear rest = n.places[j] == Placement::Series ? Bilinear{Complex(0, 1), load, 0, 1}
                                                   : Bilinear{0, load, Complex(0, 1) * load, 1};
  for (std::size_t k = j; k-- > i + 1;) rest = Element(n.places[k], t[k]).Then(rest);
  // Beside part i the match holds where the impedance (admittance, beside a shunt part) towards
  // the load is the conjugate of the one towards the source: their real parts agree, and part
  // i cancels the sum of their imaginary parts.
  const bool shunt = n.places[i] == Placement::Shunt;
  const Bilinear f = shunt ? rest.Inverted() : rest;
  const Complex towardsSource = shunt ? bounds::Inverse(source) : source;
  const double target = towardsSource.real();
  // Re((a u + b)/(c u + d)) = target, times |c u + d|²: a quadratic in u.
  const double a2 = (f.a * std::conj(f.c)).real() - target * std::norm(f.c);
  const double a1 = (f.a * std::conj(f.d) + f.b * std::conj(f.c)).real() -
                    2 * target * (f.c * std::conj(f.d)).real();
  const double a0 = (f.b * std::conj(f.d)).real() - target * std::norm(f.d);
  std::vector<std::pair<double, int>> us;
  const double scale = std::max({std::fabs(a2), std::fabs(a1), std::fabs(a0)});
  if (!(scale > 0) || !std::isfinite(scale)) return {};
  if (std::fabs(a2) <= 1e-14 * scale) {
    if (std::fabs(a1) <= 1e-14 * scale) return {};
    us.emplace_back(-a0 / a1, a1 > 0 ? 1 : -1);
  } else {
    double discriminant = a1 * a1 - 4 * a2 * a0;
    // The design's own rounding at the least Q can leave a double root a hair below zero.
    if (discriminant < 0 && lenient) discriminant = 0;
    if (!(discriminant >= 0)) return {};
    // The root whose terms add, then the other from the product of the roots: neither loses
    // its digits to a cancellation.
    const int sign = a1 < 0 ? -1 : 1;
    const double q = -(a1 + sign * std::sqrt(discriminant)) / 2;
    us.emplace_back(q / a2, -sign);
    if (q != 0) us.emplace_back(a0 / q, sign);
  }
  std::vector<Pair> roots;
  for (const auto& [u, branch] : us) {
    const Complex towardsLoad = (f.a * u + f.b) / (f.c * u + f.d);
    const double outer = -(towardsSource.imag() + towardsLoad.imag());
    if (std::isfinite(u) && std::isfinite(outer)) roots.push_back({outer, u, branch});
  }
  return roots;
}

// How far a found immittance lies from a wanted one, on a logarithmic scale; far where the
// signs differ.
double Distance(double found, double wanted) {
  if (!(found * wanted > 0)) return 1e6;
  return std::fabs(std::log(std::fabs(found)) - std::log(std::fabs(wanted)));
}

std::optional<Pair> Nearest(const std::vector<Pair>& roots, const Pair& wanted) {
  std::optional<Pair> best;
  double nearest = std::numeric_limits<double>::infinity();
  for (const Pair& r : roots) {
    const double d = Distance(r.outer, wanted.outer) + Distance(r.inner, wanted.inner);
    if (d < nearest) {
      nearest = d;
      best = r;
    }
  }
  return best;
}

std::optional<Pair> OnBranch(const std::vector<Pair>& roots, int branch) {
  for (const Pair& r : roots) {
    if (r.branch == branch) return r;
  }
  return std::nullopt;
}

// The value of an element of this sense with that normalised immittance, given the immittance
// and value it has in the design: immittances scale with the value or its inverse.
std::optional<double> ValueWith(int sense, double t, double designT, double designValue) {
  if (!(sense * t > 0) || !(sense * designT > 0)) return std::nullopt;
  const double logValue =
      std::log(designValue) + sense * (std::log(std::fabs(t)) - std::log(std::fabs(designT)));
  const double value = std::exp(logValue);
  if (!std::isnormal(value)) return std::nullopt;
  return value;
}

LadderTrimPair SolvePair(const Design& design, PartSeries series, const NormalLadder& held,
                         std::size_t i, std::size_t j) {
  LadderTrimPair pair;
  pair.trimmed = {i, j};
  for (std::size_t k = 0; k < 2; ++k) {
    pair.trimmedParts[k] = NearestPart(design.elements[pair.trimmed[k]].held, series);
  }
  pair.oneReactance = j == i + 1 && held.places[i] == held.places[j];
  if (pair.oneReactance) return pair;

  // The design's branch: with every part at its designed value, the root nearest the design.
  const std::optional<Pair> designed = Nearest(Roots(held, i, j, held.immittances, true),
                                               {held.immittances[i], held.immittances[j]});
  if (!designed) return pair;

  // The fixed parts' standard values and the ends of their tolerance, as immittances: a part
  // off its value by a factor f has its immittance times f, or over f.
  const double tolerance = SeriesInfo(series).fraction;
  std::vector<std::size_t> fixed;
  std::vector<double> standard = held.immittances;
  for (std::size_t k = 0; k < held.immittances.size(); ++k) {
    if (k == i || k == j) continue;
    fixed.push_back(k);
    const double part = NearestPart(design.elements[k].held, series);
    if (!(part > 0)) return pair;
    standard[k] = held.immittances[k] * std::pow(part / design.elements[k].held, held.senses[k]);
  }
  const std::optional<Pair> atStandard = OnBranch(Roots(held, i, j, standard), designed->branch);
  if (!atStandard) return pair;

  std::vector<Pair> found{*atStandard};
  const std::size_t corners = std::size_t{1} << fixed.size();
  for (std::size_t corner = 0; corner < corners; ++corner) {
    std::vector<double> t = standard;
    for (std::size_t f = 0; f < fixed.size(); ++f) {
      const double factor = (corner >> f) & 1 ? 1 + tolerance : 1 - tolerance;
      t[fixed[f]] *= std::pow(factor, held.senses[fixed[f]]);
    }
    const std::optional<Pair> root = OnBranch(Roots(held, i, j, t), designed->branch);
    if (!root) return pair;
    found.push_back(*root);
  }
  for (const Pair& p : found) {
    const std::optional<double> a =
        ValueWith(held.senses[i], p.outer, held.immittances[i], design.elements[i].held);
    const std::optional<double> b =
        ValueWith(held.senses[j], p.inner, held.immittances[j], design.elements[j].held);
    if (!a || !b) {
      pair.solutions.clear();
      return pair;
    }
    pair.solutions.push_back({*a, *b});
  }
  for (std::size_t k = 0; k < 2; ++k) {
    pair.ranges[k] = {pair.solutions.front()[k], pair.solutions.front()[k]};
    for (const std::array<double, 2>& s : pair.solutions) {
      pair.ranges[k].least = std::min(pair.ranges[k].least, s[k]);
      pair.ranges[k].greatest = std::max(pair.ranges[k].greatest, s[k]);
    }
  }
  return pair;
}

bool Usable(const Design& design) {
  const auto positive = [](double x) { return std::isfinite(x) && x > 0; };
  bool usable = positive(design.rs) && positive(design.rl) && positive(design.f0);
  for (const DesignedElement& e : design.elements) usable = usable && positive(e.held);
  return usable;
}

}  // namespace

double LadderTrimPair::Reach() const { return Matches() ? ReachOf(ranges, trimmedParts) : 0; }

LadderTrim TrimAnyPair(const Design& design, PartSeries series) {
  LadderTrim trim;
  if (design.elements.size() < 3 || !Usable(design)) return trim;
  const NormalLadder held = Normalised(HeldLadder(design), design.f0);
  const std::size_t count = design.elements.size();
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t j = i + 1; j < count; ++j) {
      trim.pairs.push_back(SolvePair(design, series, held, i, j));
      if (trim.pairs.back().Matches()) trim.byReach.push_back(trim.pairs.size() - 1);
    }
  }
  std::stable_sort(trim.byReach.begin(), trim.byReach.end(), [&](std::size_t x, std::size_t y) {
    return trim.pairs[x].Reach() < trim.pairs[y].Reach();
  });
  return trim;
}

}  // namespace tarvex
