#include "analysis/design_at_q.h"

#include "calc/num_text.h"

namespace tarvex {

std::optional<Design> DesignAtQ(const CheckedEntries& entries, double q) {
  return DesignOf(
      CalculateLC(entries.network, entries.rs, entries.rl, entries.f0, q, NumberText(q)));
}

std::optional<Design> HeldDesignAtQ(const CheckedEntries& entries, double q) {
  const LcResult made = CalculateHeldLC(entries.network, entries.rs, entries.rl, entries.f0, q);
  if (made.why || made.network < 1 || made.network > kNetworkCount) return std::nullopt;
  Design design{made.network, made.rs, made.rl, made.f0, {}, {}, {}, made.q};
  for (const NetworkElement& element : NetworkArrangement(made.network).elements()) {
    const double held = HeldValue(made.values, element.name);
    design.elements.push_back({element, held, held});
  }
  return design;
}

}  // namespace tarvex
