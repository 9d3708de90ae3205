#pragma once

#include <complex>
#include <limits>
#include <vector>

#include "analysis/part_loss.h"
#include "analysis/response.h"

namespace tarvex {

// What a network carries at one frequency, driven by a source of `sourceVolts` (rms, its open
// circuit voltage) behind RS: the voltage across and the current through each element, source
// side first, and the voltage across the load. Phasors in rms volts and amperes.
struct LadderState {
  std::vector<std::complex<double>> volts;
  std::vector<std::complex<double>> amps;
  std::complex<double> load;
};

// Worked from the source towards the load, so that every figure is the source's voltage or
// current divided down by the network's impedances: nothing overflows on the way, and the
// results are finite whenever they can be. Resistances, reactances and susceptances are kept
// within the same bounds as the response's.
LadderState SolveLadder(const Ladder& ladder, double hz, double sourceVolts, PartQ q = {});

}  // namespace tarvex
