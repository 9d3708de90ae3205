#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/lc_result.h"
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
  // The Q the formulas used, at full precision (a Q typed with more digits than a text keeps);
  // networks 13 and 14: the number of the Q field, which they do not use.
  double usedQ = 0;
  // How many sections of the network the ladder holds, and the resistances between them, from
  // the source side: one section has none.
  int sections = 1;
  std::vector<double> through{};
};

// The module's own value of an element, by its name, as a positive magnitude.
double HeldValue(const ElementValues& values, std::string_view name);

// The design of a calculation that wrote values; nothing where it wrote none.
std::optional<Design> DesignOf(const LcResult& result);

}  // namespace tarvex
