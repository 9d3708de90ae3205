#include "texts/design_text.h"

#include <cmath>

#include "calc/num_text.h"
#include "texts/eng_units.h"
#include "texts/section_text.h"

namespace tarvex {
namespace {

constexpr std::string_view kOhm = "\u03A9";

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
  // Sections of networks 13 and 14 each sit at the Q their own resistances fix: there is no
  // one Q to name.
  std::string heading = "Network " + std::to_string(design.network) + SectionsPhrase(design);
  if (design.sections > 1 && NetworkArrangement(design.network).hasTotalQ()) {
    heading += ", each at Q " + design.q;
  }
  return heading + ": " + Joined(design, ", ", [](const DesignedElement& e) {
           return std::string(PlacementName(e.element.place)) + " " + std::string(e.element.name) +
                  " " + ShownText(e);
         });
}

std::vector<std::string> DesignFacts(const Design& design) {
  std::vector<std::string> facts{
      "RS " + NumberText(design.rs) + " " + std::string(kOhm),
      "RL " + NumberText(design.rl) + " " + std::string(kOhm),
      "F0 " + EngineeringText(design.f0, "Hz"),
  };
  // Sections of networks 13 and 14 each sit at the Q their own resistances fix, and the whole
  // ladder has no one total corrected Q.
  if (design.sections <= 1 || NetworkArrangement(design.network).hasTotalQ()) {
    facts.push_back("Q " + design.q);
  }
  if (design.sections > 1) {
    std::string phrase = SectionsPhrase(design).substr(4);  // past " in "
    phrase[0] = static_cast<char>(phrase[0] - 'a' + 'A');
    facts.push_back(phrase);
  } else if (!design.totalQ.empty()) {
    facts.push_back(TotalQFact(design));
  }
  return facts;
}

std::string TotalQFact(const Design& design) { return "Total corrected Q " + design.totalQ; }

std::string ValuesWithUnits(const Design& design) {
  return Joined(design, "", [](const DesignedElement& e) {
    return std::string(e.element.name) + " " + ShownText(e) + "\n";
  });
}

}  // namespace tarvex
