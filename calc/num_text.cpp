#include "calc/num_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace tarvex {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Length of the number that starts at the beginning of `text`: an optional sign, digits with
// at most one point, and an exponent only when digits follow its letter. 0 when there is none.
std::size_t ScanNumber(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) {
    ++i;
    ++digits;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) {
      ++i;
      ++digits;
    }
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  return i;
}

// Converts a text that ScanNumber accepted whole. Nothing when the value lies beyond the range
// of a double (from_chars reports overflow and underflow alike; both are far outside any
// entry that this program can use).
std::optional<double> ConvertScanned(std::string_view number) {
  bool negative = false;
  if (number.front() == '+' || number.front() == '-') {
    negative = number.front() == '-';
    number.remove_prefix(1);
  }
  double value = 0.0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                         std::chars_format::general);
  if (ec != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return negative ? -value : value;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The decimal digits of |value| (no leading or trailing zeros) and the place value of the
// first digit: |value| = d1.d2d3... x 10^place. `significant` digits are produced, correctly
// rounded; callers ask for enough of them that the digit deciding their own rounding is exact
// unless the value lies within a few units in its 30th digit of a half, where the last bits of
// the double decide anyway.
struct Digits {
  std::string digits;  // empty for zero
  int place = 0;       // power of ten of digits[0]
};

// Splits what std::to_chars writes in scientific form ("3.8985e-09") into its digits, without
// trailing zeros, and the place value of the first one.
Digits SplitScientific(std::string_view text) {
  Digits result;
  const std::size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (IsDigit(c)) result.digits.push_back(c);
  }
  int exponent = 0;
  std::string_view exp = text.substr(e + 1);
  const bool negative = exp.front() == '-';
  exp.remove_prefix(1);
  std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
  result.place = negative ? -exponent : exponent;
  while (!result.digits.empty() && result.digits.back() == '0') result.digits.pop_back();
  return result;
}

Digits DecimalDigits(double value, int significant) {
  value = std::fabs(value);
  if (value == 0.0) return {};
  std::array<char, 800> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, significant - 1);
  if (ec != std::errc()) return {};
  return SplitScientific({buffer.data(), static_cast<std::size_t>(end - buffer.data())});
}

// The fewest digits of |value| that read back as the same double.
Digits RoundTripDigits(double value) {
  value = std::fabs(value);
  if (value == 0.0) return {};
  std::array<char, 64> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific);
  if (ec != std::errc()) return {};
  return SplitScientific({buffer.data(), static_cast<std::size_t>(end - buffer.data())});
}

// Plain decimal form, or the exponent form for numbers of 1E+15 and above or below 1E-05.
std::string PlainOrExponentText(const Digits& d, bool negative) {
  if (d.digits.empty()) return "0";
  const std::string& digits = d.digits;
  const int exponent = d.place;
  std::string result = negative ? "-" : "";
  if (exponent >= 15 || exponent < -5) {
    result += digits.substr(0, 1);
    if (digits.size() > 1) result += '.' + digits.substr(1);
    result += exponent < 0 ? "E-" : "E+";
    std::string expDigits = std::to_string(std::abs(exponent));
    if (expDigits.size() < 2) expDigits = "0" + expDigits;
    return result + expDigits;
  }
  if (exponent < 0) {
    return result + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= integerDigits) {
    return result + digits + std::string(integerDigits - digits.size(), '0');
  }
  return result + digits.substr(0, integerDigits) + '.' + digits.substr(integerDigits);
}

// Enough digits to decide a rounding after `kept` of them; a double needs at most 767 for its
// exact value.
Digits DigitsFor(double value, long long kept) {
  constexpr long long kMargin = 30;
  return DecimalDigits(value, static_cast<int>(std::clamp(kept + kMargin, kMargin, 767LL)));
}

