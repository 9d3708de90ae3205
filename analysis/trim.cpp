#include "analysis/trim.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

#include "analysis/bounds.h"
#include "analysis/normal_ladder.h"

namespace tarvex {
namespace {

using Complex = std::complex<double>;

// The solve works with each element's immittance normalised to R0 = sqrt(RS·RL): a series
// element's reactance over R0, a shunt element's susceptance times R0. In these units RS and RL
// become r and 1/r, and a designed network's immittances lie between about 1/Q and Q, whatever
// the ohms and hertz of the design; going there and back is done in logarithms, so that no
// product of ω, a value and R0 overflows on the way.
struct Units {
  double logW = 0;   // ln ω
  double logR0 = 0;  // ln sqrt(RS·RL)
};

// +1 where the immittance is positive and grows with the value (a series coil's reactance, a
// shunt capacitor's susceptance), -1 where it is negative and shrinks (a series capacitor's
// reactance, a shunt coil's susceptance).
int Sense(const NetworkElement& e) {
  return (e.kind == ElementKind::Inductor) == (e.place == Placement::Series) ? 1 : -1;
}

// ln |immittance| = Sense · ln value + Offset.
double Offset(const NetworkElement& e, const Units& u) {
  return Sense(e) * u.logW + (e.place == Placement::Series ? -u.logR0 : u.logR0);
}

// For a positive, finite value.
double Immittance(const NetworkElement& e, double value, const Units& u) {
  const int s = Sense(e);
  return s * std::exp(s * std::log(value) + Offset(e, u));
}

// The element's value with that immittance; nothing where the sign does not fit the element
// (a coil or a capacitor of negative value) or the value is beyond the normal doubles.
std::optional<double> ValueWith(const NetworkElement& e, double t, const Units& u) {
  const int s = Sense(e);
  if (!std::isfinite(t) || !(s * t > 0)) return std::nullopt;
  const double value = std::exp(s * (std::log(std::fabs(t)) - Offset(e, u)));
  if (!std::isnormal(value)) return std::nullopt;
  return value;
}

bool IsPositive(double x) { return std::isfinite(x) && x > 0; }

// A resistance as the immittance of a place: its impedance beside a series element, its
// admittance beside a shunt one.
double AsImmittance(double r, Placement place) { return place == Placement::Series ? r : 1 / r; }

Complex AsImmittance(Complex z, Placement place) {
  return place == Placement::Series ? z : bounds::Inverse(z);
}

// The two trimmed immittances: the one next to the source of the problem, and the other.
struct Found {
  double outer = 0;
  double inner = 0;
};

// The match seen from one end: a source resistance, the element next to it (trimmed), a middle
// element, a far element and the load resistance. A network that presents RS to its source
// presents RL to its load, so a pair whose source-side element is fixed is solved from the
// load's end.
struct Problem {
  double source = 0;  // normalised
  double load = 0;
  std::array<Placement, 3> place{};
  std::array<double, 3> t{};  // the fixed element's immittance; the others are found
  std::size_t inner = 1;      // the other trimmed element: 1 or 2
};

// Of w = p + jq, of the inner element's kind, and the inner element's t added to it: the real
// part of the inverse must be the target, p / (p² + s²) with s = q + t, so s² = p (1/target - p).
// The inverse's imaginary part is then -s·target/p, which the outer element, of the other kind,
// cancels.
// The branch is the sign of s. Lenient: a slightly negative s² (the design's own rounding, at
// the least Q) is taken as zero.
std::optional<Found> Across(Complex w, double target, int branch, bool lenient) {
  const double p = w.real();
  if (!(p > 0) || !(target > 0)) return std::nullopt;
  double square = p * (1 / target - p);
  if (!(square >= 0)) {
    if (!lenient || std::isnan(square)) return std::nullopt;
    square = 0;
  }
  const double s = branch * std::sqrt(square);
  return Found{s * target / p, s - w.imag()};
}

// The outer and far elements of one kind, the middle one of the other kind fixed at m, and the
// load a (of the outer kind) beyond the far one. The real part at the source must be the
// target: m²t² - 2mt + (m²a² + 1 - a/target) = 0, so t = (1 ± √X)/m with X = a(1/target - m²a).
// The root with the minus sign is written as (1 - X)/(m(1 + √X)), which keeps its digits where
// 1 and √X nearly cancel.
std::optional<Found> AroundMiddle(double a, double target, double m, int branch, bool lenient) {
  if (!(a > 0) || !(target > 0) || !(m != 0) || !std::isfinite(m)) return std::nullopt;
  double square = a * (1 / target - m * m * a);
  if (!(square >= 0)) {
    if (!lenient || std::isnan(square)) return std::nullopt;
    square = 0;
  }
  const double root = std::sqrt(square);
  const double t =
      branch > 0 ? (1 + root) / m : ((1 - a / target) + m * m * a * a) / (m * (1 + root));
  // The far element's immittance beside the load, turned to the middle's kind and back.
  const Complex w = bounds::Inverse(bounds::Inverse(Complex(a, t)) + Complex(0, m));
  return Found{-w.imag(), t};
}

std::optional<Found> Solve(const Problem& p, int branch, bool lenient) {
  const double target = AsImmittance(p.source, p.place[0]);
  if (p.inner == 1) {
    // The far element is fixed: the load through it, as the inner element's kind.
    if (p.place[1] == p.place[0]) return std::nullopt;  // one reactance
    const Complex far = ImmittanceThrough(Complex(p.load, 0), p.place[2], p.t[2]);
    return Across(AsImmittance(far, p.place[1]), target, branch, lenient);
  }
  // The middle element is fixed.
  if (p.place[1] == p.place[0]) {
    // It adds to the outer element: the far one alone sets the real part.
    if (p.place[2] == p.place[0]) return std::nullopt;
    const std::optional<Found> f =
        Across(Complex(AsImmittance(p.load, p.place[2]), 0), target, branch, lenient);
    if (!f) return std::nullopt;
    return Found{f->outer - p.t[1], f->inner};
  }
  if (p.place[1] == p.place[2]) {
    // It adds to the far element.
    return Across(Complex(AsImmittance(p.load, p.place[2]), p.t[1]), target, branch, lenient);
  }
  return AroundMiddle(AsImmittance(p.load, p.place[2]), target, p.t[1], branch, lenient);
}

// The design's values as the solver takes them: every impedance over sqrt(RS·RL), every
// frequency over ω; not usable where any of them is not a positive number.
struct NormalisedDesign {
  bool usable = false;
  Units units;
  double rs = 1;
  double rl = 1;
};

NormalisedDesign Normalise(const Design& design) {
  NormalisedDesign n;
  n.usable = IsPositive(design.rs) && IsPositive(design.rl) && IsPositive(design.f0);
  for (const DesignedElement& e : design.elements) n.usable = n.usable && IsPositive(e.held);
  const double logRs = n.usable ? std::log(design.rs) : 0;
  const double logRl = n.usable ? std::log(design.rl) : 0;
  n.units = {std::log(2 * std::numbers::pi) + std::log(bounds::ClampHz(design.f0)),
             (logRs + logRl) / 2};
  n.rs = std::exp((logRs - logRl) / 2);
  n.rl = std::exp((logRl - logRs) / 2);
  return n;
}

// The branch of the design itself: with the fixed part at its designed value, the solution
// nearest the designed values of the other two.
int DesignBranch(Problem& problem, const std::array<double, 3>& held, std::size_t fixedAt) {
  problem.t[fixedAt] = held[fixedAt];
  int branch = 1;
  double nearest = std::numeric_limits<double>::infinity();
  for (const int b : {1, -1}) {
    const std::optional<Found> f = Solve(problem, b, true);
    if (!f) continue;
    double distance = 0;
    for (const auto& [found, designed] :
         {std::pair{f->outer, held[0]}, std::pair{f->inner, held[problem.inner]}}) {
      distance += found * designed > 0
                      ? std::fabs(std::log(std::fabs(found)) - std::log(std::fabs(designed)))
                      : 1e6;
    }
    if (distance < nearest) {
      nearest = distance;
      branch = b;
    }
  }
  return branch;
}

// The two trimmed parts that match with the fixed part at its standard value and at either end
// of its tolerance, and the range each then spans; no solutions where any of the three has none.
TrimPair SolvePair(const Design& design, PartSeries series, std::size_t fixed,
                   const NormalisedDesign& n) {
  TrimPair pair;
  pair.fixed = fixed;
  pair.trimmed = fixed == 0   ? std::array<std::size_t, 2>{1, 2}
                 : fixed == 1 ? std::array<std::size_t, 2>{0, 2}
                              : std::array<std::size_t, 2>{0, 1};
  const NetworkElement& a = design.elements[pair.trimmed[0]].element;
  const NetworkElement& b = design.elements[pair.trimmed[1]].element;
  pair.fixedPart = NearestPart(design.elements[fixed].held, series);
  for (std::size_t k = 0; k < 2; ++k) {
    pair.trimmedParts[k] = NearestPart(design.elements[pair.trimmed[k]].held, series);
  }
  pair.oneReactance = pair.trimmed[1] == pair.trimmed[0] + 1 && a.place == b.place;
  if (pair.oneReactance || !n.usable || !IsPositive(pair.fixedPart)) return pair;

  // Solved from the source's end unless the fixed part is the first element.
  const bool fromLoad = fixed == 0;
  const std::array<std::size_t, 3> order =
      fromLoad ? std::array<std::size_t, 3>{2, 1, 0} : std::array<std::size_t, 3>{0, 1, 2};
  Problem problem{fromLoad ? n.rl : n.rs, fromLoad ? n.rs : n.rl, {}, {}, fixed == 1 ? 2u : 1u};
  std::array<double, 3> held{};
  for (std::size_t i = 0; i < 3; ++i) {
    const DesignedElement& e = design.elements[order[i]];
    problem.place[i] = e.element.place;
    held[i] = Immittance(e.element, e.held, n.units);
  }
  const std::size_t fixedAt = fromLoad ? 2 : fixed;
  const std::size_t outer = order[0];
  const std::size_t inner = order[problem.inner];
  const int branch = DesignBranch(problem, held, fixedAt);

  const double tolerance = SeriesInfo(series).fraction;
  for (const double factor : {1 - tolerance, 1.0, 1 + tolerance}) {
    const double value = pair.fixedPart * factor;
    problem.t[fixedAt] = Immittance(design.elements[fixed].element, value, n.units);
    const std::optional<Found> f = Solve(problem, branch, false);
    const std::optional<double> outerValue =
        f ? ValueWith(design.elements[outer].element, f->outer, n.units) : std::nullopt;
    const std::optional<double> innerValue =
        f ? ValueWith(design.elements[inner].element, f->inner, n.units) : std::nullopt;
    if (!outerValue || !innerValue) {
      pair.solutions.clear();
      break;
    }
    TrimSolution solution{value, {}};
    solution.trimmed[outer == pair.trimmed[0] ? 0 : 1] = *outerValue;
    solution.trimmed[outer == pair.trimmed[0] ? 1 : 0] = *innerValue;
    pair.solutions.push_back(solution);
  }
  for (std::size_t k = 0; k < 2 && pair.Matches(); ++k) {
    pair.ranges[k] = {pair.solutions.front().trimmed[k], pair.solutions.front().trimmed[k]};
    for (const TrimSolution& s : pair.solutions) {
      pair.ranges[k].least = std::min(pair.ranges[k].least, s.trimmed[k]);
      pair.ranges[k].greatest = std::max(pair.ranges[k].greatest, s.trimmed[k]);
    }
  }
  return pair;
}

}  // namespace

double TrimPair::Reach() const { return Matches() ? ReachOf(ranges, trimmedParts) : 0; }

double ReachOf(const std::array<TrimRange, 2>& ranges, const std::array<double, 2>& parts) {
  double reach = 0;
  for (std::size_t k = 0; k < 2; ++k) {
    reach = std::max({reach, std::fabs(ranges[k].least - parts[k]) / parts[k],
                      std::fabs(ranges[k].greatest - parts[k]) / parts[k]});
  }
  return reach;
}

std::optional<LeastTrim> LeastTrimOf(const Trim& trim) {
  if (trim.least) {
    const TrimPair& pair = trim.pairs.at(*trim.least);
    return LeastTrim{pair.trimmed, pair.ranges};
  }
  if (trim.ladder.byReach.empty()) return std::nullopt;
  const LadderTrimPair& pair = trim.ladder.pairs.at(trim.ladder.byReach.front());
  return LeastTrim{pair.trimmed, pair.ranges};
}

Trim TrimToMatch(const Design& design, PartSeries series) {
  Trim trim;
  if (design.elements.size() > 3) {
    trim.ladder = TrimAnyPair(design, series);
    return trim;
  }
  if (design.elements.size() != 3) return trim;
  const NormalisedDesign normalised = Normalise(design);
  for (std::size_t fixed = 0; fixed < 3; ++fixed) {
    trim.pairs.push_back(SolvePair(design, series, fixed, normalised));
  }
  for (std::size_t i = 0; i < trim.pairs.size(); ++i) {
    if (!trim.pairs[i].Matches()) continue;
    if (!trim.least || trim.pairs[i].Reach() < trim.pairs[*trim.least].Reach()) trim.least = i;
  }
  return trim;
}

}  // namespace tarvex
