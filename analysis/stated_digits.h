#pragma once

#include <vector>

#include "analysis/band.h"
#include "analysis/response.h"
#include "analysis/vswr.h"

namespace tarvex {

// A frequency as a text will state it: with the fewest significant digits (at least four) for
// which the frequency the text reads still lies where it should.
struct StatedHz {
  double hz = 0;
  int digits = 4;
};

// Each band edge of the passbands, in frequency order, with the digits that keep the gain at
// the frequency its text reads within 0.02 dB of -3 dB, each reading above the one before.
std::vector<StatedHz> BandEdgeDigits(const Ladder& ladder, const Passbands& passbands);

// The ends of a VSWR range that has them (low first), with the digits that keep the VSWR at the
// frequency their text reads within 0.005 of the limit: 1.5 must not read as 1.51.
std::vector<StatedHz> VswrEndDigits(const Ladder& ladder, const VswrRange& range);

}  // namespace tarvex
