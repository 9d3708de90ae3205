/*
 * Builds one part's impedance at a frequency. The reactance is ω times the clamped value for a
 * coil, or its inverse for a capacitor, and the loss resistance in series is that reactance over
 * the part's Q.
 */
#include "analysis/part_loss.h"

#include <cmath>
#include <numbers>

#include "analysis/bounds.h"

namespace tarvex {

std::complex<double> PartImpedance(const NetworkElement& element, double value, double hz,
                                   const PartQ& q) {
  using namespace bounds;
  const bool inductor = element.kind == ElementKind::Inductor;
  const double w = 2 * std::numbers::pi * ClampHz(hz);
  const double wv = Magnitude(w * Clamp(std::fabs(value), 0.0, kLargest));
  const double x = inductor ? wv : Magnitude(1 / wv);
  const double partQ = q.At(element.kind, hz);
  const double r = partQ > 0 ? x / partQ : 0;
  return {std::isfinite(r) ? r : 0, inductor ? x : -x};
}

}  // namespace tarvex
