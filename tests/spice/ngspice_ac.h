#pragma once

#include <complex>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Checks a subcircuit with a real simulator: ngspice's AC analysis of the subcircuit between
// a source with series resistance RS and a load RL.
//
//   1 V AC ── RS ──┬── in ┌───────────┐ out ──┬── RL ── ground
//                  │      │  subckt   │       │
//                  └──────┴───────────┴───────┘
//
// SimulateVectors runs any circuit at one frequency and reads ngspice's own probes, for the
// voltages and currents inside a network.
//
// Needs `ngspice` on the PATH and a QCoreApplication (QTEST_GUILESS_MAIN or more).

namespace spice {

struct AcPoint {
  double hz = 0;
  std::complex<double> zin;  // ohms: the impedance at "in", looking into the subcircuit
  double gainDb = 0;         // transducer gain in dB: the load's power over the power available
};

struct AcRun {
  std::vector<AcPoint> points;  // one per frequency asked for, in the same order
  std::string error;            // empty when ngspice ran; otherwise why not, with its output
};

// `subckt` holds one ".subckt NAME in out" ... ".ends" block (comment lines allowed); its first
// two ports are taken as the source side and the load side. Runs `ngspice -b` once, with one
// AC analysis per frequency, in a temporary folder that is removed afterwards.
AcRun SimulateAc(std::string_view subckt, double rs, double rl, const std::vector<double>& hz);

struct VectorRun {
  std::vector<std::complex<double>> values;  // one per vector asked for, in the same order
  std::string error;                         // empty when ngspice ran; otherwise why not
};

// Runs one AC analysis at `hz` of a flat circuit (element lines and any subcircuits they use;
// no analysis, control or .end lines) and returns the vectors named, such as "v(out)",
// "v(n1,0)" or "i(vprobe)", as complex phasors in the order asked.
VectorRun SimulateVectors(std::string_view circuit, double hz,
                          const std::vector<std::string>& vectors);

struct DeckRun {
  std::map<std::string, double> measures;  // each "name = value" line that ngspice printed
  std::string output;                      // all it printed
  std::string error;                       // empty when ngspice ran and ended with status 0
};

// Runs a complete deck as a user would, `ngspice -b` on the deck as it is, in a temporary
// folder that is removed afterwards.
DeckRun RunCompleteDeck(std::string_view deck);

}  // namespace spice
