/*
 * Words a requirement on harmonics, VSWR width and loss, and how a design or a range of Q meets
 * it. A figure that misses a limit is printed with more decimals until the number its text reads
 * still misses, so a missed figure never reads as if it met the limit. The ...Against formatters
 * feed ResultText. MetText, OtherCountText and RequirementLines assemble the card's lines from
 * RequirementRanges, and the Row functions give the shorter table forms.
 */
#include "texts/requirement_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "analysis/significant.h"
#include "calc/num_text.h"
#include "calc/rs_field.h"
#include "texts/parts_text.h"
#include "texts/response_text.h"
#include "texts/section_text.h"

namespace tarvex {
namespace {

// Read in parallel with kItems and ranges.items in MetText, so its order must follow theirs.
constexpr const char* kItemNames[] = {"harmonics", "VSWR", "loss"};

// The most decimals a missed figure is given: a double holds no more of a figure of this size.
constexpr int kMostDecimals = 15;

// Rounds the share to 1E-6 and then scales it to per cent: 0.1234567 becomes 123457 / 1E4 =
// 12.3457.
std::string Percent(double share) { return NumberText(std::round(share * 1e6) / 1e4); }

// The figure at `decimals` decimals, or at more, the fewest for which the number its text reads
// still misses the limit.
template <class At, class Misses>
std::string MissingAt(int decimals, At at, Misses misses) {
  // Example: a loss of 1.004 dB against at most 1 dB prints "1.00" at two decimals, which reads as
  // met. Three decimals give "1.004", which misses, so the loop stops. Past kMostDecimals it stops
  // even if the text still does not miss.
  std::string text = at(decimals);
  while (decimals < kMostDecimals && !misses(ReadNumber(text))) text = at(++decimals);
  return text;
}

std::string Decimals(int count) {
  return "#0." + std::string(static_cast<std::size_t>(count), '0');
}

// A share of F0 in per cent, cut down (never rounded up) to `digits` significant digits: from
// the share's exact decimal expansion, which the share times 100 in a double may round up to
// the limit itself.
std::string PercentDown(double share, int digits) {
  // The share is printed to 60 fixed decimals, and the point is moved two places right by splicing
  // the string, so the per cent digits come from the exact expansion. Example: 0.125 with 4 digits
  // gives whole "012", trimmed to "12", and fraction "5000…". Decimals = 0 + 4 - 2 = 2, giving
  // "12.50".
  char buffer[512];
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, share, std::chars_format::fixed, 60);
  // If to_chars fails, the plain share times 100 is used instead.
  if (ec != std::errc()) return NumberText(share * 100);
  const std::string text(buffer, end);
  const std::size_t point = text.find('.');
  std::string whole = text.substr(0, point) + text.substr(point + 1, 2);
  const std::string fraction = text.substr(point + 3);
  // Leading zeros are stripped, but at least one digit is kept, so "000" becomes "0".
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
  const std::size_t first = (whole + fraction).find_first_not_of('0');
  if (first == std::string::npos) return "0";
  const auto decimals =
      static_cast<std::ptrdiff_t>(first) + digits - static_cast<std::ptrdiff_t>(whole.size());
  // A whole part that already holds the digits asked for is returned whole, even when it has more.
  if (decimals <= 0) return whole;
  return whole + "." + fraction.substr(0, static_cast<std::size_t>(decimals));
}

// The width's figure, with digits added where the requirement asks more than it reaches.
std::string WidthFigure(const std::optional<double>& share, const Requirement& r) {
  // Callers pass only a present, finite share. With no width asked, or the width met, the plain
  // figure serves.
  if (!r.matchShare || *share >= *r.matchShare) return MatchWidthFigure(share);
  // The limit is the number the requirement's own text reads, so the comparison matches what the
  // reader sees.
  const double limit = ReadNumber(Percent(*r.matchShare));
  const std::string three = MatchWidthFigure(share);
  if (ReadNumber(three) < limit) return three;
  // Starts at four significant digits and cuts the share down, never rounding up, until the
  // printed width reads below the limit.
  return MissingAt(
      4, [&share](int digits) { return PercentDown(*share, digits); },
      [limit](double printed) { return printed < limit; });
}

std::string Harmonics(const RequirementFigures& f, const Requirement& r) {
  return "2F0 " + GainFigureAgainst(f.secondDb, r) + ", 3F0 " + GainFigureAgainst(f.thirdDb, r);
}

}  // namespace

