/*
 * Writes ngspice test decks: a heading, the subcircuit from SpiceNetlist, and a bench with source,
 * RS, RL, a linear AC sweep and four measures inside a .control block. SpiceTestDeck uses the
 * design's own values. PartsTestDeck uses the nearest parts of a series and passes each built
 * element's loss resistance to the netlist, so that gain_f0 gives the build's insertion loss.
 * Values pass through Exact, so the sweep and measure frequencies equal those of the design.
 */
#include "texts/spice_deck.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <vector>

#include "analysis/build.h"
#include "analysis/loss.h"
#include "calc/num_text.h"
#include "texts/parts_text.h"
#include "texts/section_text.h"
#include "texts/spice_netlist.h"

namespace tarvex {
namespace {

// F0/10 to 10·F0 is 9.9·F0: 9900 steps of F0/1000, 9901 points.
constexpr int kSweepPoints = 9901;

// The shortest text that reads back as the same double, with a point whatever the locale: the
// frequencies of the measures are then those of the design, to the bit.
std::string Exact(double value) {
  std::array<char, 40> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  // A failed conversion or a non-finite value is written as "0".
  if (ec != std::errc() || !std::isfinite(value)) return "0";
  return std::string(buffer.data(), end);
}

std::string Measure(std::string_view name, std::string_view vector, double hz) {
  return "meas ac " + std::string(name) + " find " + std::string(vector) + " at=" + Exact(hz) +
         "\n";
}

// "the network", naming its sections where it has several.
std::string TheNetwork(const Design& design) {
  return "the network" + SectionsPhrase(design, "ohm");
}

// The bench around the subcircuit, the sweep and the measures.
std::string Bench(const Design& design) {
  const std::string rs = Exact(design.rs);
  const std::string rl = Exact(design.rl);
  std::string text = "* The bench: a 1 V AC source behind RS, the network, the load RL\n";
  // The source sits between node src and ground: 0 V DC and 1 V AC.
  text += "V1 src 0 DC 0 AC 1\n";
  text += "RS src in " + rs + "\n";
  text += "X1 in out " + SubcircuitName(design) + "\n";
  text += "RL out 0 " + rl + "\n";
  text += ".control\n";
  text += "* F0/10 to 10*F0 in steps of F0/1000: F0, 2F0 and 3F0 are points of the sweep\n";
  // 9901 points from F0/10 to 10·F0 make 9900 steps of F0/1000, so F0 lies 900 steps in, 2F0 1900
  // steps in and 3F0 2900 steps in.
  text += "ac lin " + std::to_string(kSweepPoints) + " " + Exact(design.f0 / 10) + " " +
          Exact(design.f0 * 10) + "\n";
  // 10·log10(4·RS/RL) in three terms, so that neither product can overflow for any RS and RL.
  const double available =
      10 * std::log10(4.0) + 10 * std::log10(design.rs) - 10 * std::log10(design.rl);
  text += "* Transducer gain in dB: |v(out)|^2/RL over 1/(4*RS), what a 1 V source can give\n";
  // db(v(out)) is 20·log10|v|, and adding 10·log10(4·RS/RL) turns it into transducer gain. The
  // sign is written apart from the magnitude. For RS = RL = 50 this adds "+ 6.02…"; for RS 50 and
  // RL 1000 it subtracts about 6.99.
  text += "let gain = db(v(out)) " + std::string(available < 0 ? "- " : "+ ") +
          Exact(std::fabs(available)) + "\n";
  text += "* Return loss in dB: with 1 V behind RS the reflection at the input is 2*v(in) - 1;\n";
  text += "* the tiny term keeps a perfect match from the logarithm of zero\n";
  text += "let return_loss = -db(mag(2*v(in) - 1) + 1e-15)\n";
  text += Measure("gain_f0", "gain", design.f0);
  text += Measure("gain_2f0", "gain", 2 * design.f0);
  text += Measure("gain_3f0", "gain", 3 * design.f0);
  text += Measure("return_loss_f0", "return_loss", design.f0);
  text += "* ngspice -b ends here; an interactive ngspice stays, for \"plot gain\"\n";
  // $?batchmode is set under ngspice -b, so only a batch run quits here.
  text += "if $?batchmode\n  quit\nend\n";
  return text + ".endc\n.end\n";
}

std::string Deck(const Design& design, std::string_view title, const std::string& subcircuit) {
  std::string text = "* Tarvex Design test deck: " + std::string(title) + "\n";
  text += "* Run with ngspice -b: it prints gain_f0, gain_2f0 and gain_3f0, the transducer gain\n";
  text += "* in dB at F0, 2F0 and 3F0, and return_loss_f0, the return loss at the input at F0\n";
  // The order is heading, subcircuit, then the bench, which closes with .control's .endc and .end.
  return text + subcircuit + Bench(design);
}

}  // namespace

std::string LossyPartsComment(PartSeries series, double coilQ) {
  return PartsValuesComment(series) + ", each coil with its loss at F0 for Q " + NumberText(coilQ) +
         " as a series resistance, each capacitor for Q " + NumberText(kCapacitorQ);
}

std::string SpiceTestDeck(const Design& design) {
  return Deck(design, TheNetwork(design) + " as designed", SpiceNetlist(design));
}

std::string PartsTestDeck(const Design& design, PartSeries series, double coilQ) {
  // The parts design supplies the rounded values, and the build supplies each element's loss
  // resistance.
  const Design parts = PartsDesign(design, series);
  const Build build = PartsBuild(design, series, coilQ);
  std::vector<double> losses;
  // The losses are listed in the build's element order, and SpiceNetlist pairs them with the
  // design's elements by index.
  for (const BuiltElement& e : build.elements) losses.push_back(e.lossOhms);
  return Deck(design,
              TheNetwork(design) + " built from " + std::string(SeriesInfo(series).name) +
                  " parts with their losses; gain_f0 is minus its insertion loss",
              SpiceNetlist(parts, LossyPartsComment(series, coilQ), losses));
}

}  // namespace tarvex
