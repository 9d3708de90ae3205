/*
 * Words real-parts figures that were worked out elsewhere: nearest standard values, rms and peak
 * stress per element, loss at each coil Q, and the return loss of the network built from parts.
 * DbFigure and StressFigure are the shared number formatters. The line builders loop over elements
 * or stress entries with a separator that is empty before the first item and ", " after it.
 * PartsNetlist feeds the design rebuilt from nearest parts into SpiceNetlist, with
 * PartsValuesComment as its extra comment line.
 */
#include "texts/parts_text.h"

#include <cmath>

#include "analysis/build.h"
#include "analysis/response.h"
#include "calc/num_text.h"
#include "texts/design_text.h"
#include "texts/eng_units.h"
#include "texts/spice_netlist.h"

namespace tarvex {
namespace {

// A loss or a return loss as deep as the deepest gain stated reads "over 200 dB".
constexpr double kMostDb = -kGainFloorDb;

std::string NearestPartText(const DesignedElement& e, PartSeries series) {
  return StandardValueText(NearestPart(e.held, series), UnitOf(e));
}

std::string StressLine(const PowerStress& stress) {
  std::string text = "at " + NumberText(stress.watts) + " W: ";
  const char* separator = "";
  for (const ElementStress& s : stress.elements) {
    text += separator + std::string(s.name) + " " + StressFigure(s.volts, "V") + " " +
            StressFigure(s.amps, "A");
    separator = ", ";
  }
  return text;
}

}  // namespace

std::string DbFigure(double db, std::string_view pattern) {
  // Negated so that NaN also reads as the bound, together with every figure from 200 dB up.
  if (!(db < kMostDb)) return "over " + NumberText(kMostDb);
  // Clamping at zero stops a tiny negative figure printing a sign: -0.001 with "#0.00" gives
  // "0.00".
  return FormatPattern(db > 0 ? db : 0, pattern);
}

std::string StressFigure(double value, std::string_view unit) {
  const std::string text = EngineeringText(value, unit, 3);
  // EngineeringText returns an empty text for a non-finite value and E-notation outside atto to
  // tera, so only a prefixed text passes here.
  if (!text.empty() && text.find('E') == std::string::npos) return text;
  // Outside the prefixes, a magnitude of 1 or more (2E+15 V gives "over 999 TV") and any
  // non-finite value read as too large; a tiny finite one reads as too small.
  if (value >= 1 || !std::isfinite(value)) return "over 999 T" + std::string(unit);
  return "under 1.00 a" + std::string(unit);
}

std::string PeakVoltageText(const PowerStress& stress) {
  // NaN, zero, negative and infinite powers all fail this test and give an empty text.
  if (!(stress.watts > 0) || !std::isfinite(stress.watts)) return "";
  std::string text = "peak voltage at " + NumberText(stress.watts) + " W: ";
  const char* separator = "";
  for (const ElementStress& s : stress.elements) {
    text += separator + std::string(s.name) + " " + StressFigure(s.peakVolts, "V");
    separator = ", ";
  }
  return text;
}

std::string LossText(const PartLosses& losses) {
  std::string qs;
  bool anyOver = false;
  // Reads atEachCoilQ by the index of kCoilQs. One figure at or beyond 200 dB, or NaN, sets
  // anyOver, which moves the unit onto every figure.
  for (std::size_t k = 0; k < kCoilQs.size(); ++k) {
    qs += (qs.empty() ? "" : ", ") + NumberText(kCoilQs[k]);
    anyOver = anyOver || !(losses.atEachCoilQ[k] < kMostDb);
  }
  // One unit at the end reads best; once a figure is a bound, each figure carries its unit.
  std::string figures;
  for (const double loss : losses.atEachCoilQ) {
    if (!figures.empty()) figures += ", ";
    // Losses 0.38, 5.12 and 300 give "0.38 dB, 5.12 dB, over 200 dB". When all are below 200 they
    // give "0.38, 0.20, 0.11" and a single " dB" at the end.
    figures += DbFigure(loss, "#0.00") + (anyOver ? " dB" : "");
  }
  return "loss at F0 with coil Q " + qs + " and capacitor Q " + NumberText(kCapacitorQ) + ": " +
         figures + (anyOver ? "" : " dB");
}

std::string HighLossText(const PartLosses& losses) {
  constexpr double kWorthSayingDb = 1;
  const double loss = losses.atChosenCoilQ;
  // A NaN loss also fails this test, so it gives no text.
  if (!(loss >= kWorthSayingDb)) return "";
  // The share reaching the load, in whole percent; a loss beyond a double's range reaches none.
  const double percent = std::isfinite(loss) ? 100 * std::pow(10.0, -loss / 10) : 0;
  return "only " + FormatPattern(percent, "#0") + " % of the power reaches RL with coil Q " +
         NumberText(losses.chosenCoilQ) + " and capacitor Q " + NumberText(kCapacitorQ);
}

std::string StressText(const PowerStress& atOneWatt) {
  return StressLine(atOneWatt) + " (rms, times the square root of the power in watts)";
}

std::string StressTextAt(const PowerStress& stress) {
  if (!(stress.watts > 0) || !std::isfinite(stress.watts)) return "";
  return StressLine(stress) + " (rms)";
}

std::string PartsLine(const Design& design, PartSeries series, const PartsMatch& match) {
  const PartSeriesInfo& info = SeriesInfo(series);
  std::string text = std::string(info.name) + ": ";
  const char* separator = "";
  for (const DesignedElement& e : design.elements) {
    text += separator + std::string(e.element.name) + " " + NearestPartText(e, series);
    separator = ", ";
  }
  // The worst figure is the least return loss over the series' tolerance corners, labelled with
  // the series' tolerance text.
  return text + "; return loss " + DbFigure(match.returnLossDb, "#0.0") + " dB at F0, worst " +
         DbFigure(match.worstReturnLossDb, "#0.0") + " dB at " + std::string(info.tolerance);
}

std::string PartValuesCopy(const Design& design, PartSeries series) {
  std::string text;
  for (const DesignedElement& e : design.elements) {
    text += std::string(e.element.name) + " " + NearestPartText(e, series) + "\n";
  }
  return text;
}

std::string PartsValuesComment(PartSeries series) {
  const PartSeriesInfo& info = SeriesInfo(series);
  return "Values: the nearest " + std::string(info.name) + " parts (+/-" +
         NumberText(info.fraction * 100) + " %)";
}

std::string PartsNetlist(const Design& design, PartSeries series) {
  return SpiceNetlist(PartsDesign(design, series), PartsValuesComment(series));
}

}  // namespace tarvex
