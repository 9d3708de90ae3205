// NumberText of any double: a plain number that reads back as the double rounded to 15
// significant digits, and that NumberText then reproduces unchanged.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calc/num_text.h"

namespace {

double RoundedTo15Digits(double value) {
  std::array<char, 64> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                 std::chars_format::scientific, 14)
                       .ptr;
  double rounded = 0;
  if (std::from_chars(buffer.data(), end, rounded).ec != std::errc()) {
    // Rounded up beyond the largest double: the text keeps the largest 15-digit value.
    return std::copysign(1.79769313486231e308, value);
  }
  return rounded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(double)) return 0;
  double value = 0;
  std::memcpy(&value, data, sizeof value);
  const std::string text = tarvex::NumberText(value);
  if (text.find_first_not_of("-0123456789.E+") != std::string::npos) std::abort();
  if (!std::isfinite(value)) {
    if (text != "0") std::abort();
    return 0;
  }
  const double back = tarvex::ReadNumber(text);
  if (back != RoundedTo15Digits(value) && !(back == 0 && value == 0)) std::abort();
  if (tarvex::ToNumber(text) != back) std::abort();
  if (tarvex::NumberText(back) != text) std::abort();
  return 0;
}
