#pragma once

#include <string>

namespace tarvex {

// The RS field as a check leaves it: RS to two decimals without trailing zeros ("99.95", and
// "100" for an RS of 99.9999999). The check keeps RS itself at full precision; anything that
// names the RS beside the window names it as this text does.
std::string RsFieldText(double rs);

}  // namespace tarvex
