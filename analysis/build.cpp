#include "analysis/build.h"

#include <cmath>
#include <numbers>

namespace tarvex {

Build BuildOf(const Design& design, PartQ q) {
  Build build{design.rs, design.rl, {}};
  const double w = 2 * std::numbers::pi * design.f0;
  for (const DesignedElement& e : design.elements) {
    const bool coil = e.element.kind == ElementKind::Inductor;
    const double loss = coil ? w * e.held / q.coil : 1 / (w * e.held * q.capacitor);
    build.elements.push_back(
        {e.element, e.held, std::isfinite(loss) && loss > 0 ? loss : 0});
  }
  return build;
}

Design PartsDesign(const Design& design, PartSeries series) {
  Design parts = design;
  for (DesignedElement& e : parts.elements) e.held = NearestPart(e.held, series);
  return parts;
}

}  // namespace tarvex
