#include "analysis/comparison.h"

#include <algorithm>
#include <cmath>

#include "analysis/get_lc.h"
#include "analysis/loss.h"
#include "analysis/match_width.h"
#include "analysis/parts_match.h"
#include "analysis/response.h"
#include "analysis/stress.h"
#include "calc/num_text.h"
#include "calc/q_raise.h"
#include "calc/q_rules.h"

namespace tarvex {
namespace {

bool TakesRs(const Arrangement& arrangement, double rs, double rl) {
  return rs < rl || (rs == rl && arrangement.allowsEqualResistances);
}

ComparedNetwork Compare(int network, const Design& shown, PartSeries series,
                        const Requirement& requirement) {
  ComparedNetwork row;
  row.network = network;
  const Arrangement& arrangement = NetworkArrangement(network);
  if (!TakesRs(arrangement, shown.rs, shown.rl)) {
    row.outcome = Outcome::NeedsRsBelowRl;
    return row;
  }

  // The Q field as "Get LC" leaves it: the shown Q, or the fixed one of networks 13 and 14, and
  // then raised where "Get LC" raises it.
  const double minQ = MinimumQ(shown.rs, shown.rl);
  std::string qText = arrangement.hasTotalQ() ? shown.q : FixedQText(minQ);
  NumOrText Q = qText;
  if (arrangement.hasTotalQ() && RaisesQ(ReadNumber(qText), minQ)) {
    qText = RaisedQText(minQ);
    Q = ReadNumber(qText);
  }

  // The Q as the window would show it for the design: the field's text, which the shown Q, the
  // fixed Q and the raised Q all are already in their shown form.
  GetLcResult made = DesignLikeGetLc(network, shown.rs, shown.rl, shown.f0, Q.Number(), qText);
  if (!made.design) {
    row.why = made.why;
    return row;
  }
  const std::optional<Design>& design = made.design;

  row.outcome = Outcome::Designed;
  row.q = qText;
  row.figures = FigureOut(*design, series, false);
  const Ladder& ladder = row.figures->ladder;
  row.character = CharacterOf(ladder);
  row.secondDb = GainDb(ladder, 2 * design->f0);
  row.thirdDb = GainDb(ladder, 3 * design->f0);
  row.lossDb = InsertionLossDb(*design, {requirement.coilQ, kCapacitorQ});
  row.matchShare = CloseMatchWidth(ladder, design->f0);
  row.worstReturnLossDb = MatchOfParts(*design, series).worstReturnLossDb;
  for (const ElementStress& s : StressAt(*design, 1)) {
    row.mostVolts = std::max(row.mostVolts, s.volts);
    row.mostAmps = std::max(row.mostAmps, s.amps);
  }
  if (requirement.Asks()) {
    const RequirementFigures figures{row.secondDb, row.thirdDb, row.matchShare, row.lossDb};
    row.meets = MeetsAll(requirement, figures);
    row.ranges = FindRanges({network, shown.rs, shown.rl, shown.f0, minQ}, requirement);
  }
  return row;
}

}  // namespace

Comparison CompareNetworks(const Design& shown, PartSeries series,
                           const Requirement& requirement) {
  Comparison comparison{shown, series, requirement, {}};
  for (int n = 1; n <= kNetworkCount; ++n) {
    comparison.networks[static_cast<std::size_t>(n - 1)] = Compare(n, shown, series, requirement);
  }
  return comparison;
}

}  // namespace tarvex
