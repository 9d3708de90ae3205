#pragma once

#include <string>
#include <vector>

#include "calc/design.h"

namespace tarvex {

// Texts made from a design, shared by the card, the screen-reader descriptions and the
// clipboard. Element values use the display's four digits in engineering units.

// "Network 1: shunt C1 3.898 nF, series L2 13.45 µH, shunt C3 2.387 nF".
std::string ElementsDescription(const Design& design);

// The facts beside the drawing: "RS 50 Ω", "RL 200 Ω", "F0 1.000 MHz", "Q 3",
// "Total corrected Q 4.22" (the last only for networks 1 to 12).
std::vector<std::string> DesignFacts(const Design& design);

// "-3 dB band 712.4 kHz to 1.404 MHz, width 0.692 of F0 (F0/Q 0.333)", or with
// "below 100.0 kHz" / "above 10.00 MHz" for an edge outside the plotted range.
std::string BandText(const Design& design);

// "E24: C1 3.9 nF, L2 13 µH, C3 2.4 nF: return loss 27.3 dB at F0".
std::string E24Text(const Design& design);

// Clipboard texts, lines ending in "\n".
std::string ValuesWithUnits(const Design& design);  // "C1 3.898 nF" per element
std::string E24Values(const Design& design);        // "C1 3.9 nF" per element
std::string SpiceNetlist(const Design& design);     // a plain SPICE3 subcircuit

}  // namespace tarvex
