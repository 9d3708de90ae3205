#pragma once

#include "calc/design.h"
#include "calc/response.h"

namespace tarvex {

// The nearest value of the E24 series (IEC 60063) on a logarithmic scale, across decade
// boundaries: 9.6E-09 gives 1E-08; of two equally near, the lower. Zero, negative or non-finite
// values give 0. At the ends of the range of a double the nearest series value that is a normal
// double is taken, and a value with none near it is returned as it is.
double NearestE24(double value);

// The network built from the nearest E24 part of every element.
Ladder E24Ladder(const Design& design);

}  // namespace tarvex
