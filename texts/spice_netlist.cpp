#include "texts/spice_netlist.h"

#include <array>
#include <charconv>
#include <cmath>
#include <complex>
#include <system_error>
#include <vector>

#include "analysis/netlist_digits.h"
#include "analysis/response.h"
#include "calc/num_text.h"
#include "texts/section_text.h"

namespace tarvex {
namespace {

// A value as the netlist writes it, with the digits NetlistDigits found it needs.
std::string Digits(double value, int digits) { return ScientificDigits(value, digits); }

// The Q comes from a field the user types into: a comment line keeps to printable ASCII, so
// that no simulator meets a byte it may reject.
std::string Printable(std::string_view text) {
  std::string result;
  for (const char c : text) result += (c >= ' ' && c <= '~') ? c : '?';
  return result;
}

}  // namespace

std::string SubcircuitName(const Design& design) {
  std::string name = "TARVEX_N" + std::to_string(design.network);
  if (design.sections > 1) name += "_S" + std::to_string(design.sections);
  return name;
}

std::string DesignSummary(const Design& design) {
  std::string text = "RS " + NumberText(design.rs) + " ohm, RL " + NumberText(design.rl) +
                     " ohm, F0 " + NumberText(design.f0) + " Hz, Q " + Printable(design.q);
  if (!design.totalQ.empty()) text += ", total corrected Q " + Printable(design.totalQ);
  return text;
}

std::string SpiceNetlist(const Design& design, std::string_view valuesComment,
                         std::span<const double> lossOhms) {
  std::string text = "* Tarvex Design network " + LadderDescription(design) + "\n";
  if (!valuesComment.empty()) text += "* " + Printable(valuesComment) + "\n";
  text += "* " + DesignSummary(design) + "\n";
  text += "* Nodes: in on the source side, out on the load side, 0 ground\n";
  text += ".subckt " + SubcircuitName(design) + " in out\n";

  // Series elements chain from "in" to "out" through internal nodes; shunt elements go from
  // the node reached so far to ground.
  int seriesLeft = 0;
  for (const DesignedElement& e : design.elements) {
    seriesLeft += e.element.place == Placement::Series ? 1 : 0;
  }
  const int digits = NetlistDigits(design);
  std::string node = "in";
  int internal = 0;
  for (std::size_t k = 0; k < design.elements.size(); ++k) {
    const DesignedElement& e = design.elements[k];
    std::string to = "0";
    if (e.element.place == Placement::Series) {
      to = "out";
      if (--seriesLeft > 0) to = "n" + std::to_string(++internal);
    }
    const std::string name(e.element.name);
    const double loss = k < lossOhms.size() ? lossOhms[k] : 0;
    const std::string end = std::isfinite(loss) && loss > 0 ? "n_" + name : to;
    text += name + " " + node + " " + end + " " + Digits(e.held, digits) + "\n";
    if (end != to) text += "R_" + name + " " + end + " " + to + " " + Digits(loss, digits) + "\n";
    if (e.element.place == Placement::Series) node = to;
  }
  return text + ".ends\n";
}

}  // namespace tarvex
