#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvex {

// The Q that the checks and "Get LC" put in the Q field, in one place for the window and for
// anything that designs a network as "Get LC" would.

// The least Q of a three-element network with these resistances, sqrt(RL/RS - 1); also the Q
// that RS and RL alone fix in networks 13 and 14.
double MinimumQ(double rs, double rl);

// What the checks write in the Q field for networks 13 and 14: "1.732".
std::string FixedQText(double minQ);

// "Get LC" raises a Q not above the minimum, or too large for the formulas, for a typed network
// number below 13; the text it then writes in the Q field ("1.76"), or nothing when the Q
// stands as the field holds it.
std::optional<std::string> RaisedQText(double typedNumber, std::string_view qText, double minQ);

}  // namespace tarvex
