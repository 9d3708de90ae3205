#pragma once

#include <complex>
#include <vector>

#include "analysis/response.h"
#include "calc/networks.h"

namespace tarvex {

// One element's move on the Smith chart: a series element adds its reactance, which keeps the
// resistance; a shunt element adds its susceptance, which keeps the conductance. The points are
// normalised impedances from the point before the element (its value at zero) to the point after
// it (its whole value), spread evenly along the arc the chart draws.
struct SmithArc {
  NetworkElement element;
  std::vector<std::complex<double>> points;  // the first is the point before, the last `after`
  std::complex<double> after;
};

// A network at F0 as the chart shows it: impedances normalised to RS, so that a matched network
// ends in the centre (1 + j0). The walk starts at the load and adds the elements towards the
// source.
struct SmithPath {
  std::complex<double> load;   // RL / RS
  std::vector<SmithArc> arcs;  // the load end first
};

// The path of a ladder at f0 Hz. The point after the last element is InputImpedance(ladder, f0)
// over RS; every point is finite, whatever the values, resistances and frequency.
SmithPath PathOnSmithChart(const Ladder& ladder, double f0, int pointsPerArc = 49);

// The reflection coefficient (z - 1) / (z + 1) of a normalised impedance: where the chart
// places it, inside the unit circle. An impedance too large for the arithmetic gives 1.
std::complex<double> Reflection(std::complex<double> z);

}  // namespace tarvex
