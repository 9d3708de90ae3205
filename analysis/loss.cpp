#include "analysis/loss.h"

#include <cmath>
#include <limits>

namespace tarvex {

double InsertionLossDb(const Design& design, PartQ q) {
  const LadderState state = SolveLadder(HeldLadder(design), design.f0, 1, q);
  // In logarithms, so that a load voltage far below a volt or a large ratio of RS to RL
  // keeps its digits: gain = 4·RS·|Vload|² / (RL·|Vsource|²) with a source of 1 V.
  const double loss = -20 * std::log10(std::abs(state.load)) - 10 * std::log10(4 * design.rs) +
                      10 * std::log10(design.rl);
  if (std::isnan(loss)) return std::numeric_limits<double>::infinity();
  // A lossy network cannot give more than the source has; a hair below zero is rounding.
  return loss > 0 ? loss : 0;
}

PartLosses LossesOf(const Design& design, double chosenCoilQ) {
  PartLosses losses;
  for (std::size_t k = 0; k < kCoilQs.size(); ++k) {
    losses.atEachCoilQ[k] = InsertionLossDb(design, {kCoilQs[k], kCapacitorQ});
  }
  losses.chosenCoilQ = chosenCoilQ;
  losses.atChosenCoilQ = InsertionLossDb(design, {chosenCoilQ, kCapacitorQ});
  return losses;
}

}  // namespace tarvex
