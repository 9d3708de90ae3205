/*
 * Writes the one-line texts about building a design: what to buy, the yield over random part
 * values and the stress into a mismatched load. Private helpers format a value range, a grouped
 * count, a percentage share and one bought part, and the three public functions join them. Each
 * public function returns an empty string when it has nothing to report.
 */
#include "texts/build_text.h"

#include "analysis/mismatch.h"
#include "analysis/parts_to_buy.h"
#include "calc/num_text.h"
#include "texts/design_text.h"
#include "texts/eng_units.h"
#include "texts/parts_text.h"

namespace tarvex {
namespace {

std::string RangeText(const TrimRange& range, std::string_view unit) {
  return EngineeringText(range.least, unit) + " to " + EngineeringText(range.greatest, unit);
}

// "10,000": a count with its thousands grouped, as the line is read.
std::string CountText(int count) {
  const std::string digits = std::to_string(count);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes where the digits still to come are a multiple of three: "10000" has five
    // digits, so at index 2 three remain and the result is "10,000".
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

// The share is a fraction: 0.437 becomes "43.7 %".
std::string ShareText(double share) { return FormatPattern(100 * share, "#0.0") + " %"; }

std::string BoughtText(const Design& design, const PartToBuy& buy, std::string_view series) {
  const DesignedElement& e = design.elements[buy.element];
  const std::string name(e.element.name);
  // A part of zero or less means no standard value is bought, so the capacitor-and-trimmer case
  // falls back to the trimmer alone.
  const std::string standard =
      buy.part > 0 ? StandardValueText(buy.part, UnitOf(e)) + " (" + std::string(series) + ")" : "";
  switch (buy.purchase) {
    case Purchase::Fixed:
      return name + " " + standard;
    case Purchase::AdjustableCoil:
      return name + " adjustable " + RangeText(buy.adjust, UnitOf(e));
    case Purchase::CapacitorAndTrimmer:
      if (standard.empty()) return name + " a trimmer of " + RangeText(buy.adjust, UnitOf(e));
      return name + " " + standard + " with a trimmer of " + RangeText(buy.adjust, UnitOf(e)) +
             " in parallel";
  }
  // Reached only for a purchase value outside the three cases above.
  return name;
}

}  // namespace

std::string ToBuyLine(const Design& design, const std::vector<PartToBuy>& toBuy,
                      PartSeries series) {
  std::string line;
  for (const PartToBuy& buy : toBuy) {
    // Only the first part gets the "To buy: " prefix; an empty list yields an empty line.
    line += (line.empty() ? "To buy: " : "; ") + BoughtText(design, buy, SeriesInfo(series).name);
  }
  return line;
}

std::string YieldLine(const Design& design, const Yield& yield, PartSeries series) {
  if (yield.builds < 1) return "";
  const PartSeriesInfo& info = SeriesInfo(series);
  std::string line = "Yield of " + CountText(yield.builds) + " builds from " +
                     std::string(info.name) + " parts (" + std::string(info.tolerance) +
                     ", uniform): VSWR " + NumberText(yield.vswr) + " or less at F0 in " +
                     ShareText(yield.share) + "; ";
  // Without an element that matters most, the withExact shares are not read.
  if (!yield.mattersMost) return line + "no part held exact raises it";
  // at() throws if the index is outside the elements or the withExact shares.
  const std::string name(design.elements.at(*yield.mattersMost).element.name);
  return line + name + " matters most (with " + name + " exact, " +
         ShareText(yield.withExact.at(*yield.mattersMost)) + ")";
}

std::string MismatchLine(const std::vector<MismatchStress>& stress, double watts) {
  if (stress.empty()) return "";
  std::string line = "At " + NumberText(watts) + " W delivered into a load of VSWR " +
                     NumberText(kMismatchVswr) + ", worst phase: ";
  // Empty for the first element, so the list starts straight after "worst phase: ".
  const char* separator = "";
  for (const MismatchStress& s : stress) {
    line += separator + std::string(s.name) + " " + StressFigure(s.peakVolts, "V") + " peak, " +
            StressFigure(s.amps, "A") + " rms";
    separator = "; ";
  }
  return line;
}

}  // namespace tarvex
