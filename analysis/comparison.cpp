#include "analysis/comparison.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/design_at_q.h"
#include "analysis/loss.h"
#include "analysis/match_width.h"
#include "analysis/parts_match.h"
#include "analysis/response.h"
#include "analysis/sections.h"
#include "analysis/stress.h"
#include "calc/num_text.h"
#include "calc/q_rules.h"

namespace tarvex {
namespace {

bool TakesRs(const Arrangement& arrangement, double rs, double rl) {
  return rs < rl || (rs == rl && arrangement.allowsEqualResistances);
}

ComparedNetwork Compare(int network, const Design& shown, PartSeries series,
                        const Requirement& requirement, int sections) {
  ComparedNetwork row;
  row.network = network;
  const Arrangement& arrangement = NetworkArrangement(network);
  if (!TakesRs(arrangement, shown.rs, shown.rl)) {
    row.outcome = Outcome::NeedsRsBelowRl;
    return row;
  }

  // The Q field as "Get LC" leaves it: the shown Q at the precision the formulas used it, or the
  // fixed one of networks 13 and 14, and then raised where "Get LC" raises it.
  const double minQ = MinimumQ(shown.rs, shown.rl);
  std::string qText = arrangement.hasTotalQ() ? shown.q : FixedQText(minQ);
  double q = arrangement.hasTotalQ() ? shown.usedQ : ReadNumber(qText);
  if (arrangement.hasTotalQ() && RaisesQ(q, minQ)) {
    qText = RaisedQText(minQ);
    q = ReadNumber(qText);
  }
  const LcResult made = CalculateLC(network, shown.rs, shown.rl, shown.f0, q, qText);
  const std::optional<Design> one = DesignOf(made);
  if (!one) {
    row.why = made.why;
    return row;
  }
  // In sections, each designed as "Get LC" designs it alone; where one gets no values, the
  // row says why, as where the whole network gets none.
  const Sectioned split = InSections(*one, sections);
  if (!split.design) {
    row.why = split.why;
    return row;
  }
  const std::optional<Design>& design = split.design;

  row.outcome = Outcome::Designed;
  // Sections of networks 13 and 14 are each at the Q their own resistances fix.
  row.q = SectionQText(*design);
  row.figures = BriefFigures(*design, series);
  const Ladder& ladder = row.figures->ladder;
  row.character = CharacterOf(ladder);
  const HarmonicGains harmonics = HarmonicsOf(ladder, design->f0);
  row.secondDb = harmonics.second.gainDb;
  row.thirdDb = harmonics.third.gainDb;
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
    row.ranges = FindRanges({network, shown.rs, shown.rl, shown.f0, minQ}, requirement, sections);
  }
  return row;
}

// A figure at the resolution it is stated with: `step` dB, and beyond 200 dB either way only the
// bound it lies beyond.
double AsStated(double db, double step) {
  if (!(db > kGainFloorDb)) return -std::numeric_limits<double>::infinity();
  if (!(db < -kGainFloorDb)) return std::numeric_limits<double>::infinity();
  return std::round(db / step);
}

// The designed networks whose figure ranks first; `better(a, b)`: a ranks above b.
template <class Figure, class Better>
std::vector<int> Best(const Comparison& comparison, Figure figure, Better better) {
  std::optional<double> top;
  for (const ComparedNetwork& row : comparison.networks) {
    if (row.outcome != Outcome::Designed) continue;
    const double value = figure(row);
    if (!top || better(value, *top)) top = value;
  }
  std::vector<int> networks;
  for (const ComparedNetwork& row : comparison.networks) {
    if (row.outcome == Outcome::Designed && figure(row) == *top) networks.push_back(row.network);
  }
  return networks;
}

}  // namespace

BestNetworks BestOf(const Comparison& comparison) {
  const auto lower = [](double a, double b) { return a < b; };
  const auto higher = [](double a, double b) { return a > b; };
  // Gains never read above 0 dB, and losses and return losses never below it.
  const auto rejection = [](const ComparedNetwork& r) {
    return AsStated(std::fmin(r.secondDb, 0.0), 0.01);
  };
  const auto loss = [](const ComparedNetwork& r) {
    return AsStated(std::fmax(r.lossDb, 0.0), 0.01);
  };
  const auto tolerance = [](const ComparedNetwork& r) {
    return AsStated(std::fmax(r.worstReturnLossDb, 0.0), 0.1);
  };
  std::vector<int> meeting;
  for (const ComparedNetwork& row : comparison.networks) {
    if (row.outcome == Outcome::Designed && row.meets) meeting.push_back(row.network);
  }
  return {Best(comparison, rejection, lower), Best(comparison, loss, lower),
          Best(comparison, tolerance, higher), meeting};
}

Comparison CompareNetworks(const Design& shown, PartSeries series, const Requirement& requirement,
                           int sections) {
  Comparison comparison{shown, series, requirement, {}, sections};
  for (int n = 1; n <= kNetworkCount; ++n) {
    comparison.networks[static_cast<std::size_t>(n - 1)] =
        Compare(n, shown, series, requirement, sections);
  }
  return comparison;
}

}  // namespace tarvex
