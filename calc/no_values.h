#pragma once

#include <string_view>

namespace tarvex {

// Why the last calculation wrote no values, as plain data for the texts that tell the user.
// The calculation writes values only where every one of them is right in the four digits that
// the display shows; what it held back, and why, is kept here.
struct NoValues {
  enum class Cause {
    // A difference in the formulas cancels so far that the values built on it keep fewer
    // digits than the display needs.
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
  double digits = 0;            // LostDigits: the significant digits that it keeps
  std::string_view element;     // OutsideSingle, OutsideDouble: "C3"
  double value = 0;             // OutsideSingle: what the element would be, farads

  bool operator==(const NoValues&) const = default;
};

// The significant digits that a shown value must keep: as many as the single precision that
// holds the third capacitor, so that the display's four are right but where the exact value
// lies within a hair of a rounding boundary, as the described calculation allows for C3.
inline constexpr double kDigitsKept = 7;

}  // namespace tarvex
