#include "texts/response_text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "analysis/character.h"
#include "calc/num_text.h"
#include "texts/eng_units.h"

namespace tarvex {
namespace {

// The stated edge, read back from its text, must lie this close to -3 dB.
constexpr double kEdgeToleranceDb = 0.02;
constexpr int kLeastDigits = 4;
constexpr int kMostDigits = 17;  // any double reads back from this many

// The stated end of a VSWR range, read back from its text, must lie this close to the limit.
constexpr double kVswrTolerance = 0.01;

// The fewest significant digits (at least four) for which the frequency that a text reads
// still lies where it should.
template <typename Holds>
int DigitsWhere(double hz, Holds holds) {
  int digits = kLeastDigits;
  while (digits < kMostDigits && !holds(EngineeringValue(hz, digits))) ++digits;
  return digits;
}

// A band edge: the gain there, as written, within 0.02 dB of -3 dB.
int EdgeDigits(const Ladder& ladder, double hz) {
  return DigitsWhere(hz, [&](double written) {
    return std::fabs(GainDb(ladder, written) - kPassbandDb) <= kEdgeToleranceDb;
  });
}

std::string Hz(double hz, int digits = kLeastDigits) { return EngineeringText(hz, "Hz", digits); }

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
  return db > kGainFloorDb ? "at " + DecibelText(db) : DecibelText(db);
}

// "A, B and C".
std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

// Each band edge with the digits it needs, in frequency order; two in a row that would read
// the same (edges a few parts in 10^n apart, or a gap narrower than four digits) both get more
// until they differ.
struct Edge {
  double hz;
  int digits;
};

std::vector<Edge> EdgesOf(const Ladder& ladder, const Passbands& passbands) {
  std::vector<Edge> edges;
  for (const Passband& b : passbands.bands) {
    for (const std::optional<double>& hz : {b.low, b.high}) {
      if (hz) edges.push_back({*hz, EdgeDigits(ladder, *hz)});
    }
  }
  for (std::size_t i = 1; i < edges.size(); ++i) {
    Edge& a = edges[i - 1];
    Edge& b = edges[i];
    while (Hz(a.hz, a.digits) == Hz(b.hz, b.digits) && std::max(a.digits, b.digits) < kMostDigits) {
      a.digits = b.digits = std::max(a.digits, b.digits) + 1;
    }
  }
  return edges;
}

// One VSWR range: "935.5 kHz to 1.055 MHz", "DC to 1.1 MHz", "above 935.5 kHz", "every
// frequency" or "not even at F0".
std::string RangeText(const Ladder& ladder, const VswrRange& range) {
  if (!range.atF0) return "not even at F0";
  if (!range.low && !range.high) return "every frequency";
  const auto digits = [&](double hz) {
    return DigitsWhere(hz, [&](double written) {
      return std::fabs(Vswr(ladder, written) - range.limit) <= kVswrTolerance;
    });
  };
  if (!range.low) return "DC to " + Hz(*range.high, digits(*range.high));
  if (!range.high) return "above " + Hz(*range.low, digits(*range.low));
  int lowDigits = digits(*range.low);
  int highDigits = digits(*range.high);
  while (Hz(*range.low, lowDigits) == Hz(*range.high, highDigits) &&
         std::max(lowDigits, highDigits) < kMostDigits) {
    lowDigits = highDigits = std::max(lowDigits, highDigits) + 1;
  }
  return Hz(*range.low, lowDigits) + " to " + Hz(*range.high, highDigits);
}

}  // namespace

std::string DecibelText(double db) {
  if (!(db > kGainFloorDb)) return "below -200 dB";
  std::string text = FormatPattern(std::fmin(db, 0.0), "#0.00");
  if (text == "-0.00") text = "0.00";
  return text + " dB";
}

std::string CharacterText(const Ladder& ladder, Wording wording) {
  const bool sentence = wording == Wording::Sentence;
  const Character character = CharacterOf(ladder);
  if (character == Character::BandPass) {
    return std::string(sentence ? "Band-pass:" : "band-pass,") + " blocks DC and high frequencies";
  }
  const bool lowPass = character == Character::LowPass;
  const double db = PassGainDb(ladder);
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
  const std::vector<Edge> edges = EdgesOf(ladder, passbands);
  std::size_t next = 0;
  const auto edge = [&] {
    const Edge& e = edges[next++];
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
    const std::string low = edge();
    const std::string high = edge();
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
      stretches.push_back(low == high ? "at " + low : low + " to " + high);
    }
  }
  std::vector<std::string> dips;
  for (const GainDip& dip : passbands.gaps) {
    dips.push_back(DecibelText(dip.gainDb) + " at " + Hz(dip.hz));
  }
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
