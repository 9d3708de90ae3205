/*
 * Tells whether "Get LC" raises a typed Q, and what text replaces it.
 */
#include "calc/q_raise.h"

#include "calc/calc_mod.h"
#include "calc/num_text.h"

namespace tarvex {

bool RaisesQ(double q, double minQ) { return q <= minQ || q > kLargestEntry; }

std::string RaisedQText(double minQ) { return FormatPattern(minQ * 1.01 + 0.01, kRaisedQPattern); }

}  // namespace tarvex