// Keeps the first `keep` digits, rounding the rest half away from zero: a 5 in the first
// dropped place means "half or more".
Digits RoundDigits(Digits d, long long keep) {
  if (keep >= static_cast<long long>(d.digits.size())) return d;
  if (keep < 0) return Digits{};
  const bool roundUp = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (roundUp) {
    long long i = keep - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
      d.digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.digits[static_cast<std::size_t>(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.place;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Digit of the given power of ten, '0' where the digits do not reach.
char DigitAt(const Digits& d, long long power) {
  const long long index = d.place - power;
  if (index < 0 || index >= static_cast<long long>(d.digits.size())) return '0';
  return d.digits[static_cast<std::size_t>(index)];
}

struct Pattern {
  int intPlaces = 0;     // '#' and '0' before the point
  int intMinDigits = 0;  // '0' before the point
  bool hasPoint = false;
  int fracMin = 0;  // '0' after the point
  int fracMax = 0;  // '0' and '#' after the point
  bool scientific = false;
  bool alwaysSignExponent = false;
  int expMinDigits = 0;
};

Pattern ParsePattern(std::string_view text) {
  Pattern p;
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '#' || c == '0') {
      if (p.hasPoint) {
        ++p.fracMax;
        if (c == '0') ++p.fracMin;
      } else {
        ++p.intPlaces;
        if (c == '0') ++p.intMinDigits;
      }
    } else if (c == '.') {
      p.hasPoint = true;
    } else if ((c == 'E' || c == 'e') && i + 1 < text.size() &&
               (text[i + 1] == '+' || text[i + 1] == '-')) {
      p.scientific = true;
      p.alwaysSignExponent = text[i + 1] == '+';
      for (std::size_t j = i + 2; j < text.size() && text[j] == '0'; ++j) ++p.expMinDigits;
      break;
    }
  }
  return p;
}

// Joins the fraction digits, dropping optional trailing zeros down to the pattern's minimum.
std::string FractionText(std::string fraction, int fracMin) {
  while (static_cast<int>(fraction.size()) > fracMin && fraction.back() == '0') {
    fraction.pop_back();
  }
  return fraction;
}

std::string FormatFixed(double value, const Pattern& p) {
  // The place of the first digit decides how many digits the pattern keeps; an estimate that
  // is one off changes nothing, as DigitsFor asks for 30 digits to spare.
  const int place = value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(value))));
  const long long kept = static_cast<long long>(place) + p.fracMax + 1;
  const Digits exact = DigitsFor(value, kept);
  const Digits d = RoundDigits(exact, static_cast<long long>(exact.place) + p.fracMax + 1);
  std::string integer;
  for (long long power = d.place; power >= 0; --power) integer.push_back(DigitAt(d, power));
  while (!integer.empty() && integer.front() == '0') integer.erase(integer.begin());
  if (static_cast<int>(integer.size()) < p.intMinDigits) {
    integer.insert(0, static_cast<std::size_t>(p.intMinDigits) - integer.size(), '0');
  }
  std::string fraction;
  for (int power = -1; power >= -p.fracMax; --power) fraction.push_back(DigitAt(d, power));
  std::string text = integer;
  if (p.hasPoint) text += '.' + FractionText(fraction, p.fracMin);
  return text;
}

std::string FormatScientific(double value, const Pattern& p) {
  const int intDigits = p.intPlaces > 0 ? p.intPlaces : 1;
  const Digits exact = DigitsFor(value, intDigits + p.fracMax);
  const Digits d = RoundDigits(exact, intDigits + p.fracMax);
  std::string mantissa = d.digits;
  mantissa.resize(static_cast<std::size_t>(intDigits + p.fracMax), '0');
  const int exponent = d.digits.empty() ? 0 : d.place - (intDigits - 1);
  std::string text = mantissa.substr(0, static_cast<std::size_t>(intDigits));
  if (p.hasPoint) {
    text += '.' + FractionText(mantissa.substr(static_cast<std::size_t>(intDigits)), p.fracMin);
  }
  text += 'E';
  if (exponent < 0) {
    text += '-';
  } else if (p.alwaysSignExponent) {
    text += '+';
  }
  std::string expDigits = std::to_string(std::abs(exponent));
  if (static_cast<int>(expDigits.size()) < p.expMinDigits) {
    expDigits.insert(0, static_cast<std::size_t>(p.expMinDigits) - expDigits.size(), '0');
  }
  return text + expDigits;
}

}  // namespace

double ReadNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  const std::size_t length = ScanNumber(text);
  if (length == 0) return 0.0;
  const double value = ConvertScanned(text.substr(0, length)).value_or(0.0);
  return value == 0.0 ? 0.0 : value;  // no negative zero reaches a caller
}

std::optional<double> ToNumber(std::string_view text) {
  text = TrimBlanks(text);
  if (text.empty() || ScanNumber(text) != text.size()) return std::nullopt;
  const auto value = ConvertScanned(text);
  if (value && *value == 0.0) return 0.0;
  return value;
}

std::string NumberText(double value) {
  if (!std::isfinite(value) || value == 0.0) return "0";
  Digits d = DecimalDigits(value, 15);
  // Near the largest double, rounding to 15 digits would give a text beyond the range that
  // no longer reads back; keep the largest 15-digit text that does.
  constexpr std::string_view kLargest = "179769313486231";
  if (d.place == 308 && d.digits.size() == kLargest.size() && d.digits > kLargest) {
    d.digits = kLargest;
  }
  return PlainOrExponentText(d, value < 0);
}

std::string RoundTripText(double value) {
  if (!std::isfinite(value) || value == 0.0) return "0";
  return PlainOrExponentText(RoundTripDigits(value), value < 0);
}

std::string FormatPattern(double value, std::string_view pattern) {
  if (!std::isfinite(value)) return "";
  const Pattern p = ParsePattern(pattern);
  std::string text = p.scientific ? FormatScientific(value, p) : FormatFixed(value, p);
  const bool anyShownDigit =
      text.find_first_of("123456789") < (p.scientific ? text.find('E') : std::string::npos);
  // A value that rounds to zero shows no minus sign: "-0.00" would read as a separate value.
  if (value < 0 && anyShownDigit) text = "-" + text;
  return text;
}

}  // namespace tarvex
