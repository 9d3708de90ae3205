/*
 * Decides whether a design meets each optional item of a requirement: harmonics, match width and
 * loss. FiguresFor computes every figure once for Meets and MeetsAll to judge, while MeetsAt
 * computes only the one item asked, straight from the design and ladder. An item the requirement
 * leaves unset is always met.
 */
#include "analysis/requirement.h"

#include "analysis/match_width.h"

namespace tarvex {

bool Asks(const Requirement& requirement, Item item) {
  switch (item) {
    case Item::Harmonics:
      return requirement.harmonicsDownDb.has_value();
    case Item::MatchWidth:
      return requirement.matchShare.has_value();
    case Item::Loss:
      return requirement.mostLossDb.has_value();
  }
  return false;
}

RequirementFigures FiguresFor(const Design& design, const Ladder& ladder, double coilQ,
                              std::optional<double> matchShare) {
  RequirementFigures figures;
  figures.secondDb = GainDb(ladder, 2 * design.f0);
  figures.thirdDb = GainDb(ladder, 3 * design.f0);
  figures.matchShare = matchShare;
  figures.lossDb = InsertionLossDb(design, {coilQ, kCapacitorQ});
  return figures;
}

bool Meets(const Requirement& r, Item item, const RequirementFigures& f) {
  switch (item) {
    case Item::Harmonics:
      // Both harmonics must lie at least the asked dB down: with 30 asked, a second at -32 dB and
      // a third at -28 dB fails.
      return !r.harmonicsDownDb ||
             (f.secondDb <= -*r.harmonicsDownDb && f.thirdDb <= -*r.harmonicsDownDb);
    case Item::MatchWidth:
      // An empty measured width means no match even at F0, so any asked width fails.
      return !r.matchShare || (f.matchShare && *f.matchShare >= *r.matchShare);
    case Item::Loss:
      return !r.mostLossDb || f.lossDb <= *r.mostLossDb;
  }
  return false;
}

bool MeetsAll(const Requirement& r, const RequirementFigures& f) {
  for (Item item : kItems) {
    if (!Meets(r, item, f)) return false;
  }
  return true;
}

bool MeetsAt(const Requirement& r, Item item, const Design& design, const Ladder& ladder) {
  const double f0 = design.f0;
  switch (item) {
    case Item::Harmonics:
      return !r.harmonicsDownDb || (GainDb(ladder, 2 * f0) <= -*r.harmonicsDownDb &&
                                    GainDb(ladder, 3 * f0) <= -*r.harmonicsDownDb);
    case Item::MatchWidth:
      return !r.matchShare || MatchHoldsWithin(ladder, f0, *r.matchShare);
    case Item::Loss:
      return !r.mostLossDb || InsertionLossDb(design, {r.coilQ, kCapacitorQ}) <= *r.mostLossDb;
  }
  return false;
}

}  // namespace tarvex
