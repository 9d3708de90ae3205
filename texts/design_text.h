#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/design.h"

namespace tarvex {

// Texts made from a design, shared by the card, the screen-reader descriptions and the
// clipboard. Element values use the display's four digits in engineering units.

// "H" for an inductor, "F" for a capacitor.
std::string_view UnitOf(const DesignedElement& e);

// An element's value as the display shows it, in engineering units: "3.898 nF".
std::string ShownText(const DesignedElement& e);

// "Network 1: shunt C1 3.898 nF, series L2 13.45 µH, shunt C3 2.387 nF"; of several sections
// "Network 1 in two sections through 100 Ω, each at Q 3: shunt C1 6.366 nF, …".
std::string ElementsDescription(const Design& design);

// The facts beside the drawing: "RS 50 Ω", "RL 200 Ω", "F0 1.000 MHz", "Q 3",
// "Total corrected Q 4.22" (the last only for networks 1 to 12); of several sections, "Two
// sections through 100 Ω" in place of the total Q. RS and RL are the values the
// module computed with, in plain decimal form.
std::vector<std::string> DesignFacts(const Design& design);

// "Total corrected Q 4.22", as the facts and the spoken result say it.
std::string TotalQFact(const Design& design);

// Clipboard texts, lines ending in "\n".
std::string ValuesWithUnits(const Design& design);  // "C1 3.898 nF" per element
}  // namespace tarvex
