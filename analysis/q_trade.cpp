#include "analysis/q_trade.h"

#include <algorithm>
#include <cmath>

#include "analysis/match_width.h"
#include "analysis/one_two_five.h"
#include "analysis/sections.h"
#include "calc/networks.h"
#include "calc/num_text.h"
#include "calc/q_rules.h"

namespace tarvex {
namespace {

double LastQ(double first) { return std::max(20.0, 20 * first); }

}  // namespace

bool BeyondCoilQs(double coilQ) {
  return std::find(kCoilQs.begin(), kCoilQs.end(), coilQ) == kCoilQs.end();
}

std::vector<double> SeriesAbove(double first) {
  std::vector<double> qs;
  if (!(first > 0) || !std::isfinite(first)) return qs;
  const double last = LastQ(first);
  for (double q : OneTwoFive(first, last, false)) {
    if (q > first && q <= last) qs.push_back(q);
  }
  return qs;
}

namespace {

// The figures of a design at a Q; nothing where there is no design.
std::optional<TradePoint> PointOf(std::optional<Design> design, double q, const TradePoint* near,
                                  double coilQ) {
  if (!design) return std::nullopt;
  TradePoint point;
  point.q = q;
  point.ladder = HeldLadder(*design);
  const double f0 = design->f0;
  if (near != nullptr) point.bands = PassbandsNear(point.ladder, f0, near->bands);
  // Searched afresh for the first Q, and wherever no band was found to follow.
  if (near == nullptr || point.bands.bands.empty()) {
    point.bands = EveryPassband(point.ladder, f0);
  }
  const HarmonicGains harmonics = HarmonicsOf(point.ladder, f0);
  point.second = harmonics.second;
  point.third = harmonics.third;
  for (std::size_t i = 0; i < kCoilQs.size(); ++i) {
    point.lossDb[i] = InsertionLossDb(*design, {kCoilQs[i], kCapacitorQ});
  }
  point.coilQ = coilQ;
  point.quotedLossDb = InsertionLossDb(*design, {coilQ, kCapacitorQ});
  point.design = std::move(*design);
  return point;
}

}  // namespace

std::optional<TradePoint> PointAtQ(const CheckedEntries& entries, double q,
                                   const TradePoint* near, double coilQ, int sections) {
  return PointOf(DesignAtQ(entries, q, sections), q, near, coilQ);
}

QTrade TradeOff(const CheckedEntries& entries, int sweepPoints, const Requirement& requirement,
                int sections) {
  QTrade trade;
  trade.entries = entries;
  trade.requirement = requirement;
  trade.sections = std::clamp(sections, 1, kMostSections);
  if (entries.network < 1 || entries.network > kNetworkCount) return trade;
  // Networks 13 and 14 in sections: the Q that each section's resistances fix.
  trade.firstText =
      SectionQText(entries, FirstQText(entries.network, entries.minQ), trade.sections);
  trade.first = ReadNumber(trade.firstText);
  const bool fixed = !NetworkArrangement(entries.network).hasTotalQ();
  if (requirement.Asks()) {
    trade.ranges = FindRangesForGetLc(entries, requirement, trade.sections);
    trade.otherCounts = OtherCountsForGetLc(entries, requirement, trade.sections);
  }
  trade.last = fixed ? trade.first : LastQ(trade.first);

  std::vector<double> qs{trade.first};
  if (!fixed) {
    const std::vector<double> above = SeriesAbove(trade.first);
    qs.insert(qs.end(), above.begin(), above.end());
  }
  // Each Q of the list, too, starts its band search from the edges of the one before.
  for (double q : qs) {
    const TradePoint* near = trade.listed.empty() ? nullptr : &trade.listed.back();
    if (std::optional<TradePoint> point =
            PointAtQ(entries, q, near, requirement.coilQ, trade.sections)) {
      point->matchShare = CloseMatchWidth(point->ladder, point->design.f0);
      trade.listed.push_back(std::move(*point));
    }
  }
  if (trade.listed.empty()) {
    const LcResult whole = CalculateLC(entries.network, entries.rs, entries.rl, entries.f0,
                                       trade.first, trade.firstText);
    trade.why = whole.why;
    // The whole design has values, and a section has none.
    if (const std::optional<Design> design = DesignOf(whole); design && trade.sections > 1) {
      trade.why = InSections(*design, trade.sections).why;
    }
  }
  if (fixed || sweepPoints < 2 || !(trade.first > 0)) return trade;
  // Each Q of the spread starts its band search from the edges of the one before.
  const double ratio = std::log(trade.last / trade.first);
  for (int i = 0; i < sweepPoints; ++i) {
    const double q =
        i + 1 == sweepPoints ? trade.last : trade.first * std::exp(ratio * i / (sweepPoints - 1));
    const TradePoint* near = trade.swept.empty() ? nullptr : &trade.swept.back();
    // A plot reads no text of a design: held values alone, which for several sections spares
    // each section's texts (a tenth of the card's first drawing in three sections).
    if (std::optional<TradePoint> point =
            PointOf(HeldDesignAtQ(entries, q, trade.sections), q, near, requirement.coilQ)) {
      point->closeMatch = QuickVswrRange(point->ladder, point->design.f0);
      trade.swept.push_back(std::move(*point));
    }
  }
  return trade;
}

}  // namespace tarvex
