/*
 * Turns a "Get LC" result into a Design, taking each element of the network's arrangement, in its
 * order, from the result's values by name.
 */
#include "analysis/design.h"

#include <cmath>

#include "calc/num_text.h"
#include "calc/result_text.h"

namespace tarvex {

// Names other than the six listed give 0.
double HeldValue(const ElementValues& values, std::string_view name) {
  if (name == "L1") return std::fabs(values.L1);
  if (name == "L2") return std::fabs(values.L2);
  if (name == "L3") return std::fabs(values.L3);
  if (name == "C1") return std::fabs(values.C1);
  if (name == "C2") return std::fabs(values.C2);
  if (name == "C3") return std::fabs(static_cast<double>(values.C3));
  return 0;
}

std::optional<Design> DesignOf(const LcResult& result) {
  // A result that says why it has no values, or that names a network outside 1 to kNetworkCount,
  // gives no design.
  if (result.why || result.network < 1 || result.network > kNetworkCount) return std::nullopt;
  Design design;
  design.network = result.network;
  design.rs = result.rs;
  design.rl = result.rl;
  design.f0 = result.f0;
  design.q = result.qText;
  design.totalQ = result.totalQText;
  design.usedQ = result.q;
  for (const NetworkElement& element : NetworkArrangement(result.network).elements()) {
    const double held = HeldValue(result.values, element.name);
    // The value as the display's four digits show it, read back from the very text it shows.
    const double shown = ToNumber(ElementValueText(held)).value_or(held);
    design.elements.push_back({element, shown, held});
  }
  return design;
}

}  // namespace tarvex
