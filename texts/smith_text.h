#pragma once

#include <complex>
#include <string>

#include "analysis/smith_path.h"

namespace tarvex {

// The path in words, for a screen reader: "Smith chart normalised to RS: load 4.0000,
// after C3 0.4000 - j1.2000, after L2 0.4000 + j0.4899, after C1 1.0000 + j0.0000".
std::string SmithPathText(const SmithPath& path);

// A normalised impedance in four decimals: "0.4000 - j1.2000". Magnitudes of 10^4 and above (as
// rounded) take E-notation ("1.2346E+05"); a part that rounds to zero is "0.0000" with " + j",
// never "-0.0000".
std::string ImpedanceText(std::complex<double> z);

}  // namespace tarvex
