#include "analysis/two_port.h"

#include <algorithm>
#include <cmath>

#include "analysis/bounds.h"
#include "analysis/part_loss.h"

namespace tarvex {
namespace {

using Complex = std::complex<double>;
using namespace bounds;

// The element's reactance at `hz` with its loss in series: a build's loss is the fixed
// resistance that the part's loss at F0 is (BuildOf), as a simulation's resistor is.
Complex ImpedanceOf(const BuiltElement& e, double hz) {
  return {Clamp(e.lossOhms, 0.0, kLargest), PartImpedance(e.element, e.value, hz).imag()};
}

struct Driven {
  Complex reflection;  // at the driven port
  Complex transfer;    // the wave leaving the far port over the wave driving this one
};

// One element as met from the driven port: its impedance and whether it lies in the path.
struct Step {
  Complex z;
  bool series = false;
};

// The steps in the order met from the driven port, ended in z0 at the far port and driven from
// a source of 2 V behind z0 (so that the wave it sends in is 1). Worked as SolveLadder works:
// the impedance looking towards the far end at every step, then the source's voltage divided
// down along the way.
Driven Drive(const std::vector<Step>& steps, double z0) {
  const std::size_t n = steps.size();
  std::vector<Complex> looking(n + 1);
  looking[n] = z0;
  for (std::size_t k = n; k-- > 0;) {
    looking[k] = steps[k].series ? steps[k].z + looking[k + 1]
                                 : Inverse(Inverse(steps[k].z) + Inverse(looking[k + 1]));
  }
  Complex current = 2.0 / (z0 + looking[0]);
  Complex node = current * looking[0];
  for (std::size_t k = 0; k < n; ++k) {
    if (steps[k].series) {
      node = current * looking[k + 1];
    } else {
      current = node * Inverse(looking[k + 1]);
    }
  }
  // Γ = (Z - z0) / (Z + z0), written as 1 - 2·z0 / (Z + z0) so that an open circuit (Z at the
  // largest bound) gives 1 rather than a quotient of two overflowing sums.
  const Complex reflection = 1.0 - 2.0 * z0 / (looking[0] + z0);
  return {reflection, node};
}

}  // namespace

SParameters Scattering(const Build& build, double hz, double z0) {
  z0 = Magnitude(z0);
  std::vector<Step> steps;
  steps.reserve(build.elements.size());
  for (const BuiltElement& e : build.elements) {
    steps.push_back({ImpedanceOf(e, hz), e.element.place == Placement::Series});
  }
  const Driven fromSource = Drive(steps, z0);
  const Driven fromLoad = Drive({steps.rbegin(), steps.rend()}, z0);
  return {fromSource.reflection, fromSource.transfer, fromLoad.transfer, fromLoad.reflection};
}

std::vector<double> DecadesAroundF0(double f0, int points) {
  points = std::max(points, 2);
  f0 = ClampHz(f0);
  const double half = (points - 1) / 2.0;
  std::vector<double> hz;
  hz.reserve(static_cast<std::size_t>(points));
  for (int i = 0; i < points; ++i) {
    // F0 times a power of ten, not F0/10 times one, so that the middle power is 10^0 = 1 and
    // leaves F0 as it is.
    hz.push_back(f0 * std::pow(10.0, (i - half) / half));
  }
  return hz;
}

std::vector<double> TouchstoneFrequencies(double f0) {
  std::vector<double> hz = DecadesAroundF0(f0, kDecadePoints);
  f0 = ClampHz(f0);
  // 2 and 3 are no powers of 10^(1/200), so neither lands on a point of the decades; were one
  // to round onto one, it is not written twice, as a frequency must rise from line to line.
  for (const double harmonic : {2 * f0, 3 * f0}) {
    const auto at = std::lower_bound(hz.begin(), hz.end(), harmonic);
    if (at == hz.end() || *at != harmonic) hz.insert(at, harmonic);
  }
  return hz;
}

}  // namespace tarvex
