#pragma once

#include <complex>
#include <limits>

#include "calc/networks.h"

namespace tarvex {

// The one model of a real part's loss, for every impedance that includes one (the response with
// real parts, the loss, the stress, the builds that decks and Touchstone files describe): a
// coil or a capacitor is its reactance in series with that reactance over the part's Q at the
// frequency in question. Infinite Q, the default, is an ideal, lossless part.
struct PartQ {
  double coil = std::numeric_limits<double>::infinity();
  double capacitor = std::numeric_limits<double>::infinity();

  // The Q of a part of this kind at a frequency. Catalogues give one Q at the frequency of use,
  // so it is the same at every frequency today; a Q that varies with frequency changes here.
  double At(ElementKind kind, double /*hz*/) const {
    return kind == ElementKind::Inductor ? coil : capacitor;
  }
};

// A part's impedance at `hz`: its reactance (positive for a coil, negative for a capacitor),
// with the magnitude clamped to the analyses' bounds so that it stays finite, in series with
// the reactance's magnitude over its Q; no resistance for an ideal part or a Q that is not a
// positive number.
std::complex<double> PartImpedance(const NetworkElement& element, double value, double hz,
                                   const PartQ& q = {});

// The resistance standing for the part's loss at `hz`: what a simulation deck puts in series
// with it as a fixed resistor, the loss at F0.
inline double LossOhms(const NetworkElement& element, double value, double hz, const PartQ& q) {
  return PartImpedance(element, value, hz, q).real();
}

}  // namespace tarvex
