#include "texts/parts_list.h"

#include "analysis/mismatch.h"
#include "analysis/stress.h"
#include "calc/num_text.h"
#include "calc/result_text.h"

namespace tarvex {
namespace {

// The power of the card's stress lines, at which an engineer compares a part with its rating.
constexpr double kListWatts = 100;

std::string Figure(double value) { return FormatPattern(value, "0.000E+00"); }

}  // namespace

std::string PartsListCopy(const Design& design, PartSeries series) {
  const PartSeriesInfo& info = SeriesInfo(series);
  const std::string watts = NumberText(kListWatts);
  const std::string mismatch = " at " + watts + " W into VSWR " + NumberText(kMismatchVswr);
  std::string text = "Part\tPlace\tValue\tStandard value\tSeries\tTolerance %\tRms V at " + watts +
                     " W\tRms A at " + watts + " W\tPeak V at " + watts + " W\tPeak V" +
                     mismatch + "\tRms A" + mismatch + "\n";
  const std::vector<ElementStress> matched = StressAt(design, kListWatts);
  const std::vector<MismatchStress> mismatched =
      StressIntoMismatch(design, kListWatts, kMismatchVswr);
  for (std::size_t k = 0; k < design.elements.size(); ++k) {
    const DesignedElement& e = design.elements[k];
    text += std::string(e.element.name) + "\t" + std::string(PlacementName(e.element.place)) +
            "\t" + ElementValueText(e.held) + "\t" +
            ElementValueText(NearestPart(e.held, series)) + "\t" + std::string(info.name) + "\t" +
            NumberText(100 * info.fraction) + "\t" + Figure(matched.at(k).volts) + "\t" +
            Figure(matched.at(k).amps) + "\t" + Figure(matched.at(k).peakVolts) + "\t" +
            Figure(mismatched.at(k).peakVolts) + "\t" + Figure(mismatched.at(k).amps) + "\n";
  }
  return text;
}

}  // namespace tarvex
