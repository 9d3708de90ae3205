#pragma once

#include <optional>

#include "analysis/design.h"
#include "analysis/loss.h"
#include "analysis/response.h"

namespace tarvex {

// What an engineer asks of a network beyond the match at F0: harmonics far enough down, a match
// wide enough around F0, and little enough loss with real coils. Each item is optional; the
// coil Q is always there, as it also stands for the coils of every figure quoting one loss.
struct Requirement {
  std::optional<double> harmonicsDownDb;  // 2F0 and 3F0 at least this far down: 30 (dB)
  std::optional<double> matchShare;       // VSWR 1.5 or less within ±share of F0: 0.01
  std::optional<double> mostLossDb;       // insertion loss at F0 at most this: 0.5 (dB)
  double coilQ = kTypicalCoilQ;           // the coils' unloaded Q; capacitors of kCapacitorQ

  // Whether anything beyond the coil Q is asked.
  bool Asks() const { return harmonicsDownDb || matchShare || mostLossDb; }
  bool operator==(const Requirement&) const = default;
};

// The items of a requirement, in the order it names them.
enum class Item { Harmonics, MatchWidth, Loss };
inline constexpr Item kItems[] = {Item::Harmonics, Item::MatchWidth, Item::Loss};
bool Asks(const Requirement& requirement, Item item);

// The exact figures a requirement is decided on, for one design: those of the lossless network
// but the loss, which is with coils of the requirement's Q.
struct RequirementFigures {
  double secondDb = 0;               // transducer gain at 2F0
  double thirdDb = 0;                // and at 3F0
  std::optional<double> matchShare;  // the VSWR 1.5 width (MatchWidth); empty: not even at F0
  double lossDb = 0;
};

RequirementFigures FiguresFor(const Design& design, const Ladder& ladder, double coilQ,
                              std::optional<double> matchShare);

// Whether the figures meet one item; an item not asked is met.
bool Meets(const Requirement& requirement, Item item, const RequirementFigures& figures);
bool MeetsAll(const Requirement& requirement, const RequirementFigures& figures);

// The same, from a design alone: the quick check of one item that the search over Q makes,
// the match width searched only as far as it is asked.
bool MeetsAt(const Requirement& requirement, Item item, const Design& design,
             const Ladder& ladder);

}  // namespace tarvex
