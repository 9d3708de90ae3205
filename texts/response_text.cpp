#include "texts/response_text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "analysis/character.h"
#include "calc/num_text.h"
#include "texts/eng_units.h"

namespace tarvex {
namespace {

constexpr double kFloorDb = -200;
// The stated edge, read back from its text, must lie this close to -3 dB.
constexpr double kEdgeToleranceDb = 0.02;
constexpr int kLeastDigits = 4;
constexpr int kMostDigits = 17;  // any double reads back from this many

// The fewest digits (at least four) for which the frequency the edge's text reads lies on -3 dB.
int DigitsFor(const Ladder& ladder, double hz) {
  int digits = kLeastDigits;
  while (digits < kMostDigits &&
         !(std::fabs(GainDb(ladder, EngineeringValue(hz, digits)) + 3) <= kEdgeToleranceDb)) {
    ++digits;
  }
  return digits;
}

std::string Hz(double hz, int digits) { return EngineeringText(hz, "Hz", digits); }

// Three significant digits: "1.38", "24.9", "1380"; E-notation beyond. Kept within the range
// a text can show, so that no ratio of extreme frequencies prints as nothing.
std::string ThreeDigits(double x) {
  if (!(x > 1e-300)) x = 1e-300;
  if (!(x < 1e300)) x = 1e300;
  const double rounded = ToNumber(FormatPattern(x, "0.00E+00")).value_or(x);
  if (!(rounded >= 1e-3 && rounded < 1e6)) return FormatPattern(x, "0.00E+00");
  const int decimals = std::max(0, 2 - static_cast<int>(std::floor(std::log10(rounded))));
  return FormatPattern(rounded, decimals == 0 ? "#0" : "#0." + std::string(decimals, '0'));
}

std::string AtDecibels(double db) {
  return db > kFloorDb ? "at " + DecibelText(db) : DecibelText(db);
}

}  // namespace

std::string DecibelText(double db) {
  if (!(db > kFloorDb)) return "below -200 dB";
  std::string text = FormatPattern(std::fmin(db, 0.0), "#0.00");
  if (text == "-0.00") text = "0.00";
  return text + " dB";
}

std::string CharacterText(const Ladder& ladder) {
  switch (CharacterOf(ladder)) {
    case Character::LowPass:
      return "low-pass, passes DC " + AtDecibels(PassGainDb(ladder));
    case Character::HighPass:
      return "high-pass, passes high frequencies " + AtDecibels(PassGainDb(ladder));
    case Character::BandPass:
      break;
  }
  return "band-pass, blocks DC and high frequencies";
}

std::string CharacterWord(Character character) {
  switch (character) {
    case Character::LowPass:
      return "low-pass";
    case Character::HighPass:
      return "high-pass";
    case Character::BandPass:
      break;
  }
  return "band-pass";
}

std::string CharacterCardText(const Ladder& ladder) {
  switch (CharacterOf(ladder)) {
    case Character::LowPass:
      return "Low-pass: passes DC " + AtDecibels(PassGainDb(ladder)) + ", blocks high frequencies";
    case Character::HighPass:
      return "High-pass: passes high frequencies " + AtDecibels(PassGainDb(ladder)) + ", blocks DC";
    case Character::BandPass:
      break;
  }
  return "Band-pass: blocks DC and high frequencies";
}

std::string BandText(const Ladder& ladder, double f0, const Band& band) {
  const std::string prefix = "-3 dB band ";
  if (!band.matched) return "no -3 dB band at F0";
  if (!band.low && !band.high) return prefix + "at every frequency";
  if (!band.low) return prefix + "DC to " + Hz(*band.high, DigitsFor(ladder, *band.high));
  if (!band.high) return prefix + "above " + Hz(*band.low, DigitsFor(ladder, *band.low));

  const double low = *band.low;
  const double high = *band.high;
  if (!(high > low)) return prefix + "too narrow to show, at F0";
  int lowDigits = DigitsFor(ladder, low);
  int highDigits = DigitsFor(ladder, high);
  // Edges a few parts in 10^n apart need n digits just to read differently.
  while (Hz(low, lowDigits) == Hz(high, highDigits) &&
         std::max(lowDigits, highDigits) < kMostDigits) {
    lowDigits = highDigits = std::max(lowDigits, highDigits) + 1;
  }
  return prefix + Hz(low, lowDigits) + " to " + Hz(high, highDigits) + ", loaded Q " +
         ThreeDigits(f0 / (high - low));
}

std::string BandText(const Ladder& ladder, double f0) {
  return BandText(ladder, f0, MinusThreeDbBand(ladder, f0));
}

std::string HarmonicsText(const Ladder& ladder, double f0) {
  return "2F0 " + DecibelText(GainDb(ladder, 2 * f0)) + ", 3F0 " +
         DecibelText(GainDb(ladder, 3 * f0));
}

std::string MatchText(const Ladder& ladder, double f0, const Band& band) {
  if (band.matched) return "";
  const std::optional<double> match = MatchFrequency(ladder, f0);
  if (!match || *match == f0) return "";
  // One digit more than it takes to tell the match from F0.
  int digits = kLeastDigits;
  while (digits < kMostDigits && EngineeringValue(*match, digits) == EngineeringValue(f0, digits))
    ++digits;
  digits = std::min(digits + 1, kMostDigits);
  const double ppm = std::fabs(*match / f0 - 1) * 1e6;
  return "matches at " + Hz(*match, digits) + ", " + FormatPattern(ppm, "#0.00") + " ppm " +
         (*match < f0 ? "below" : "above") + " F0";
}

}  // namespace tarvex
