#pragma once

#include <string>

namespace tarvex {

// The minimum Q that the checks work out, and the Q they put in the Q field for networks 13 and
// 14, in one place for the checks and for anything that designs a network as "Get LC" would
// (calc/q_raise.h has the raise).

// The least Q of a three-element network with these resistances, sqrt(RL/RS - 1); also the Q
// that RS and RL alone fix in networks 13 and 14.
double MinimumQ(double rs, double rl);

// What the checks write in the Q field for networks 13 and 14: "1.732".
std::string FixedQText(double minQ);

}  // namespace tarvex
