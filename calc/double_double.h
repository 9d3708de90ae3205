#pragma once

#include <cmath>

namespace tarvex {

// A number held as the unevaluated sum of two doubles, about 106 bits: twice the digits of a
// double, from portable arithmetic (every step is a correctly rounded double operation or a fused
// multiply-add). It works the formulas a second time where a double may have lost digits, so
// that a value is refused only where it really is wrong.
struct DoubleDouble {
  double hi = 0;
  double lo = 0;

  DoubleDouble() = default;
  DoubleDouble(double value) : hi(value) {}  // NOLINT: a double is exactly a double-double
  DoubleDouble(double high, double low) : hi(high), lo(low) {}

  double Value() const { return hi + lo; }
};

namespace double_double {

// a + b exactly, as the rounded sum and its error.
inline DoubleDouble TwoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// The same where |a| >= |b|.
inline DoubleDouble QuickTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// a · b exactly, as the rounded product and its error.
inline DoubleDouble TwoProduct(double a, double b) {
  const double p = a * b;
  return {p, std::fma(a, b, -p)};
}

}  // namespace double_double

inline DoubleDouble operator+(DoubleDouble a, DoubleDouble b) {
  using namespace double_double;
  DoubleDouble s = TwoSum(a.hi, b.hi);
  const DoubleDouble t = TwoSum(a.lo, b.lo);
  s.lo += t.hi;
  s = QuickTwoSum(s.hi, s.lo);
  s.lo += t.lo;
  return QuickTwoSum(s.hi, s.lo);
}

inline DoubleDouble operator-(DoubleDouble a) { return {-a.hi, -a.lo}; }

inline DoubleDouble operator-(DoubleDouble a, DoubleDouble b) { return a + -b; }

inline DoubleDouble operator*(DoubleDouble a, DoubleDouble b) {
  using namespace double_double;
  DoubleDouble p = TwoProduct(a.hi, b.hi);
  p.lo += a.hi * b.lo + a.lo * b.hi;
  return QuickTwoSum(p.hi, p.lo);
}

inline DoubleDouble operator/(DoubleDouble a, DoubleDouble b) {
  using namespace double_double;
  // Long division: each quotient digit is a double, the remainder worked exactly enough.
  const double q1 = a.hi / b.hi;
  DoubleDouble r = a - b * q1;
  const double q2 = r.hi / b.hi;
  r = r - b * q2;
  const double q3 = r.hi / b.hi;
  return QuickTwoSum(q1, q2) + q3;
}

inline DoubleDouble Sqrt(DoubleDouble a) {
  using namespace double_double;
  if (!(a.hi > 0)) return {std::sqrt(a.hi), 0};
  // One Newton step from the double root doubles its digits.
  const double x = 1 / std::sqrt(a.hi);
  const double ax = a.hi * x;
  return TwoSum(ax, (a - TwoProduct(ax, ax)).hi * (x * 0.5));
}

inline DoubleDouble Abs(DoubleDouble a) { return a.hi < 0 ? -a : a; }

}  // namespace tarvex
