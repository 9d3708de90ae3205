/*
 * Turns a ladder's response figures into the words that the card and the screen-reader description
 * show: gains in decibels, the filter's character, its -3 dB bands, VSWR ranges, harmonic and
 * near-F0 gains, and a match that lies off F0. Frequencies go through Hz, which writes engineering
 * text with at least four significant digits. Band edges and VSWR ends take their digit counts
 * from BandEdgeDigits and VswrEndDigits. DecibelText is the one form of a gain, and the other
 * texts use it, so a gain at or below kGainFloorDb reads the same everywhere.
 */
#include "texts/response_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "analysis/character.h"
#include "analysis/stated_digits.h"
#include "calc/num_text.h"
#include "texts/eng_units.h"

namespace tarvex {
namespace {

// The fewest significant digits a frequency is written with, and where MatchText starts its
// search.
constexpr int kLeastDigits = 4;
constexpr int kMostDigits = 17;  // any double reads back from this many

std::string Hz(double hz, int digits = kLeastDigits) { return EngineeringText(hz, "Hz", digits); }

// Three significant digits: "1.38", "24.9", "1380"; E-notation beyond. Kept within the range
// a text can show, so that no ratio of extreme frequencies prints as nothing.
std::string ThreeDigits(double x) {
  // NaN and non-positive values fail this test and become 1e-300. Infinity fails the next one and
  // becomes 1e300.
  if (!(x > 1e-300)) x = 1e-300;
  if (!(x < 1e300)) x = 1e300;
  // Rounds to three significant digits first by printing in E-notation and reading the text back,
  // so that the decimals below suit the rounded value. For example, 9.996 becomes 10.0, log10
  // gives 1 and one decimal follows, giving "10.0" rather than "10.00". If the text does not
  // parse, x itself is used.
  const double rounded = ToNumber(FormatPattern(x, "0.00E+00")).value_or(x);
  if (!(rounded >= 1e-3 && rounded < 1e6)) return FormatPattern(x, "0.00E+00");
  // The decimals that make three significant digits. For 0.677, floor(log10) is -1, which gives 3
  // decimals; for 1380 it is 3, which gives max(0, -1) = 0 decimals and "1380".
  const int decimals = std::max(0, 2 - static_cast<int>(std::floor(std::log10(rounded))));
  return FormatPattern(rounded, decimals == 0 ? "#0" : "#0." + std::string(decimals, '0'));
}

std::string AtDecibels(double db) {
  // At the floor the text already reads "below -200 dB", so it takes no "at".
  return db > kGainFloorDb ? "at " + DecibelText(db) : DecibelText(db);
}

// "A, B and C".
std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // With one item there is no joiner, and two items are joined by " and " alone.
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

// One VSWR range: "935.5 kHz to 1.055 MHz", "DC to 1.1 MHz", "above 935.5 kHz", "every
// frequency" or "not even at F0".
std::string RangeText(const Ladder& ladder, const VswrRange& range) {
  // A range that misses even F0 is reported before anything about its ends.
  if (!range.atF0) return "not even at F0";
  if (!range.low && !range.high) return "every frequency";
  const std::vector<StatedHz> ends = VswrEndDigits(ladder, range);
  const auto end = [](const StatedHz& s) { return Hz(s.hz, s.digits); };
  // With only one end bounded, the front entry of the digits is the one written.
  if (!range.low) return "DC to " + end(ends.front());
  if (!range.high) return "above " + end(ends.front());
  return end(ends.front()) + " to " + end(ends.back());
}

}  // namespace

std::string DecibelText(double db) {
  // NaN fails this comparison too and reads as below the floor.
  if (!(db > kGainFloorDb)) return "below -200 dB";
  // Gains above 0 dB show as 0.00.
  std::string text = FormatPattern(std::fmin(db, 0.0), "#0.00");
  // A small negative gain rounds to "-0.00", which is shown as "0.00".
  if (text == "-0.00") text = "0.00";
  return text + " dB";
}

std::string CharacterText(const CharacterFigures& figures, Wording wording) {
  const bool sentence = wording == Wording::Sentence;
  const Character character = figures.character;
  if (character == Character::BandPass) {
    return std::string(sentence ? "Band-pass:" : "band-pass,") + " blocks DC and high frequencies";
  }
  const bool lowPass = character == Character::LowPass;
  const double db = figures.passGainDb;
  // A limit below -3 dB lies outside every band: it is stated, not said to pass.
  const std::string passes = db >= kPassbandDb ? "passes " : "";
  const std::string where = lowPass ? "DC " : "high frequencies ";
  if (!sentence) return (lowPass ? "low-pass, " : "high-pass, ") + passes + where + AtDecibels(db);
  return (lowPass ? "Low-pass: " : "High-pass: ") + passes + where + AtDecibels(db) +
         (lowPass ? ", blocks high frequencies" : ", blocks DC");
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

std::string BandText(const Ladder& ladder, double f0, const Passbands& passbands) {
  const std::vector<Passband>& bands = passbands.bands;
  if (bands.empty()) return "no -3 dB band at F0";
  const std::vector<StatedHz> edges = BandEdgeDigits(ladder, passbands);
  // Edges are consumed in order by edge(): one per one-sided band and two per bounded band. The
  // vector must therefore list them in the same order as the bands.
  std::size_t next = 0;
  const auto edge = [&] {
    const StatedHz& e = edges[next++];
    return Hz(e.hz, e.digits);
  };

  if (bands.size() == 1) {
    const Passband& b = bands.front();
    const std::string prefix = "-3 dB band ";
    if (!b.low && !b.high) return prefix + "at every frequency";
    if (!b.low) return prefix + "DC to " + edge();
    if (!b.high) return prefix + "above " + edge();
    const double width = *b.high - *b.low;
    if (!(width > 0)) return prefix + "too narrow to show, at F0";
    // Low and high are taken in separate statements because inside one expression the order of the
    // two edge() calls would be unspecified and could swap them.
    const std::string low = edge();
    const std::string high = edge();
    // For example, a width of 723.0 kHz at F0 1 MHz gives 100·723000/1000000, which prints "72.3
    // %".
    return prefix + low + " to " + high + ", " + Hz(width) + " wide (" +
           ThreeDigits(100 * width / f0) + " % of F0)";
  }

  std::vector<std::string> stretches;
  for (const Passband& b : bands) {
    if (!b.low) {
      stretches.push_back("DC to " + edge());
    } else if (!b.high) {
      stretches.push_back("above " + edge());
    } else {
      const std::string low = edge();
      const std::string high = edge();
      // Edges whose texts come out equal show as a single frequency.
      stretches.push_back(low == high ? "at " + low : low + " to " + high);
    }
  }
  std::vector<std::string> dips;
  for (const GainDip& dip : passbands.gaps) {
    dips.push_back(DecibelText(dip.gainDb) + " at " + Hz(dip.hz));
  }
  // Only the first dip decides the wording, so with several bands there must be at least one gap.
  // A dip at the floor already reads "below -200 dB", so "to" is dropped.
  const bool deep = !(passbands.gaps.front().gainDb > kGainFloorDb);
  return "-3 dB bands " + Listed(stretches) + "; between them the gain falls " +
         (deep ? "" : "to ") + Listed(dips);
}

std::string VswrText(const Ladder& ladder, const VswrRange& close, const VswrRange& loose) {
  return "VSWR " + NumberText(close.limit) + " or less: " + RangeText(ladder, close) + "; " +
         NumberText(loose.limit) + " or less: " + RangeText(ladder, loose);
}

std::string HarmonicText(std::string_view name, double gainDb) {
  return std::string(name) + " " + DecibelText(gainDb);
}

std::string HarmonicsText(const ResponsePlot& plot) {
  return HarmonicText("2F0", plot.second.gainDb) + ", " + HarmonicText("3F0", plot.third.gainDb);
}

std::string NearF0Text(const ResponsePlot& plot) {
  std::string text = "Gain";
  for (std::size_t i = 0; i < kNearOffsetsPercent.size(); ++i) {
    const int percent = kNearOffsetsPercent[i];
    const bool above = percent > 0;
    // The offsets run from negative to positive. The first positive one starts the "above" side,
    // after "; " instead of ", ". Only the very first item names F0.
    const bool firstOfSide = i == 0 || (above && kNearOffsetsPercent[i - 1] < 0);
    text += (i == 0        ? " "
             : firstOfSide ? "; "
                           : ", ") +
            std::to_string(std::abs(percent)) + " % " + (above ? "above" : "below") +
            (i == 0 ? " F0 " : " ") + DecibelText(plot.nearOffsets[i].gainDb);
  }
  return text;
}

std::string MatchText(const Ladder& ladder, double f0, const Band& band) {
  // A band that already matches at F0 needs no note.
  if (band.matched) return "";
  const std::optional<double> match = MatchFrequency(ladder, f0);
  if (!match || *match == f0) return "";
  // One digit more than it takes to tell the match from F0.
  int digits = kLeastDigits;
  // Digits are added until the match and F0 differ at that precision, capped at kMostDigits. One
  // more digit is then added.
  while (digits < kMostDigits && EngineeringValue(*match, digits) == EngineeringValue(f0, digits))
    ++digits;
  digits = std::min(digits + 1, kMostDigits);
  // For example, a match at 999999.16 Hz against F0 1 MHz gives 0.84 ppm below.
  const double ppm = std::fabs(*match / f0 - 1) * 1e6;
  return "matches at " + Hz(*match, digits) + ", " + FormatPattern(ppm, "#0.00") + " ppm " +
         (*match < f0 ? "below" : "above") + " F0";
}

}  // namespace tarvex
