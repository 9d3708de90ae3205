#pragma once

#include <string>

namespace tarvex {

// The RS field as a check leaves it: RS to two decimals without trailing zeros ("99.95", and
// "100" for an RS of 99.9999999). The check keeps RS itself at full precision; anything that
// names the RS beside the window names it as this text does.
std::string RsFieldText(double rs);

// What a check makes of the RS it read from its field: kept, or corrected where the network
// cannot take it (to RL where RS may equal RL, otherwise to just below RL), which the check
// then says in its message box.
struct CheckedRs {
  double rs = 0;
  bool corrected = false;
};
CheckedRs CheckRs(double typedNumber, double rsReading, double rl);

}  // namespace tarvex
