#include "analysis/requirement_ranges.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "analysis/match_width.h"
#include "analysis/significant.h"
#include "calc/q_rules.h"
#include "calc/networks.h"
#include "calc/num_text.h"

namespace tarvex {
namespace {

// The grid's Qs lie 12 % apart: the items change slowly with Q, and a run narrower than that
// is one no engineer would design in.
constexpr int kGridPerDecade = 20;
constexpr int kMostNarrowings = 60;

using MeetsQ = std::function<bool(double)>;

std::vector<double> Grid(double first) {
  if (!(first < kMostSearchedQ)) return {first};
  const int count =
      static_cast<int>(std::ceil(std::log10(kMostSearchedQ / first) * kGridPerDecade)) + 1;
  std::vector<double> qs;
  for (int i = 0; i < count; ++i) {
    qs.push_back(i + 1 == count ? kMostSearchedQ
                                : first * std::pow(kMostSearchedQ / first, double(i) / (count - 1)));
  }
  return qs;
}

// Narrows a change between a Q that meets (`in`) and its neighbour that does not, until the end
// that the range is written with is certain: a low end is rounded up, a high end down.
double Narrow(const MeetsQ& meets, double in, double out) {
  const auto rounded = [low = in > out](double q) {
    return low ? ThreeDigitsUp(q) : ThreeDigitsDown(q);
  };
  for (int i = 0; i < kMostNarrowings && rounded(in) != rounded(out); ++i) {
    const double mid = std::sqrt(in * out);
    if (mid == in || mid == out) break;
    (meets(mid) ? in : out) = mid;
  }
  return in;
}

std::vector<ExactRun> RunsOf(const std::vector<double>& qs, const std::vector<bool>& met,
                             const MeetsQ& meets) {
  std::vector<ExactRun> runs;
  const std::size_t n = qs.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (!met[i]) continue;
    if (i == 0 || !met[i - 1]) {
      runs.push_back({});
      if (i > 0) runs.back().low = Narrow(meets, qs[i], qs[i - 1]);
    }
    if (i + 1 < n && !met[i + 1]) runs.back().high = Narrow(meets, qs[i], qs[i + 1]);
  }
  return runs;
}

std::optional<RequirementFigures> FixedFigures(const CheckedEntries& entries, double q,
                                               double coilQ) {
  const std::optional<Design> design = DesignAtQ(entries, q);
  if (!design) return std::nullopt;
  const Ladder ladder = HeldLadder(*design);
  return FiguresFor(*design, ladder, coilQ, CloseMatchWidth(ladder, design->f0));
}

}  // namespace

std::vector<ExactRun> RunsWhere(double first, const std::function<bool(double)>& meets) {
  const std::vector<double> qs = Grid(first);
  std::vector<bool> met;
  for (double q : qs) met.push_back(meets(q));
  return RunsOf(qs, met, meets);
}

QRanges RoundInward(const std::vector<ExactRun>& runs, double first) {
  QRanges ranges;
  for (const ExactRun& run : runs) {
    QRange range;
    if (run.low) range.low = ThreeDigitsUp(*run.low);
    if (run.high) range.high = ThreeDigitsDown(*run.high);
    if (range.low.value_or(first) > range.high.value_or(kMostSearchedQ)) continue;
    ranges.push_back(range);
  }
  return ranges;
}

RequirementRanges FindRanges(const CheckedEntries& entries, const Requirement& requirement) {
  RequirementRanges found;
  found.requirement = requirement;
  if (entries.network < 1 || entries.network > kNetworkCount) return found;
  found.first = ReadNumber(FirstQText(entries.network, entries.minQ));
  if (!NetworkArrangement(entries.network).hasTotalQ()) {
    found.fixed = true;
    found.fixedFigures = FixedFigures(entries, found.first, requirement.coilQ);
    found.metAtFixed = found.fixedFigures && MeetsAll(requirement, *found.fixedFigures);
    return found;
  }
  if (!requirement.Asks() || !(found.first > 0) || !std::isfinite(found.first)) return found;

  const std::vector<double> qs = Grid(found.first);
  std::array<std::vector<bool>, 3> met;
  std::vector<bool> all;
  for (double q : qs) {
    const std::optional<Design> design = DesignAtQ(entries, q);
    const Ladder ladder = design ? HeldLadder(*design) : Ladder{};
    bool every = design.has_value();
    for (std::size_t i = 0; i < met.size(); ++i) {
      met[i].push_back(design && MeetsAt(requirement, kItems[i], *design, ladder));
      every = every && met[i].back();
    }
    all.push_back(every);
  }
  // The ends of the runs that meet every item; each item's own only where none does.
  const auto meetsAt = [&](const std::vector<Item>& items) -> MeetsQ {
    return [&entries, &requirement, items](double q) {
      const std::optional<Design> design = DesignAtQ(entries, q);
      if (!design) return false;
      const Ladder ladder = HeldLadder(*design);
      return std::all_of(items.begin(), items.end(), [&](Item item) {
        return MeetsAt(requirement, item, *design, ladder);
      });
    };
  };
  // The match width, the slowest to check, last.
  found.met = RoundInward(
      RunsOf(qs, all, meetsAt({Item::Harmonics, Item::Loss, Item::MatchWidth})), found.first);
  if (!found.met.empty()) return found;
  for (std::size_t i = 0; i < met.size(); ++i) {
    if (!Asks(requirement, kItems[i])) continue;
    found.items[i] = RoundInward(RunsOf(qs, met[i], meetsAt({kItems[i]})), found.first);
  }
  return found;
}

}  // namespace tarvex
