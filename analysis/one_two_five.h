#pragma once

#include <vector>

namespace tarvex {

// The 1, 2, 5 series: m·10^k for m of 1, 2 and 5, each value the double nearest its decimal
// number (0.02 is the double nearest 0.02). The Qs of the trade-off are its values, and so are
// the round values along the Q field's card's axes.

// The value at or below x, and the next value above x; x positive and finite.
double OneTwoFiveAtOrBelow(double x);
double OneTwoFiveAbove(double x);

// Every value from low to high, both ends included within a part in 10^9 (with `decadesOnly`,
// the value at or below low and each tenfold of it); at most 200, and none unless low and high
// are positive and finite with low ≤ high.
std::vector<double> OneTwoFive(double low, double high, bool decadesOnly);

}  // namespace tarvex
