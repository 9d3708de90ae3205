#pragma once

#include <string>

#include "calc/no_values.h"

namespace tarvex {

// The one line that says why a design has no values, for the display's card and its
// description: "No values: C3 would be 2.4E-45 F, below the 1.2E-38 F that the calculation
// holds", "No values: at Q 1E+17, X1 + X2 cancels: C3 would be wrong in its four digits".
std::string NoValuesText(const NoValues& why);

}  // namespace tarvex
