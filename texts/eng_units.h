#pragma once

#include <string>
#include <string_view>

namespace tarvex {

// A value in engineering units with an SI prefix and four significant digits:
// 3.898E-09 F gives "3.898 nF", 1.345E-05 H "13.45 µH", 9.999E-10 F "999.9 pF", 1E+06 Hz
// "1.000 MHz". Rounding to four digits happens before the prefix is chosen, so 999.96 kHz
// gives "1.000 MHz". Prefixes run from atto (1E-18) to tera; outside them the value is shown
// in E-notation with the unit ("1.000E-21 F"). Zero gives "0.000" and the unit; a negative
// value the text of its magnitude after a minus sign ("-3.898 nF"; no design value is negative,
// but a text never hides a sign); a value that is not finite gives an empty text.
// With another number of significant digits (1 to 17): three give "7.07 V", "173 mA",
// "18.9 V"; more than four read a band edge to the digits it needs, "1.00133 MHz".
std::string EngineeringText(double value, std::string_view unit, int significant = 4);

// The number that EngineeringText's text of the value stands for: the value rounded to that
// many significant digits (the value itself where that rounding passes the largest double).
double EngineeringValue(double value, int significant = 4);

// A standard part's value, as short as it is exact: 3.9E-09 F gives "3.9 nF", 1.3E-05 H
// "13 µH", 1E-10 F "100 pF", 1E-09 F "1 nF".
std::string StandardValueText(double value, std::string_view unit);

// "F" for capacitors, "H" for inductors.
std::string_view UnitSymbol(bool capacitor);

}  // namespace tarvex
