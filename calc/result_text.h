#pragma once

#include <string>
#include <string_view>

#include "calc/num_or_text.h"
#include "calc/window_ops.h"

namespace tarvex {

// How the display writes a result, in one place for the calculation that writes it and for
// everything that reads it back. One line per element, source side first, then the total
// corrected Q for networks 1 to 12, joined by kLineBreak:
//   network 1:   "C1=3.898E-09" ... "Total Corrected Q=4.22"
//   the others:  "L1= 6.497E-06" ... (a blank after "=")

inline constexpr std::string_view kTotalQLabel = "Total Corrected Q=";

// The start of an element's line: "C1=" for network 1, "L1= " for the others.
std::string ElementLabel(int network, std::string_view name);

// An element's value as its line shows it: "3.898E-09".
std::string ElementValueText(double value);

// The total corrected Q as its line shows it: "4.22".
std::string TotalQText(const NumOrText& totalQ);

}  // namespace tarvex
