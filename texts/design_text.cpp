#include "texts/design_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "calc/num_text.h"
#include "texts/eng_units.h"

namespace tarvex {
namespace {

constexpr std::string_view kOhm = "\u03A9";

// A value for the netlist: six significant digits in E-notation, whatever the locale.
std::string SixDigits(double value) {
  std::array<char, 32> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, 5);
  if (ec != std::errc()) return "0";
  return std::string(buffer.data(), end);
}

// The Q comes from a field the user types into: a comment line keeps to printable ASCII, so
// that no simulator meets a byte it may reject.
std::string Printable(std::string_view text) {
  std::string result;
  for (const char c : text) result += (c >= ' ' && c <= '~') ? c : '?';
  return result;
}

template <typename Part>
std::string Joined(const Design& design, std::string_view separator, Part part) {
  std::string text;
  for (const DesignedElement& e : design.elements) {
    if (!text.empty()) text += separator;
    text += part(e);
  }
  return text;
}

}  // namespace

std::string_view UnitOf(const DesignedElement& e) {
  return UnitSymbol(e.element.kind == ElementKind::Capacitor);
}

std::string ShownText(const DesignedElement& e) { return EngineeringText(e.shown, UnitOf(e)); }

std::string ElementsDescription(const Design& design) {
  return "Network " + std::to_string(design.network) + ": " +
         Joined(design, ", ", [](const DesignedElement& e) {
           return std::string(PlacementName(e.element.place)) + " " + std::string(e.element.name) +
                  " " + ShownText(e);
         });
}

std::vector<std::string> DesignFacts(const Design& design) {
  std::vector<std::string> facts{
      "RS " + NumberText(design.rs) + " " + std::string(kOhm),
      "RL " + NumberText(design.rl) + " " + std::string(kOhm),
      "F0 " + EngineeringText(design.f0, "Hz"),
      "Q " + design.q,
  };
  if (!design.totalQ.empty()) facts.push_back(TotalQFact(design));
  return facts;
}

std::string TotalQFact(const Design& design) { return "Total corrected Q " + design.totalQ; }

std::string ValuesWithUnits(const Design& design) {
  return Joined(design, "", [](const DesignedElement& e) {
    return std::string(e.element.name) + " " + ShownText(e) + "\n";
  });
}

std::string SpiceNetlist(const Design& design) {
  std::string text = "* Tarvex Design network " + DescribeArrangement(design.network) + "\n";
  text += "* RS " + NumberText(design.rs) + " ohm, RL " + NumberText(design.rl) + " ohm, F0 " +
          NumberText(design.f0) + " Hz, Q " + Printable(design.q);
  if (!design.totalQ.empty()) text += ", total corrected Q " + Printable(design.totalQ);
  text += "\n* Nodes: in on the source side, out on the load side, 0 ground\n";
  text += ".subckt TARVEX_N" + std::to_string(design.network) + " in out\n";

  // Series elements chain from "in" to "out" through internal nodes; shunt elements go from
  // the node reached so far to ground.
  int seriesLeft = 0;
  for (const DesignedElement& e : design.elements) {
    seriesLeft += e.element.place == Placement::Series ? 1 : 0;
  }
  std::string node = "in";
  int internal = 0;
  for (const DesignedElement& e : design.elements) {
    std::string to = "0";
    if (e.element.place == Placement::Series) {
      to = "out";
      if (--seriesLeft > 0) to = "n" + std::to_string(++internal);
    }
    text += std::string(e.element.name) + " " + node + " " + to + " " + SixDigits(e.held) + "\n";
    if (e.element.place == Placement::Series) node = to;
  }
  return text + ".ends\n";
}

}  // namespace tarvex
