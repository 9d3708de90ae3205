#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvex {

// Every conversion here uses the point as decimal separator, whatever the process locale.

// The number that the text begins with, after leading blanks; 0 when it begins with none.
// A number beyond the range of a double also reads as 0, so that callers treat it like a
// missing entry instead of carrying an infinity into their arithmetic.
double ReadNumber(std::string_view text);

// The whole text, apart from leading and trailing blanks, as one number; nothing when the
// text is anything else or the number lies beyond the range of a double.
std::optional<double> ToNumber(std::string_view text);

// Plain decimal form with at most 15 significant digits and no trailing zeros ("3", "2.5",
// "0.25"); numbers of 1E+15 and above or below 1E-05 take the exponent form ("1.5E+20").
std::string NumberText(double value);

// The same form with the fewest digits that read back as the same double, up to 17:
// "50.00000000000001" where NumberText gives "50".
std::string RoundTripText(double value);

// Formats with a display pattern: 0 is a digit always shown, # a digit shown only when
// significant, "." the decimal point, "E+00" an exponent with its sign and at least that many
// digits. Rounds halves away from zero, judged on the decimal value of the double.
// A value that is not finite gives an empty text: no field ever shows "inf" or "nan".
std::string FormatPattern(double value, std::string_view pattern);

}  // namespace tarvex
