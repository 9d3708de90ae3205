#pragma once

#include <string_view>

#include "calc/network_formulas.h"

namespace tarvex {

// Whether the values a calculation would show are right in the display's digits, found by
// working the same formulas from the same entries again in double-double arithmetic. A bound on
// the roundings says where a double may have lost digits; this says whether it did.
enum class ShownDigits {
  Right,      // every value shows what the double-double one shows
  Wrong,      // `element` shows other digits than the double-double one
  Unchecked,  // the cancellation is so deep that double-double cannot be trusted either
};

struct DigitsCheck {
  ShownDigits verdict = ShownDigits::Right;
  std::string_view element;  // Wrong: the first value, source side first, that is wrong
};

DigitsCheck CheckShownDigits(int network, const Entries& e, const Result& r);

}  // namespace tarvex
