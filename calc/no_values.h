#pragma once

#include <string_view>

namespace tarvex {

// Why the last calculation wrote no values, as plain data for the texts that tell the user.
// The calculation writes values only where every one of them is right in the four digits that
// the display shows; what it held back, and why, is kept here.
struct NoValues {
  enum class Cause {
    // A difference in the formulas cancels so far that a value built on it is wrong in the
    // digits the display shows (or so far that even the check in double-double cannot tell).
    LostDigits,
    // The third capacitor, held in single precision, would lie outside its normal range: below
    // it single precision keeps fewer digits, above it none.
    OutsideSingle,
    // An element would lie outside the range of a double.
    OutsideDouble,
    // The formulas have no real solution for these entries (a Q not above the minimum, which
    // the window never passes).
    NoSolution,
  };
  // The entries that the cause depends on, named with it.
  enum class Entries { Q, Resistances, All };

  int network = 0;
  Cause cause = Cause::LostDigits;
  double rs = 0;  // ohms
  double rl = 0;  // ohms
  double q = 0;   // the Q the formulas used
  Entries named = Entries::All;
  std::string_view difference;  // LostDigits: the difference as the formulas write it, "X1 + X2"
  // OutsideSingle, OutsideDouble: "C3"; LostDigits: the first value wrong in its shown digits
  // ("C3", "Total Corrected Q"), empty where the check could not tell.
  std::string_view element;
  double value = 0;  // OutsideSingle: what the element would be, farads

  bool operator==(const NoValues&) const = default;
};

// The significant digits that the rounding bound asks a value to keep before it is shown without
// a second look: as many as the single precision that holds the third capacitor. A value with
// fewer is checked in double-double arithmetic and shown where its displayed digits are right.
inline constexpr double kDigitsKept = 7;

}  // namespace tarvex
