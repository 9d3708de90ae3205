#pragma once

#include "analysis/part_series.h"

namespace tarvex {

class MenuBuilder;

// The copies for the simulator and the bench: "Copy SPICE Test Deck", "Copy SPICE Test Deck of
// E24 Parts", "Copy Touchstone" and "Copy Touchstone of E24 Parts", the series named as the
// parts netlist's item names it. The builds from parts give each coil the loss of the unloaded
// Q `coilQ`.
void AddBenchCopies(MenuBuilder& menu, PartSeries series, double coilQ);

}  // namespace tarvex
