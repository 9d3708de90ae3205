#pragma once

#include <string>
#include <string_view>

namespace tarvex {

// Every rule on the loaded Q in one place, for the checks, the "Get LC" click and anything that
// designs a network as "Get LC" would (the comparison of the fourteen, the Q trade-off).

// The least Q of a three-element network with these resistances, sqrt(RL/RS - 1); also the Q
// that RS and RL alone fix in networks 13 and 14.
double MinimumQ(double rs, double rl);

// What the checks write in the Q field for networks 13 and 14: "1.732".
std::string FixedQText(double minQ);

// The checks prompt for a Q after a typed number of at most 12, and "Get LC" raises a low Q for
// one below 13. On a whole network number both are the same as the network having a total Q; on
// a fractional one (12.5) they differ, and each follows the typed number.
bool PromptsForQ(double typedNumber);
bool RaisesLowQ(double typedNumber);

// Whether "Get LC" raises a Q read from the Q field: one not above the minimum, or one too large
// for the formulas, which is treated like a missing one.
bool RaisesQ(double q, double minQ);

// How "Get LC" writes a Q it raises into the Q field: "1.76", or "2." for a whole number.
inline constexpr std::string_view kRaisedQPattern = "#0.##";

// The text "Get LC" writes into the Q field in place of a low Q: the minimum raised by 1 % and by
// 0.01, so that the Q used lies just above it.
std::string RaisedQText(double minQ);

// What "Get LC" does with the Q field: keeps its text, or raises it and writes the raised text.
struct QForGetLc {
  bool raised = false;
  std::string raisedText;  // the text written into the Q field, where raised
};
QForGetLc ChooseQ(double typedNumber, double minQ, std::string_view qField);

// The Q a design reports (its card, its copies): the first Q "Get LC" designs with for this
// network and these resistances. For networks 1 to 12 the raised minimum, for 13 and 14 the Q the
// checks fix.
std::string FirstQText(int network, double minQ);

}  // namespace tarvex
