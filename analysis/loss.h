#pragma once

#include <array>

#include "analysis/design.h"
#include "analysis/ladder_state.h"

namespace tarvex {

// The unloaded Qs the loss is given for: chip coils, good toroids and air-wound coils, each
// with C0G or mica capacitors.
inline constexpr std::array<double, 3> kCoilQs{50, 100, 200};
inline constexpr double kCapacitorQ = 1000;
// The coils an engineer most often meets: the loss quoted where one figure stands for all.
inline constexpr double kTypicalCoilQ = 100;

// The insertion loss at F0 in dB of the design's network built from parts of the given Q: each
// coil with a series resistance of ωL/Q, each capacitor with 1/(ωCQ), both fixed at F0. That
// is -10·log10 of the transducer gain between RS and RL: the power reaching RL over the power
// the source can give. Never negative or not a number; infinite when no power at all reaches
// the load in a double.
double InsertionLossDb(const Design& design, PartQ q);

// The losses the loss lines state, every capacitor of kCapacitorQ: one for each coil Q of
// kCoilQs, and one for the coil Q chosen, which the warning of a large loss names.
struct PartLosses {
  std::array<double, kCoilQs.size()> atEachCoilQ{};  // in the order of kCoilQs
  double chosenCoilQ = kTypicalCoilQ;
  double atChosenCoilQ = 0;
};

PartLosses LossesOf(const Design& design, double chosenCoilQ = kTypicalCoilQ);

}  // namespace tarvex
