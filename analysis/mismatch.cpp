#include "analysis/mismatch.h"

#include <cfloat>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

#include "analysis/normal_ladder.h"

namespace tarvex {
namespace {

using Complex = std::complex<double>;

// p + q·Γ: a voltage or current in the network as a function of the load's reflection.
struct InGamma {
  Complex p;
  Complex q;
};

InGamma operator+(const InGamma& a, const InGamma& b) { return {a.p + b.p, a.q + b.q}; }
InGamma operator*(Complex k, const InGamma& a) { return {k * a.p, k * a.q}; }

// The largest |(p + qΓ) / (d + cΓ)| over |Γ| = r: the image of that circle is the circle with
// centre (p·d̄ - r²·q·c̄) / (|d|² - r²|c|²) and radius r·|q·d - p·c| / (|d|² - r²|c|²). A passive
// load never makes the denominator vanish; where rounding at the ends of a double's range
// leaves it no positive number, the figure is not a number, which Finite reads as 0.
double Farthest(const InGamma& x, const InGamma& source, double r) {
  const Complex d = source.p, c = source.q;
  const double denominator = std::norm(d) - r * r * std::norm(c);
  if (!(denominator > 0)) return std::numeric_limits<double>::quiet_NaN();
  const Complex centre = (x.p * std::conj(d) - r * r * x.q * std::conj(c)) / denominator;
  return std::abs(centre) + r * std::abs(x.q * d - x.p * c) / denominator;
}

double Finite(double x) {
  if (std::isnan(x)) return 0;
  return std::fmin(x, DBL_MAX);
}

// The power available from the source for `watts` delivered into a load of that VSWR through a
// lossless matched network: watts / (1 - |Γ|²).
double AvailableFor(double watts, double vswr) {
  // 1 - |Γ|² with |Γ| = (VSWR - 1)/(VSWR + 1) is 4·VSWR / (VSWR + 1)², which keeps its digits
  // for a VSWR near 1 and does not reach 0 for a finite one.
  return watts * (vswr + 1) / (4 * vswr) * (vswr + 1);
}

}  // namespace

std::vector<MismatchStress> StressIntoMismatch(const Design& design, double watts, double vswr) {
  std::vector<MismatchStress> stress;
  if (!(watts > 0) || !std::isfinite(watts) || !(vswr >= 1) || !std::isfinite(vswr)) {
    return stress;
  }
  const NormalLadder n = Normalised(HeldLadder(design), design.f0);
  const double r = (vswr - 1) / (vswr + 1);
  // The load's voltage and current in R0's units for a load of RL·(1 + Γ)/(1 - Γ), walked to
  // the source: the voltage across each part and the current through it on the way.
  const std::size_t count = n.immittances.size();
  std::vector<InGamma> across(count), through(count);
  InGamma v{n.rl, n.rl}, i{1, -1};
  for (std::size_t k = count; k-- > 0;) {
    const Complex jt(0, n.immittances[k]);
    if (n.places[k] == Placement::Series) {
      across[k] = jt * i;
      through[k] = i;
      v = v + across[k];
    } else {
      across[k] = v;
      through[k] = jt * v;
      i = i + through[k];
    }
  }
  const InGamma source = v + Complex(n.rs) * i;
  // The source's rms voltage is sqrt(4·RS·available); a current in R0's units is that many
  // amperes per volt over R0, and 2·sqrt(RS·available) / sqrt(RS·RL) = 2·sqrt(available / RL).
  const double available = AvailableFor(watts, vswr);
  const double sourceVolts = 2 * std::sqrt(design.rs) * std::sqrt(available);
  const double sourceAmps = 2 * std::sqrt(available) / std::sqrt(design.rl);
  for (std::size_t k = 0; k < count; ++k) {
    stress.push_back({design.elements[k].element.name,
                      Finite(std::numbers::sqrt2 * sourceVolts * Farthest(across[k], source, r)),
                      Finite(sourceAmps * Farthest(through[k], source, r))});
  }
  return stress;
}

PartsListStress StressForPartsList(const Design& design, double watts) {
  return {watts, StressAt(design, watts), StressIntoMismatch(design, watts, kMismatchVswr)};
}

}  // namespace tarvex
