#include "analysis/requirement_ranges.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "analysis/match_width.h"
#include "analysis/sections.h"
#include "analysis/significant.h"
#include "calc/calc_mod.h"
#include "calc/networks.h"
#include "calc/num_text.h"
#include "calc/q_rules.h"
#include "calc/rs_field.h"

namespace tarvex {
namespace {

// The grid's Qs lie 12 % apart: the items change slowly with Q, and a run narrower than that
// is one no engineer would design in.
constexpr int kGridPerDecade = 20;
// How many three-digit Qs an end may move inwards to leave Qs where "Get LC" writes no values
// (or, at the rounded end, the item just fails): beyond that the run is left out.
constexpr int kMostEndSteps = 40;

using MeetsQ = std::function<bool(double)>;

std::vector<double> Grid(double first) {
  const double last = LastSearchedQ(first);
  if (!(first < last)) return {first};
  const int count = static_cast<int>(std::ceil(std::log10(last / first) * kGridPerDecade)) + 1;
  std::vector<double> qs;
  for (int i = 0; i < count; ++i) {
    qs.push_back(i + 1 == count ? last : first * std::pow(last / first, double(i) / (count - 1)));
  }
  return qs;
}

// The three-digit Qs next to one, outwards and inwards.
double NextUp(double q) { return ThreeDigitsUp(std::nextafter(q, HUGE_VAL)); }
double NextDown(double q) { return ThreeDigitsDown(std::nextafter(q, 0.0)); }

// Narrows a change between a Q that meets (`in`) and its neighbour that does not, to the Q that
// the range is written with: bisected over the three-digit Qs between the two (a dozen across a
// step of the grid), the outermost that meets where the next one out does not. Where no
// three-digit Q lies between, `in` itself.
double Narrow(const MeetsQ& meets, double in, double out) {
  const bool low = in > out;
  std::vector<double> between;  // from `in` outwards
  for (double q = low ? ThreeDigitsDown(in) : ThreeDigitsUp(in); low ? q > out : q < out;
       q = low ? NextDown(q) : NextUp(q)) {
    between.push_back(q);
  }
  // Known: `in` meets, `out` does not; found: the last of `between` that meets.
  std::size_t inside = 0, outside = between.size() + 1;  // counted from `in`, which is 0
  while (outside - inside > 1) {
    const std::size_t mid = (inside + outside) / 2;
    (meets(between[mid - 1]) ? inside : outside) = mid;
  }
  return inside == 0 ? in : between[inside - 1];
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

// Moves each written end inwards, a three-digit Q at a time, to the first Q that meets: a range
// that ends on a Q where "Get LC" writes no values (which the search between two of its Qs can
// step over) is written as the piece that holds. A range with no such Q is left out.
QRanges SettleEnds(const QRanges& ranges, double first, double last, const MeetsQ& meets) {
  QRanges settled;
  for (QRange range : ranges) {
    const double top = range.high.value_or(last);
    bool holds = true;
    if (range.low) {
      int steps = 0;
      while (holds && !meets(*range.low)) {
        range.low = NextUp(*range.low);
        holds = ++steps < kMostEndSteps && *range.low <= top;
      }
    }
    const double bottom = range.low.value_or(first);
    if (holds && range.high) {
      int steps = 0;
      while (holds && !meets(*range.high)) {
        range.high = NextDown(*range.high);
        holds = ++steps < kMostEndSteps && *range.high >= bottom;
      }
    }
    if (holds) settled.push_back(range);
  }
  return settled;
}

std::optional<RequirementFigures> FixedFigures(const CheckedEntries& entries, double q,
                                               double coilQ, int sections) {
  const std::optional<Design> design = DesignAtQ(entries, q, sections);
  if (!design) return std::nullopt;
  const Ladder ladder = HeldLadder(*design);
  return FiguresFor(*design, ladder, coilQ, CloseMatchWidth(ladder, design->f0));
}

// The designs of one search, each Q designed once and each item checked once, however many runs
// and narrowings ask for it: the search over every item and each item's own look at the same Qs.
class Probes {
 public:
  Probes(const CheckedEntries& entries, const Requirement& requirement, int sections)
      : entries_(entries), requirement_(requirement), sections_(sections) {}

  bool Meets(double q, Item item) {
    Probe& probe = At(q);
    if (!probe.design) return false;
    std::optional<bool>& met = probe.met[static_cast<std::size_t>(item)];
    if (!met) met = MeetsAt(requirement_, item, *probe.design, probe.ladder);
    return *met;
  }

  // Every item in `items`, the slowest to check last, each only where those before it meet.
  bool MeetsAll(double q, const std::vector<Item>& items) {
    return std::all_of(items.begin(), items.end(), [&](Item item) { return Meets(q, item); });
  }

 private:
  struct Probe {
    std::optional<Design> design;
    Ladder ladder;
    std::array<std::optional<bool>, 3> met;
  };

  Probe& At(double q) {
    auto [at, added] = probes_.try_emplace(q);
    if (added) {
      at->second.design = HeldDesignAtQ(entries_, q, sections_);
      if (at->second.design) at->second.ladder = HeldLadder(*at->second.design);
    }
    return at->second;
  }

  const CheckedEntries& entries_;
  const Requirement& requirement_;
  int sections_;
  std::unordered_map<double, Probe> probes_;
};

}  // namespace

double LastSearchedQ(double first) { return std::max(kLeastLastQ, kLastPerFirstQ * first); }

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
    if (range.low.value_or(first) > range.high.value_or(LastSearchedQ(first))) continue;
    ranges.push_back(range);
  }
  return ranges;
}

