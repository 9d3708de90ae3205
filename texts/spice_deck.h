#pragma once

#include <string>

#include "analysis/design.h"
#include "analysis/part_series.h"

namespace tarvex {

// A complete SPICE deck that `ngspice -b` runs as it is: the subcircuit of SpiceNetlist
// (texts/spice_netlist.h) between a 1 V AC source behind RS and the load RL, an AC sweep from
// F0/10 to 10·F0 in steps of F0/1000 (so that F0, 2F0 and 3F0 are points of the sweep and no
// measure interpolates across a notch), and four measures that ngspice prints as
// "name = value":
//   gain_f0, gain_2f0, gain_3f0  the transducer gain in dB at F0, 2F0 and 3F0: the power
//                                reaching RL over the power the source can give;
//   return_loss_f0               the return loss in dB at the input at F0.
// ngspice 39 does not take vm() or vdb() inside a .meas line in batch mode, so the measures
// are made in a .control block, which quits in batch mode and leaves an interactive ngspice
// open for "plot gain". Numbers with a point whatever the locale; ASCII throughout.
std::string SpiceTestDeck(const Design& design);

// The same deck built from the nearest parts of the series, each coil with a series resistance
// of its loss at F0 for the unloaded Q `coilQ` and each capacitor for Q kCapacitorQ
// (analysis/loss.h): its gain_f0 is minus the insertion loss of that build. A comment line
// names the series and the Qs.
std::string PartsTestDeck(const Design& design, PartSeries series, double coilQ);

// The comment that names what a copy built from real parts holds: "Values: the nearest E24
// parts (+/-5 %), each coil with its loss at F0 for Q 100 as a series resistance, each
// capacitor for Q 1000".
std::string LossyPartsComment(PartSeries series, double coilQ);

}  // namespace tarvex
