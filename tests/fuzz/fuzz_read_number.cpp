// ReadNumber and ToNumber on any bytes: never a crash, never an infinity or NaN, and the two
// readings agree wherever the strict one has a number.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/num_or_text.h"
#include "calc/num_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const double read = tarvex::ReadNumber(text);
  if (!std::isfinite(read)) std::abort();
  // A character that cannot continue a number changes nothing.
  if (tarvex::ReadNumber(text + "x") != read) std::abort();
  if (const auto whole = tarvex::ToNumber(text)) {
    if (!std::isfinite(*whole) || *whole != read) std::abort();
  }
  if (!std::isfinite(tarvex::NumOrText(text).Number())) std::abort();
  return 0;
}
