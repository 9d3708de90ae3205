#pragma once

namespace tarvex {

// A positive number rounded to three significant digits, up or down: the double nearest the
// decimal number that results, which is the double a user typing that number gets. So a range
// end rounded towards the inside of its range stays inside it, and a width rounded down never
// claims more than there is. Zero, a negative number or one that is not finite comes back
// unchanged.
double ThreeDigitsUp(double x);
double ThreeDigitsDown(double x);

// A number rounded to `significant` digits (1 to 17) as a text in E-notation rounds it, read
// back: the number that such a text stands for. A rounding up past the largest double keeps
// the number itself; one that is not finite comes back unchanged.
double RoundedToDigits(double value, int significant);

// The power of ten of a number's first digit: 0 for 7.41, 1 for 13.2, -1 for 0.677.
int LeadingPower(double x);

}  // namespace tarvex
