#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "analysis/design.h"
#include "calc/no_values.h"

namespace tarvex {

// The most sections a design is split into, and so the most parts a ladder of them holds.
inline constexpr int kMostSections = 3;
inline constexpr int kMostParts = 3 * kMostSections;

// Appends a section's parts to the parts of the sections before it, source side first. Where
// the last part so far and the section's first are of one kind in one place they become one
// part: shunt capacitors and series coils add, shunt coils combine in parallel and series
// capacitors in series (its shown value then that of the held one).
void AppendSection(std::vector<DesignedElement>& parts,
                   const std::vector<DesignedElement>& section);

// Names the parts from the source, letter by kind: "C1", "L2", "C3", "L4".
void NameParts(std::vector<DesignedElement>& parts);

// The resistances between n sections of equal ratio from RS to RL: R(k) = RS·(RL/RS)^(k/n) for
// k = 1 … n−1, source side first. None for one section.
std::vector<double> SectionResistances(double rs, double rl, int sections);

// "C4", "L7": a part's name by its kind and its place from the source, 1 to kMostParts.
std::string_view PartName(ElementKind kind, int place);

// A design split into `sections` sections of its network, each designed between neighbouring
// resistances of SectionResistances as "Get LC" would design it alone, at the Q the design used
// (networks 13 and 14 at the Q each section's resistances fix). Neighbouring parts of two
// sections of one kind in one place become one part: shunt capacitors and series coils add,
// shunt coils combine in parallel and series capacitors in series. The parts are then named
// from the source. One section returns the design itself.
struct Sectioned {
  std::optional<Design> design;
  std::optional<NoValues> why;  // the first section that "Get LC" would give no values for
};
Sectioned InSections(const Design& design, int sections);

}  // namespace tarvex
