#include "analysis/design_at_q.h"

#include "calc/num_text.h"

namespace tarvex {

std::optional<Design> DesignAtQ(const CheckedEntries& entries, double q) {
  return DesignOf(
      CalculateLC(entries.network, entries.rs, entries.rl, entries.f0, q, NumberText(q)));
}

}  // namespace tarvex
