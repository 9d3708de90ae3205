#pragma once

#include <string>
#include <string_view>

namespace tarvex {

// How "Get LC" writes a Q it raises into the Q field: "1.76", or "2." for a whole number.
inline constexpr std::string_view kRaisedQPattern = "#0.##";

// Whether "Get LC" raises a Q read from the Q field: one not above the minimum, or one too large
// for the formulas, which is treated like a missing one.
bool RaisesQ(double q, double minQ);

// The text "Get LC" writes into the Q field in its place: the minimum raised by 1 % and by 0.01,
// so that the Q used lies just above it.
std::string RaisedQText(double minQ);

}  // namespace tarvex
