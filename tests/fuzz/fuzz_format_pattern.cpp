// FormatPattern with each pattern the program formats numbers with, those of the display and
// those of the take-away texts, on any double: the text reads back within half a unit of its
// last digit, and an exponent always has its sign and two digits.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calc/num_text.h"

namespace {

struct Display {
  const char* pattern;
  int decimals;  // digits after the point that the rounding keeps
  bool scientific;
};

// The display's patterns, then the texts': the return loss ("#0.0"), the fractions of F0 with
// three significant digits ("#0.000" above, as many decimals as they need to 1E-4, "0.00E+00"
// below).
constexpr Display kPatterns[] = {
    {"#####0.0#", 2, false}, {"##.00", 2, false},     {"#0.000", 3, false}, {"#0.##", 2, false},
    {"#0.00", 2, false},     {"0.000E+00", 3, true},  {"#0.0", 1, false},   {"#0.0000", 4, false},
    {"#0.00000", 5, false},  {"#0.000000", 6, false}, {"0.00E+00", 2, true}};
constexpr std::size_t kPatternCount = sizeof kPatterns / sizeof kPatterns[0];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(double) + 1) return 0;
  const Display& d = kPatterns[data[0] % kPatternCount];
  double value = 0;
  std::memcpy(&value, data + 1, sizeof value);
  const std::string text = tarvex::FormatPattern(value, d.pattern);
  if (!std::isfinite(value)) {
    if (!text.empty()) std::abort();
    return 0;
  }
  if (text.find_first_not_of("-0123456789.E+") != std::string::npos) std::abort();
  if (text.find('.') == std::string::npos) std::abort();  // every pattern shows its point

  int exponent = 0;
  if (d.scientific) {
    const std::size_t e = text.find('E');
    // "E", its sign, then at least two digits.
    if (e == std::string::npos || text.size() < e + 4) std::abort();
    if (text[e + 1] != '+' && text[e + 1] != '-') std::abort();
    exponent = std::atoi(text.c_str() + e + 1);
    if (value != 0 && (std::fabs(tarvex::ReadNumber(text.substr(0, e))) < 1 ||
                       std::fabs(tarvex::ReadNumber(text.substr(0, e))) >= 10))
      std::abort();
  }
  // Read back in long double: the text of a value near the largest double may lie beyond it.
  long double back = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), back).ec != std::errc()) {
    std::abort();
  }
  const long double error = std::fabs(back - static_cast<long double>(value));
  const long double half =
      0.5L * std::pow(10.0L, d.scientific ? exponent - d.decimals : -d.decimals);
  // Reading back rounds once more, by at most half a unit in the last place of long double.
  if (error > half * (1 + 1e-15L) + std::fabs(back) * 1e-18L) std::abort();
  return 0;
}
