#include "texts/no_values_text.h"

#include <limits>

#include "calc/num_text.h"

namespace tarvex {
namespace {

// Two digits say how far out of range a value lies; the entries keep every digit they hold, so
// that RS and RL a few roundings apart still read as two numbers.
std::string Rough(double value) { return FormatPattern(value, "0.0E+00"); }

std::string EntriesText(const NoValues& why) {
  const std::string q = "Q " + RoundTripText(why.q);
  const std::string resistances =
      "RS " + RoundTripText(why.rs) + " and RL " + RoundTripText(why.rl);
  switch (why.named) {
    case NoValues::Entries::Q:
      return "at " + q;
    case NoValues::Entries::Resistances:
      return "with " + resistances;
    case NoValues::Entries::All:
      break;
  }
  return "at " + q + " with " + resistances;
}

// What the cancelling lost: the first value that would show wrong digits.
std::string LostText(std::string_view element) {
  if (element.empty()) return " so far that not even the check in double-double keeps its digits";
  if (element == "Total Corrected Q")
    return ": the total corrected Q would be wrong in its decimals";
  return ": " + std::string(element) + " would be wrong in its four digits";
}

}  // namespace

std::string NoValuesText(const NoValues& why) {
  const std::string lead = "No values: ";
  switch (why.cause) {
    case NoValues::Cause::LostDigits:
      return lead + EntriesText(why) + ", " + std::string(why.difference) + " cancels" +
             LostText(why.element);
    case NoValues::Cause::OutsideSingle: {
      constexpr double kLowest = std::numeric_limits<float>::min();
      constexpr double kHighest = std::numeric_limits<float>::max();
      const bool below = why.value < kLowest;
      return lead + std::string(why.element) + " would be " + Rough(why.value) + " F, " +
             (below ? "below the " + Rough(kLowest) : "above the " + Rough(kHighest)) +
             " F that the calculation holds";
    }
    case NoValues::Cause::OutsideDouble:
      return lead + std::string(why.element) + " lies beyond the range of double precision";
    case NoValues::Cause::NoSolution:
      break;
  }
  return lead + EntriesText(why) + ", the formulas have no real solution";
}

}  // namespace tarvex
