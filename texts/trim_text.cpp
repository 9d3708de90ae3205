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

std::string Trimmed(const Design& design, const TrimPair& pair) {
  return NameOf(design, pair.trimmed[0]) + " and " + NameOf(design, pair.trimmed[1]);
}

// "L2 and C3, with C1 3.9 nF: L2 13.15 µH to 13.74 µH, C3 2.309 nF to 2.468 nF".
std::string PairLine(const Design& design, const TrimPair& pair) {
  const DesignedElement& fixed = design.elements[pair.fixed];
  std::string line = Trimmed(design, pair) + ", with " + std::string(fixed.element.name) + " " +
                     StandardValueText(pair.fixedPart, UnitOf(fixed)) + ": ";
  if (!pair.Matches()) return line + "no exact match";
  for (std::size_t k = 0; k < 2; ++k) {
    const DesignedElement& e = design.elements[pair.trimmed[k]];
    line += (k == 0 ? "" : ", ") + std::string(e.element.name) + " " +
            EngineeringText(pair.ranges[k].least, UnitOf(e)) + " to " +
            EngineeringText(pair.ranges[k].greatest, UnitOf(e));
  }
  return line;
}

}  // namespace

std::vector<std::string> TrimLines(const Design& design, const Trim& trim, PartSeries series) {
  if (trim.pairs.empty()) return {};
  std::vector<std::string> lines{"Trim to match at F0, the fixed part from " +
                                 std::string(SeriesInfo(series).caption) + ":"};
  for (const TrimPair& pair : trim.pairs) {
    lines.push_back(PairLine(design, pair));
    if (pair.oneReactance) {
      lines.push_back(Trimmed(design, pair) + " are " +
                      std::string(PlacementName(design.elements[pair.trimmed[0]].element.place)) +
                      " neighbours and act as one reactance: trimming both cannot match");
    }
  }
  if (!trim.least) {
    lines.emplace_back(kNoneMatches);
  } else {
    const TrimPair& least = trim.pairs[*trim.least];
    lines.push_back("Least trim: " + Trimmed(design, least) + " (reach " +
                    ReachText(least.Reach()) + ")");
  }
  return lines;
}

std::string TrimCardLine(const Design& design, const Trim& trim) {
  if (trim.pairs.empty()) return "";
  if (!trim.least) return std::string(kNoneMatches);
  return "Trim " + PairLine(design, trim.pairs[*trim.least]);
}

}  // namespace tarvex
