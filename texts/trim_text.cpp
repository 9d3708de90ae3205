#include "texts/trim_text.h"

#include "calc/num_text.h"
#include "texts/design_text.h"
#include "texts/eng_units.h"

namespace tarvex {
namespace {

constexpr std::string_view kNoneMatches = "Least trim: none matches at every corner";

// A reach as a percentage with two decimals. Only designs at the ends of a double's range reach
// beyond a hundred times a part's value; their figure would run to hundreds of digits, or be
// infinite, so it reads as a bound.
std::string ReachText(double reach) {
  constexpr double kMostPercent = 10000;
  const double percent = 100 * reach;
  if (!(percent < kMostPercent)) return "over " + NumberText(kMostPercent) + " %";
  return FormatPattern(percent, "#0.00") + " %";
}

std::string NameOf(const Design& design, std::size_t index) {
  return std::string(design.elements[index].element.name);
}

template <typename Pair>
std::string Trimmed(const Design& design, const Pair& pair) {
  return NameOf(design, pair.trimmed[0]) + " and " + NameOf(design, pair.trimmed[1]);
}

// ": L2 13.15 µH to 13.74 µH, C3 2.309 nF to 2.468 nF", or ": no exact match".
template <typename Pair>
std::string Ranges(const Design& design, const Pair& pair) {
  if (!pair.Matches()) return ": no exact match";
  std::string text = ": ";
  for (std::size_t k = 0; k < 2; ++k) {
    const DesignedElement& e = design.elements[pair.trimmed[k]];
    text += (k == 0 ? "" : ", ") + std::string(e.element.name) + " " +
            EngineeringText(pair.ranges[k].least, UnitOf(e)) + " to " +
            EngineeringText(pair.ranges[k].greatest, UnitOf(e));
  }
  return text;
}

// "L2 and C3, with C1 3.9 nF: L2 13.15 µH to 13.74 µH, C3 2.309 nF to 2.468 nF".
std::string PairLine(const Design& design, const TrimPair& pair) {
  const DesignedElement& fixed = design.elements[pair.fixed];
  return Trimmed(design, pair) + ", with " + std::string(fixed.element.name) + " " +
         StandardValueText(pair.fixedPart, UnitOf(fixed)) + Ranges(design, pair);
}

// "C3 and L4, the others fixed: C3 7.5 nF to 8.4 nF, L4 15.1 µH to 16.7 µH": a ladder's fixed
// parts are many, and the parts line and the list to buy name their values.
std::string PairLine(const Design& design, const LadderTrimPair& pair) {
  return Trimmed(design, pair) + ", the others fixed" + Ranges(design, pair);
}

template <typename Pair>
std::string OneReactanceLine(const Design& design, const Pair& pair) {
  return Trimmed(design, pair) + " are " +
         std::string(PlacementName(design.elements[pair.trimmed[0]].element.place)) +
         " neighbours and act as one reactance: trimming both cannot match";
}

template <typename Pair>
void AddPair(std::vector<std::string>& lines, const Design& design, const Pair& pair) {
  lines.push_back(PairLine(design, pair));
  if (pair.oneReactance) lines.push_back(OneReactanceLine(design, pair));
}

template <typename Pair>
std::string LeastLine(const Design& design, const Pair& least) {
  return "Least trim: " + Trimmed(design, least) + " (reach " + ReachText(least.Reach()) + ")";
}

// The pairs a ladder's lines list: the matching ones by reach, then, where fewer match, the
// others in order, so that a pair that cannot match says so as a three-part trim's does.
std::vector<std::size_t> ListedPairs(const LadderTrim& trim) {
  std::vector<std::size_t> listed(trim.byReach.begin(), trim.byReach.end());
  for (std::size_t i = 0; i < trim.pairs.size() && listed.size() < kLadderTrimPairsListed; ++i) {
    if (!trim.pairs[i].Matches()) listed.push_back(i);
  }
  if (listed.size() > kLadderTrimPairsListed) listed.resize(kLadderTrimPairsListed);
  return listed;
}

// The least trim's line of a ladder.
std::string LadderLeastLine(const Design& design, const LadderTrim& trim) {
  if (trim.byReach.empty()) return std::string(kNoneMatches);
  return LeastLine(design, trim.pairs[trim.byReach.front()]);
}

std::vector<std::string> LadderTrimLines(const Design& design, const LadderTrim& trim,
                                         PartSeries series) {
  std::vector<std::string> lines{"Trim to match at F0, the fixed parts from " +
                                 std::string(SeriesInfo(series).caption) + "; the " +
                                 std::to_string(kLadderTrimPairsListed) + " of " +
                                 std::to_string(trim.pairs.size()) + " pairs of least reach:"};
  for (const std::size_t i : ListedPairs(trim)) AddPair(lines, design, trim.pairs[i]);
  lines.push_back(LadderLeastLine(design, trim));
  return lines;
}

}  // namespace

std::vector<std::string> TrimLines(const Design& design, const Trim& trim, PartSeries series) {
  if (!trim.ladder.pairs.empty()) return LadderTrimLines(design, trim.ladder, series);
  if (trim.pairs.empty()) return {};
  std::vector<std::string> lines{"Trim to match at F0, the fixed part from " +
                                 std::string(SeriesInfo(series).caption) + ":"};
  for (const TrimPair& pair : trim.pairs) AddPair(lines, design, pair);
  if (!trim.least) {
    lines.emplace_back(kNoneMatches);
  } else {
    lines.push_back(LeastLine(design, trim.pairs[*trim.least]));
  }
  return lines;
}

std::string TrimCardLine(const Design& design, const Trim& trim) {
  if (!trim.ladder.pairs.empty()) {
    if (trim.ladder.byReach.empty()) return std::string(kNoneMatches);
    return "Trim " + PairLine(design, trim.ladder.pairs[trim.ladder.byReach.front()]);
  }
  if (trim.pairs.empty()) return "";
  if (!trim.least) return std::string(kNoneMatches);
  return "Trim " + PairLine(design, trim.pairs[*trim.least]);
}

std::vector<std::string> TrimCardLines(const Design& design, const Trim& trim) {
  if (trim.ladder.pairs.empty()) {
    std::string line = TrimCardLine(design, trim);
    return line.empty() ? std::vector<std::string>{} : std::vector{std::move(line)};
  }
  // The card is kept to the pairs worth building: those that match, which the description's
  // lines then follow with those that cannot where fewer match.
  std::vector<std::string> lines;
  const std::vector<std::size_t>& byReach = trim.ladder.byReach;
  for (std::size_t k = 0; k < byReach.size() && k < kLadderTrimPairsListed; ++k) {
    lines.push_back("Trim " + PairLine(design, trim.ladder.pairs[byReach[k]]));
  }
  lines.push_back(LadderLeastLine(design, trim.ladder));
  return lines;
}

}  // namespace tarvex