std::string LossFigureAgainst(double lossDb, const Requirement& r) {
  const auto at = [lossDb](int decimals) { return DbFigure(lossDb, Decimals(decimals)); };
  // A loss beyond the figures' reach reads as "over 200", beyond any limit asked.
  if (!r.mostLossDb || !(lossDb > *r.mostLossDb) || !(lossDb < -kGainFloorDb)) return at(2) + " dB";
  const double most = *r.mostLossDb;
  return MissingAt(2, at, [most](double printed) { return printed > most; }) + " dB";
}

std::string GainFigureAgainst(double gainDb, const Requirement& r) {
  // Extra decimals go only to a harmonic above the limit (less rejection than asked for) and above
  // the gain floor. Any other harmonic uses DecibelText.
  if (!r.harmonicsDownDb || !(gainDb > -*r.harmonicsDownDb) || !(gainDb > kGainFloorDb)) {
    return DecibelText(gainDb);
  }
  const double limit = -*r.harmonicsDownDb;
  const auto at = [gainDb](int decimals) {
    // fmin caps the gain at 0. A text with no nonzero digit loses its minus sign, so "-0.00" reads
    // "0.00".
    const std::string text = FormatPattern(std::fmin(gainDb, 0.0), Decimals(decimals));
    return text.find_first_of("123456789") == std::string::npos && text[0] == '-' ? text.substr(1)
                                                                                  : text;
  };
  return MissingAt(2, at, [limit](double printed) { return printed > limit; }) + " dB";
}

std::string MatchWidthText(const std::optional<double>& share, const Requirement& r) {
  // With no share, or an infinite one, there is no figure to sharpen, so the plain wording is
  // used.
  if (!share || std::isinf(*share)) return MatchWidthText(share);
  return "VSWR 1.5 or less within \u00B1" + WidthFigure(share, r) + " % of F0";
}

std::string MatchWidthBrief(const std::optional<double>& share, const Requirement& r) {
  if (!share || std::isinf(*share)) return MatchWidthBrief(share);
  return "VSWR \u2264 1.5 within \u00B1" + WidthFigure(share, r) + " %";
}

std::string CorrectionText(const RequirementRanges& ranges) {
  if (!ranges.correction) return "";
  const RsCorrection& c = *ranges.correction;
  return "\"Get LC\" will first correct RS to " + RsFieldText(c.corrected) + " \u03A9: RS " +
         NumberText(c.read) + " \u03A9 is " + (c.mayEqualRl ? "above" : "not below") + " RL " +
         NumberText(c.rl) + " \u03A9";
}

std::string ThreeDigitText(double x) {
  if (!(x > 0) || !std::isfinite(x)) return NumberText(x);
  // With LeadingPower(x) at 0 the value gets two decimals, and each higher power takes one away,
  // down to none. This yields three significant digits: 1.732 prints "1.73".
  const int decimals = std::max(0, 2 - LeadingPower(x));
  char buffer[64];
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
  return ec == std::errc() ? std::string(buffer, end) : NumberText(x);
}

std::string MatchWidthFigure(const std::optional<double>& share) {
  if (!share) return "";
  // Every frequency: the low side, from DC, counts as all of F0.
  if (std::isinf(*share)) return "100";
  // The share becomes per cent, is passed through ThreeDigitsDown, and is then printed at three
  // digits.
  return ThreeDigitText(ThreeDigitsDown(*share * 100));
}

std::string MatchWidthText(const std::optional<double>& share) {
  if (!share) return "VSWR above 1.5 at F0";
  if (std::isinf(*share)) return "VSWR 1.5 or less at every frequency";
  return "VSWR 1.5 or less within \u00B1" + MatchWidthFigure(share) + " % of F0";
}

std::string MatchWidthBrief(const std::optional<double>& share) {
  if (!share) return "VSWR > 1.5 at F0";
  if (std::isinf(*share)) return "VSWR \u2264 1.5 everywhere";
  return "VSWR \u2264 1.5 within \u00B1" + MatchWidthFigure(share) + " %";
}

std::string WithCoilQ(double coilQ) { return " with coil Q " + NumberText(coilQ); }

std::string RequirementText(const Requirement& r) {
  std::vector<std::string> items;
  if (r.harmonicsDownDb) {
    items.push_back("harmonics at least " + NumberText(*r.harmonicsDownDb) + " dB down");
  }
  if (r.matchShare) {
    items.push_back("VSWR 1.5 or less within \u00B1" + Percent(*r.matchShare) + " % of F0");
  }
  if (r.mostLossDb) {
    items.push_back("loss at most " + NumberText(*r.mostLossDb) + " dB" + WithCoilQ(r.coilQ));
  }
  std::string text = "Requirement: ";
  for (std::size_t i = 0; i < items.size(); ++i) text += (i > 0 ? ", " : "") + items[i];
  return text;
}

