#include "analysis/design_at_q.h"

#include "analysis/get_lc.h"
#include "calc/networks.h"
#include "calc/num_text.h"
#include "calc/q_raise.h"
#include "calc/q_rules.h"

namespace tarvex {

std::string RaisedQText(const CheckedEntries& entries) {
  if (!NetworkArrangement(entries.network).hasTotalQ()) return FixedQText(entries.minQ);
  return RaisedQText(entries.minQ);
}

std::optional<Design> DesignAtQ(const CheckedEntries& entries, double q) {
  return DesignLikeGetLc(entries.network, entries.rs, entries.rl, entries.f0, q, NumberText(q))
      .design;
}

}  // namespace tarvex
