/*
 * Builds the tab-separated parts table. A header row names the stresses' power and the mismatch
 * VSWR, then one row follows per design element. Each row joins the element's held value, the
 * nearest part of the chosen series, the series' name and tolerance, and the matched and
 * mismatched stress at the same index.
 */
#include "texts/parts_list.h"

#include "calc/num_text.h"
#include "calc/result_text.h"

namespace tarvex {
namespace {

// Three decimals in E-notation give every stress column four significant digits and one width:
// 70.71 becomes "7.071E+01".
std::string Figure(double value) { return FormatPattern(value, "0.000E+00"); }

}  // namespace

std::string PartsListCopy(const Design& design, PartSeries series, const PartsListStress& stress) {
  const PartSeriesInfo& info = SeriesInfo(series);
  const std::string watts = NumberText(stress.watts);
  const std::string mismatch =
      " at " + watts + " W delivered into VSWR " + NumberText(kMismatchVswr);
  std::string text = "Part\tPlace\tValue\tStandard value\tSeries\tTolerance %\tRms V at " + watts +
                     " W\tRms A at " + watts + " W\tPeak V at " + watts + " W\tPeak V" + mismatch +
                     "\tRms A" + mismatch + "\n";
  const std::vector<ElementStress>& matched = stress.matched;
  const std::vector<MismatchStress>& mismatched = stress.mismatched;
  // The stress vectors are read by the element's position; at() throws std::out_of_range if either
  // has fewer entries than the design has elements.
  for (std::size_t k = 0; k < design.elements.size(); ++k) {
    const DesignedElement& e = design.elements[k];
    text += std::string(e.element.name) + "\t" + std::string(PlacementName(e.element.place)) +
            "\t" + ElementValueText(e.held) + "\t" + ElementValueText(NearestPart(e.held, series)) +
            "\t" + std::string(info.name) + "\t" + NumberText(100 * info.fraction) + "\t" +
            Figure(matched.at(k).volts) + "\t" + Figure(matched.at(k).amps) + "\t" +
            Figure(matched.at(k).peakVolts) + "\t" + Figure(mismatched.at(k).peakVolts) + "\t" +
            Figure(mismatched.at(k).amps) + "\n";
  }
  return text;
}

}  // namespace tarvex
