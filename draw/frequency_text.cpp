/*
 * Turns a frequency into an axis label: it prints the value in scientific notation with four
 * significant digits and reads the exponent back. The exponent, rounded down to a multiple of
 * three, picks the SI prefix, and the four digits are regrouped around the point with trailing
 * zeros dropped.
 */
#include "draw/frequency_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace tarvex::draw {
namespace {

constexpr std::array<const char*, 7> kPrefixes{"µ", "m", "", "k", "M", "G", "T"};
constexpr int kFirstPrefixPower = -6;

std::string TrimZeros(std::string digits) {
  if (digits.find('.') == std::string::npos) return digits;
  while (digits.back() == '0') digits.pop_back();
  if (digits.back() == '.') digits.pop_back();
  return digits;
}

}  // namespace

QString FrequencyText(double hz) {
  if (!std::isfinite(hz) || hz <= 0) return {};
  // Rounding to four digits first decides the prefix: 999.96 kHz is "1 MHz".
  std::array<char, 32> buffer{};
  const auto done = std::to_chars(buffer.data(), buffer.data() + buffer.size(), hz,
                                  std::chars_format::scientific, 3);
  const std::string text(buffer.data(), done.ptr);  // "d.ddde+XX"
  const std::size_t e = text.find('e');
  int power = 0;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), power);
  // Floor, not truncation, so that power -1 gives group -3 (milli) rather than 0.
  const int group = static_cast<int>(std::floor(power / 3.0)) * 3;
  const int slot = (group - kFirstPrefixPower) / 3;
  // Past micro or tera the trimmed mantissa keeps its exponent: 1e15 gives "1E+15 Hz".
  if (slot < 0 || slot >= static_cast<int>(kPrefixes.size())) {
    std::string mantissa = TrimZeros(text.substr(0, e));
    return QString::fromStdString(mantissa + "E" + (power < 0 ? "-" : "+") +
                                  std::to_string(std::abs(power)) + " Hz");
  }
  const std::string digits = text.substr(0, 1) + text.substr(2, 3);
  // 159200 prints as "1.592e+05": group 3, slot 3 ("k"), whole 3, so "159" + "." + "2" gives
  // "159.2 kHz".
  const int whole = power - group + 1;  // 1 to 3 digits before the point
  const std::string value = TrimZeros(digits.substr(0, whole) + "." + digits.substr(whole));
  return QString::fromUtf8(value + " " + kPrefixes[slot] + "Hz");
}

}  // namespace tarvex::draw
