#pragma once

#include <optional>

#include "analysis/design.h"
#include "analysis/sections.h"
#include "calc/lc_result.h"
#include "calc/num_text.h"

// The design "Get LC" makes of these entries at Q `q`, F0 in kHz as the field takes it: the
// module's own calculation, named for the tests that start from a design.
inline std::optional<tarvex::Design> Designed(int network, double rs, double rl, double f0kHz,
                                              double q) {
  using namespace tarvex;
  return DesignOf(CalculateLC(network, rs, rl, f0kHz * 1000, q, NumberText(q)));
}

// The same design in that many sections; nothing where a section gets no values.
inline std::optional<tarvex::Design> Designed(int network, double rs, double rl, double f0kHz,
                                              double q, int sections) {
  const std::optional<tarvex::Design> one = Designed(network, rs, rl, f0kHz, q);
  if (!one) return std::nullopt;
  return tarvex::InSections(*one, sections).design;
}

// Whether two designs are one: the same network, RS, RL, F0 and Q, and the same held values.
inline bool SameDesign(const tarvex::Design& a, const tarvex::Design& b) {
  if (a.network != b.network || a.rs != b.rs || a.rl != b.rl || a.f0 != b.f0 || a.q != b.q ||
      a.usedQ != b.usedQ || a.elements.size() != b.elements.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.elements.size(); ++i) {
    if (a.elements[i].held != b.elements[i].held) return false;
  }
  return true;
}
