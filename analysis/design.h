#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_mod.h"
#include "calc/networks.h"

namespace tarvex {

struct DesignedElement {
  NetworkElement element;
  double shown = 0;  // as the display shows it, to four significant digits
  double held = 0;   // the module's own value, full precision (the third capacitor as held)
};

// A result as the display shows it, with the module's own values behind it: what the card,
// the descriptions, the response and the take-away texts are made from.
struct Design {
  int network = 0;     // 1 to 14
  double rs = 0;       // ohms
  double rl = 0;       // ohms
  double f0 = 0;       // Hz
  std::string q;       // the Q used, as the Q field showed it when "Get LC" used it
  std::string totalQ;  // as the display shows it ("4.22"); empty for networks 13 and 14
  std::vector<DesignedElement> elements;  // source side first
};

// Whether two designs are one: the same network, RS, RL, F0 and Q, and the same held values,
// all at full precision. Designs that the display's four digits show alike can still differ
// in what is worked out from them (a band edge, a return loss), so anything kept per design
// is kept under this, never under a shown text.
bool SameDesign(const Design& a, const Design& b);

// The module's own value of an element, by its name, as a positive magnitude.
double HeldValue(const ElementValues& values, std::string_view name);

// Reads the result lines at the start of a display text ("C1=3.898E-09", "L1= 6.497E-06",
// "Total Corrected Q=4.22"), followed by nothing or by an empty line and the closing
// instructions. Nothing when the text does not begin with the full result of that network,
// when a shown value is not what the module's own value gives in the display's digits (the
// display no longer shows the module's last result), or when RS, RL, F0 or a value is not a
// positive finite number.
std::optional<Design> ReadDesign(int network, std::string_view displayText,
                                 const ElementValues& held, double rs, double rl, double f0,
                                 std::string q);

// The reason the calculation gave for writing no values, while the display shows that it wrote
// none: the display begins with its empty result (nothing, or the empty line before the
// closing instructions) and the reason is for the network shown.
std::optional<NoValues> ReadNoValues(int network, std::string_view displayText,
                                     const std::optional<NoValues>& why);

}  // namespace tarvex
