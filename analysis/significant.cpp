#include "analysis/significant.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "calc/num_text.h"

namespace tarvex {
namespace {

// The double nearest `digits` times ten to the `power`: read from its decimal text, as a typed
// number is, instead of multiplied out with a rounding of its own.
double Decimal(long long digits, int power) {
  const std::string text = std::to_string(digits) + "e" + std::to_string(power);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

bool Roundable(double x) { return x > 0 && std::isfinite(x); }

}  // namespace

int LeadingPower(double x) {
  int power = static_cast<int>(std::floor(std::log10(x)));
  // log10 may land a hair off a power of ten: the decimal itself decides.
  if (Decimal(1, power + 1) <= x) ++power;
  if (Decimal(1, power) > x) --power;
  return power;
}

double ThreeDigitsUp(double x) {
  if (!Roundable(x)) return x;
  const int power = LeadingPower(x) - 2;
  auto k = static_cast<long long>(std::floor(x / std::pow(10.0, power)));
  while (Decimal(k, power) < x) ++k;
  while (k > 0 && Decimal(k - 1, power) >= x) --k;
  return Decimal(k, power);
}

double ThreeDigitsDown(double x) {
  if (!Roundable(x)) return x;
  const int power = LeadingPower(x) - 2;
  auto k = static_cast<long long>(std::ceil(x / std::pow(10.0, power)));
  while (k > 0 && Decimal(k, power) > x) --k;
  while (Decimal(k + 1, power) <= x) ++k;
  return Decimal(k, power);
}

double RoundedToDigits(double value, int significant) {
  if (!std::isfinite(value)) return value;
  const auto decimals = static_cast<std::size_t>(std::clamp(significant, 1, 17) - 1);
  const double magnitude = std::fabs(value);
  const std::string text =
      FormatPattern(magnitude, (decimals > 0 ? "0." : "0") + std::string(decimals, '0') + "E+00");
  const double rounded = ToNumber(text).value_or(magnitude);
  return value < 0 ? -rounded : rounded;
}

}  // namespace tarvex
