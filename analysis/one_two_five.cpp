/*
 * Walks the 1, 2, 5 series. The value at or below x tries 5, 2, then 1 times its decade's power.
 * The next value comes from x's mantissa within its decade, and a range steps by one series value
 * or one decade.
 */
#include "analysis/one_two_five.h"

#include <cmath>

namespace tarvex {
namespace {

// m·10^k: a negative power divides, so that the value is the double nearest the decimal number.
double SeriesValue(int mantissa, int exponent) {
  return exponent >= 0 ? mantissa * std::pow(10.0, exponent) : mantissa / std::pow(10.0, -exponent);
}

}  // namespace

double OneTwoFiveAtOrBelow(double x) {
  const int exponent = static_cast<int>(std::floor(std::log10(x)));
  for (int m : {5, 2, 1}) {
    if (SeriesValue(m, exponent) <= x) return SeriesValue(m, exponent);
  }
  return SeriesValue(1, exponent);
}

double OneTwoFiveAbove(double x) {
  // The 1e-9 nudge keeps an exact power of ten in its own decade where log10 rounds just under it:
  // 100 gives m = 1, and the next value is 200.
  const int exponent = static_cast<int>(std::floor(std::log10(x) + 1e-9));
  const double m = x / SeriesValue(1, exponent);
  return m < 1.5   ? SeriesValue(2, exponent)
         : m < 3.5 ? SeriesValue(5, exponent)
                   : SeriesValue(1, exponent + 1);
}

std::vector<double> OneTwoFive(double low, double high, bool decadesOnly) {
  std::vector<double> values;
  if (!(low > 0) || !(high >= low) || !std::isfinite(high)) return values;
  for (double v = OneTwoFiveAtOrBelow(low);
       std::isfinite(v) && v <= high * (1 + 1e-9) && values.size() < 200;
       v = decadesOnly ? v * 10 : OneTwoFiveAbove(v)) {
    if (v >= low * (1 - 1e-9)) values.push_back(v);
  }
  return values;
}

}  // namespace tarvex
