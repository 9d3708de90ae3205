#include "analysis/design_at_q.h"

#include "analysis/sections.h"
#include "calc/networks.h"
#include "calc/num_text.h"
#include "calc/q_rules.h"

namespace tarvex {
namespace {

// One section's held values, as CalculateHeldLC gives them.
std::optional<Design> HeldSection(int network, double rs, double rl, double f0, double q) {
  const LcResult made = CalculateHeldLC(network, rs, rl, f0, q);
  if (made.why || made.network < 1 || made.network > kNetworkCount) return std::nullopt;
  Design design{made.network, made.rs, made.rl, made.f0, {}, {}, {}, made.q};
  for (const NetworkElement& element : NetworkArrangement(made.network).elements()) {
    const double held = HeldValue(made.values, element.name);
    design.elements.push_back({element, held, held});
  }
  return design;
}

}  // namespace

std::optional<Design> DesignAtQ(const CheckedEntries& entries, double q, int sections) {
  std::optional<Design> design =
      DesignOf(CalculateLC(entries.network, entries.rs, entries.rl, entries.f0, q, NumberText(q)));
  if (!design || sections <= 1) return design;
  return InSections(*design, sections).design;
}

std::optional<Design> HeldDesignAtQ(const CheckedEntries& entries, double q, int sections) {
  const std::optional<Design> one =
      HeldSection(entries.network, entries.rs, entries.rl, entries.f0, q);
  // The sections are of the design "Get LC" shows: none where it writes no values.
  if (sections <= 1 || !one) return one;
  // Joined as InSections joins the sections, on held values: the search's verdicts are those of
  // the ladder the cards then show (test_requirement holds the two to the same values).
  Design whole;
  whole.through = SectionResistances(entries.rs, entries.rl, sections);
  double low = entries.rs;
  for (int k = 1; k <= sections; ++k) {
    const double high = k < sections ? whole.through[static_cast<std::size_t>(k - 1)] : entries.rl;
    const std::optional<Design> part = HeldSection(entries.network, low, high, entries.f0, q);
    if (!part) return std::nullopt;
    if (k == 1) {
      whole.network = part->network;
      whole.f0 = part->f0;
      whole.usedQ = part->usedQ;
    }
    AppendSection(whole.elements, part->elements);
    low = high;
  }
  whole.rs = entries.rs;
  whole.rl = entries.rl;
  whole.sections = sections;
  NameParts(whole.elements);
  return whole;
}

std::string SectionQText(const CheckedEntries& entries, const std::string& qText, int sections) {
  if (sections <= 1 || entries.network < 1 || entries.network > kNetworkCount ||
      NetworkArrangement(entries.network).hasTotalQ()) {
    return qText;
  }
  // Every section has the same ratio, so the first's resistances fix the Q of each.
  const std::vector<double> through = SectionResistances(entries.rs, entries.rl, sections);
  return FirstQText(entries.network, MinimumQ(entries.rs, through.front()));
}

std::string SectionQText(const Design& design) {
  return SectionQText({design.network, design.rs, design.rl, design.f0, 0}, design.q,
                      design.sections);
}

}  // namespace tarvex