namespace {

// The search of FindRanges; each item's own runs only where `eachItem` asks for them.
RequirementRanges Search(const CheckedEntries& entries, const Requirement& requirement,
                         int sections, bool eachItem) {
  RequirementRanges found;
  found.requirement = requirement;
  found.sections = std::clamp(sections, 1, kMostSections);
  if (entries.network < 1 || entries.network > kNetworkCount) return found;
  found.firstText = FirstQText(entries.network, entries.minQ);
  found.first = ReadNumber(found.firstText);
  found.last = LastSearchedQ(found.first);
  if (!NetworkArrangement(entries.network).hasTotalQ()) {
    found.fixed = true;
    found.fixedFigures = FixedFigures(entries, found.first, requirement.coilQ, found.sections);
    found.metAtFixed = found.fixedFigures && MeetsAll(requirement, *found.fixedFigures);
    found.firstText = SectionQText(entries, found.firstText, found.sections);
    found.first = found.last = ReadNumber(found.firstText);
    return found;
  }
  if (!requirement.Asks() || !(found.first > 0) || !std::isfinite(found.first)) return found;

  Probes probes(entries, requirement, found.sections);
  const std::vector<double> qs = Grid(found.first);
  // The match width, the slowest to check, last.
  const std::vector<Item> every{Item::Harmonics, Item::Loss, Item::MatchWidth};
  const auto meetsAt = [&](const std::vector<Item>& items) -> MeetsQ {
    return [&probes, items](double q) { return probes.MeetsAll(q, items); };
  };
  const auto rangesOf = [&](const std::vector<Item>& items) {
    std::vector<bool> met;
    for (double q : qs) met.push_back(probes.MeetsAll(q, items));
    const MeetsQ meets = meetsAt(items);
    return SettleEnds(RoundInward(RunsOf(qs, met, meets), found.first), found.first, found.last,
                      meets);
  };
  std::vector<Item> asked;
  for (Item item : every) {
    if (Asks(requirement, item)) asked.push_back(item);
  }
  found.met = rangesOf(asked);
  if (!found.met.empty() || !eachItem) return found;
  // Each item's own only where no Q meets them all.
  for (std::size_t i = 0; i < found.items.size(); ++i) {
    if (Asks(requirement, kItems[i])) found.items[i] = rangesOf({kItems[i]});
  }
  return found;
}

}  // namespace

RequirementRanges FindRanges(const CheckedEntries& entries, const Requirement& requirement,
                             int sections) {
  return Search(entries, requirement, sections, true);
}

GetLcEntries EntriesForGetLc(const CheckedEntries& checked) {
  GetLcEntries made{checked, std::nullopt};
  if (checked.network < 1 || checked.network > kNetworkCount) return made;
  // The check wrote RS to two decimals; "Get LC" checks the fields again and reads that text,
  // a missing one as the default.
  double read = ReadNumber(RsFieldText(checked.rs));
  if (read < kMissingBelow || read > kLargestEntry) read = ReadNumber("50");
  const CheckedRs rs = CheckRs(checked.network, read, checked.rl);
  made.entries.rs = rs.rs;
  made.entries.minQ = MinimumQ(rs.rs, checked.rl);
  if (rs.corrected) {
    made.correction = RsCorrection{read, rs.rs, checked.rl,
                                   NetworkArrangement(checked.network).allowsEqualResistances};
  }
  return made;
}

RequirementRanges FindRangesForGetLc(const CheckedEntries& checked, const Requirement& requirement,
                                     int sections) {
  const GetLcEntries made = EntriesForGetLc(checked);
  RequirementRanges found = FindRanges(made.entries, requirement, sections);
  found.correction = made.correction;
  return found;
}

std::vector<RequirementRanges> OtherCountsForGetLc(const CheckedEntries& checked,
                                                   const Requirement& requirement, int chosen) {
  const GetLcEntries made = EntriesForGetLc(checked);
  std::vector<RequirementRanges> others;
  for (int count = 1; count <= kMostSections; ++count) {
    if (count == std::clamp(chosen, 1, kMostSections)) continue;
    others.push_back(Search(made.entries, requirement, count, false));
    others.back().correction = made.correction;
  }
  return others;
}

}  // namespace tarvex
