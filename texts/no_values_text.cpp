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

}  // namespace

std::string NoValuesText(const NoValues& why) {
  static_assert(kDigitsKept == 7, "the text names the digits a value must keep");
  const std::string lead = "No values: ";
  switch (why.cause) {
    case NoValues::Cause::LostDigits:
      return lead + EntriesText(why) + ", " + std::string(why.difference) + " keeps fewer than " +
             (why.digits < 4 ? "four" : "seven") + " digits";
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