std::string QRangesText(const QRanges& ranges) {
  // An empty list reads "no Q". A single range with neither bound reads "every Q".
  if (ranges.empty()) return "no Q";
  if (ranges.size() == 1 && !ranges[0].low && !ranges[0].high) return "every Q";
  std::string text = "Q ";
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    const QRange& r = ranges[i];
    if (i > 0) text += ", ";
    // A range without a low bound is printed from its high bound, so it needs one.
    if (!r.low) {
      text += "up to " + ThreeDigitText(*r.high);
    } else if (!r.high) {
      text += ThreeDigitText(*r.low) + " and above";
    } else {
      text += ThreeDigitText(*r.low) + " to " + ThreeDigitText(*r.high);
    }
  }
  return text;
}

std::string ResultText(const Requirement& r, const RequirementFigures& f, const std::string& q,
                       int sections) {
  // A section count above one appends " in two sections" and similar words after the Q text.
  const std::string at =
      q + (sections > 1 ? " in " + std::string(SectionsWord(sections)) + " sections" : "");
  std::vector<std::string> missed;
  // Only the items the figures fail go into the text. When none are missed, the text says the
  // requirement is met.
  if (!Meets(r, Item::Harmonics, f)) missed.push_back(Harmonics(f, r));
  if (!Meets(r, Item::MatchWidth, f)) missed.push_back(MatchWidthText(f.matchShare, r));
  if (!Meets(r, Item::Loss, f)) {
    missed.push_back("loss " + LossFigureAgainst(f.lossDb, r) + WithCoilQ(r.coilQ));
  }
  if (missed.empty()) return "Requirement met at Q " + at;
  std::string text = "Requirement not met at Q " + at + ": ";
  for (std::size_t i = 0; i < missed.size(); ++i) text += (i > 0 ? "; " : "") + missed[i];
  return text;
}

std::string ResultText(const Requirement& r, const RequirementFigures& f, const Design& design) {
  return ResultText(r, f, SectionQText(design), design.sections);
}

std::string MetText(const RequirementRanges& ranges) {
  const Requirement& r = ranges.requirement;
  if (ranges.fixed) {
    // A network with a fixed Q has only one Q to judge. With no figures for it, there is no design
    // to judge.
    if (!ranges.fixedFigures) return "No design at Q " + ranges.firstText;
    return ResultText(r, *ranges.fixedFigures, ranges.firstText, ranges.sections);
  }
  if (!ranges.met.empty()) return "Met for " + QRangesText(ranges.met);
  std::string text = "Met for no Q";
  std::string sep = ": ";
  for (std::size_t i = 0; i < ranges.items.size(); ++i) {
    // Items the requirement does not ask for are skipped. The separator changes from ": " to "; "
    // after the first listed item.
    if (!Asks(r, kItems[i])) continue;
    text += sep + kItemNames[i] + " for " + QRangesText(ranges.items[i]);
    sep = "; ";
  }
  return text;
}

std::string OtherCountText(const RequirementRanges& ranges) {
  const std::string in = "In " + std::string(SectionsWord(ranges.sections)) +
                         (ranges.sections > 1 ? " sections: " : " section: ");
  if (ranges.fixed) {
    return in + (ranges.metAtFixed ? "" : "not ") + "met at Q " + ranges.firstText;
  }
  return in + "met for " + QRangesText(ranges.met);
}

std::vector<std::string> RequirementLines(const RequirementRanges& ranges,
                                          const std::vector<RequirementRanges>& others) {
  // A requirement that asks nothing adds no lines, not even the correction line.
  if (!ranges.requirement.Asks()) return {};
  std::vector<std::string> lines;
  if (std::string corrected = CorrectionText(ranges); !corrected.empty()) {
    lines.push_back(std::move(corrected));
  }
  lines.push_back(RequirementText(ranges.requirement));
  lines.push_back(MetText(ranges));
  for (const RequirementRanges& other : others) lines.push_back(OtherCountText(other));
  return lines;
}

std::string RowRequirementText(const RequirementRanges& ranges, const std::string& q) {
  if (ranges.fixed) {
    return std::string("requirement ") + (ranges.metAtFixed ? "" : "not ") + "met at Q " + q;
  }
  return "requirement met for " + QRangesText(ranges.met);
}

std::string RowRequirementCell(const RequirementRanges& ranges, const std::string& q) {
  // In a fixed-Q table cell, the Q appears only when it meets the requirement.
  if (ranges.fixed) return ranges.metAtFixed ? "Q " + q : "no Q";
  return QRangesText(ranges.met);
}

}  // namespace tarvex
