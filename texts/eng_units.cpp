#include "texts/eng_units.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/significant.h"
#include "calc/num_text.h"

namespace tarvex {
namespace {

constexpr int kLowestGroup = -6;  // atto, 1E-18
constexpr std::array<std::string_view, 11> kPrefixes{"a", "f", "p", "n", "\u00B5", "m",
                                                     "",  "k", "M", "G", "T"};

std::string Joined(std::string number, std::string_view prefix, std::string_view unit) {
  if (prefix.empty() && unit.empty()) return number;
  return number + " " + std::string(prefix) + std::string(unit);
}

// Removes trailing zeros after the point, and the point when nothing follows it.
std::string Shortened(std::string number) {
  if (number.find('.') == std::string::npos) return number;
  while (number.back() == '0') number.pop_back();
  if (number.back() == '.') number.pop_back();
  return number;
}

// The magnitude rounded to `significant` digits in E-notation, "3.898E-09" for four.
std::string Scientific(double magnitude, int significant) {
  const auto decimals = static_cast<std::size_t>(std::clamp(significant, 1, 17) - 1);
  return FormatPattern(magnitude,
                       (decimals > 0 ? "0." : "0") + std::string(decimals, '0') + "E+00");
}

}  // namespace

std::string EngineeringText(double value, std::string_view unit, int significant) {
  if (!std::isfinite(value)) return "";
  const std::string sign = value < 0 ? "-" : "";
  // The display's own rounding gives the four digits, so a value the display shows as
  // 9.999E-10 is 999.9 pF here and never 1.000 nF.
  const std::string scientific = Scientific(std::fabs(value), significant);
  const std::size_t e = scientific.find('E');
  const int exponent = static_cast<int>(ReadNumber(scientific.substr(e + 1)));
  const int group = exponent >= 0 ? exponent / 3 : -((2 - exponent) / 3);
  const int index = group - kLowestGroup;
  if (index < 0 || index >= static_cast<int>(kPrefixes.size())) {
    return Joined(sign + scientific, "", unit);
  }
  std::string digits = scientific.substr(0, 1);  // "3898" from "3.898E-09"
  if (e > 1) digits += scientific.substr(2, e - 2);
  const auto integerDigits = static_cast<std::size_t>(exponent - 3 * group + 1);
  // Fewer digits than the prefix's whole part needs: 1.5E+02 with two digits is 150.
  if (digits.size() < integerDigits) digits.resize(integerDigits, '0');
  std::string number = sign + digits.substr(0, integerDigits);
  if (digits.size() > integerDigits) number += '.' + digits.substr(integerDigits);
  return Joined(number, kPrefixes[static_cast<std::size_t>(index)], unit);
}

double EngineeringValue(double value, int significant) {
  // The very rounding that analysis states its frequencies' digits with.
  return RoundedToDigits(value, significant);
}

std::string StandardValueText(double value, std::string_view unit) {
  const std::string text = EngineeringText(value, unit);
  const std::size_t end = text.find_first_of(" E");
  if (end == std::string::npos) return Shortened(text);
  return Shortened(text.substr(0, end)) + text.substr(end);
}

std::string_view UnitSymbol(bool capacitor) { return capacitor ? "F" : "H"; }

}  // namespace tarvex
