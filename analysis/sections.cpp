#include "analysis/sections.h"

#include <array>
#include <cmath>

#include "calc/calc_mod.h"
#include "calc/num_text.h"
#include "calc/result_text.h"

namespace tarvex {

namespace {

// Names live as long as the program, as the fourteen arrangements' names do.
constexpr std::array<std::string_view, kMostParts> kCapacitors{"C1", "C2", "C3", "C4", "C5",
                                                               "C6", "C7", "C8", "C9"};
constexpr std::array<std::string_view, kMostParts> kInductors{"L1", "L2", "L3", "L4", "L5",
                                                              "L6", "L7", "L8", "L9"};

// Two parts of one kind in one place, side by side, are one part of this value.
double Combined(const NetworkElement& element, double a, double b) {
  const bool adds = (element.kind == ElementKind::Capacitor) == (element.place == Placement::Shunt);
  return adds ? a + b : a * b / (a + b);
}

// The value as the display's four digits would show it, read back from that very text.
double ShownValue(double held) { return ToNumber(ElementValueText(held)).value_or(held); }

}  // namespace

void AppendSection(std::vector<DesignedElement>& parts,
                   const std::vector<DesignedElement>& section) {
  for (std::size_t i = 0; i < section.size(); ++i) {
    const DesignedElement& next = section[i];
    if (i == 0 && !parts.empty()) {
      DesignedElement& last = parts.back();
      if (last.element.kind == next.element.kind && last.element.place == next.element.place) {
        last.held = last.shown = Combined(last.element, last.held, next.held);
        continue;
      }
    }
    parts.push_back(next);
  }
}

void NameParts(std::vector<DesignedElement>& parts) {
  int place = 0;
  for (DesignedElement& e : parts) e.element.name = PartName(e.element.kind, ++place);
}

std::vector<double> SectionResistances(double rs, double rl, int sections) {
  std::vector<double> through;
  // Worked in logarithms: the ratio of two resistances far apart stays a double where RL/RS
  // raised to a fraction would not need to.
  const double step = (std::log(rl) - std::log(rs)) / sections;
  for (int k = 1; k < sections; ++k) through.push_back(std::exp(std::log(rs) + step * k));
  return through;
}

std::string_view PartName(ElementKind kind, int place) {
  const auto index = static_cast<std::size_t>(place - 1);
  if (index >= kCapacitors.size()) return {};
  return kind == ElementKind::Capacitor ? kCapacitors[index] : kInductors[index];
}

Sectioned InSections(const Design& design, int sections) {
  if (sections <= 1) return {design, std::nullopt};
  Design whole = design;
  whole.sections = sections;
  whole.through = SectionResistances(design.rs, design.rl, sections);
  whole.elements.clear();
  double low = design.rs;
  for (int k = 1; k <= sections; ++k) {
    const double high = k < sections ? whole.through[static_cast<std::size_t>(k - 1)] : design.rl;
    const LcResult section =
        CalculateLC(design.network, low, high, design.f0, design.usedQ, design.q);
    if (section.why) return {std::nullopt, section.why};
    const std::optional<Design> part = DesignOf(section);
    if (!part) return {};
    AppendSection(whole.elements, part->elements);
    low = high;
  }
  NameParts(whole.elements);
  for (DesignedElement& e : whole.elements) e.shown = ShownValue(e.held);
  return {whole, std::nullopt};
}

}  // namespace tarvex
