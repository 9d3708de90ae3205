/*
 * Turns a design into the network as built. PartsDesign snaps each held value to the series'
 * nearest part, BuildOf pairs every held value with a fixed loss resistance at F0, and PartsBuild
 * chains the two.
 */
#include "analysis/build.h"

#include <cmath>

#include "analysis/loss.h"

namespace tarvex {

Build BuildOf(const Design& design, PartQ q) {
  Build build{design.rs, design.rl, {}};
  for (const DesignedElement& e : design.elements) {
    const double loss = LossOhms(e.element, e.held, design.f0, q);
    // A NaN or infinite loss fails isfinite and a zero or negative one fails loss > 0, so either
    // becomes 0, a lossless part.
    build.elements.push_back({e.element, e.held, std::isfinite(loss) && loss > 0 ? loss : 0});
  }
  return build;
}

Design PartsDesign(const Design& design, PartSeries series) {
  Design parts = design;
  for (DesignedElement& e : parts.elements) e.held = NearestPart(e.held, series);
  return parts;
}

Build PartsBuild(const Design& design, PartSeries series, double coilQ) {
  return BuildOf(PartsDesign(design, series), {coilQ, kCapacitorQ});
}

}  // namespace tarvex
