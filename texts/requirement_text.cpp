#include "texts/requirement_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "analysis/significant.h"
#include "calc/num_text.h"
#include "texts/parts_text.h"
#include "texts/response_text.h"

namespace tarvex {
namespace {

constexpr const char* kItemNames[] = {"harmonics", "VSWR", "loss"};

std::string Percent(double share) { return NumberText(std::round(share * 1e6) / 1e4); }

std::string LossFigure(double db) { return DbFigure(db, "#0.00") + " dB"; }

std::string Harmonics(const RequirementFigures& f) {
  return HarmonicText("2F0", f.secondDb) + ", " + HarmonicText("3F0", f.thirdDb);
}

}  // namespace

std::string ThreeDigitText(double x) {
  if (!(x > 0) || !std::isfinite(x)) return NumberText(x);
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
  if (ranges.empty()) return "no Q";
  if (ranges.size() == 1 && !ranges[0].low && !ranges[0].high) return "every Q";
  std::string text = "Q ";
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    const QRange& r = ranges[i];
    if (i > 0) text += ", ";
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

std::string ResultText(const Requirement& r, const RequirementFigures& f, const std::string& q) {
  std::vector<std::string> missed;
  if (!Meets(r, Item::Harmonics, f)) missed.push_back(Harmonics(f));
  if (!Meets(r, Item::MatchWidth, f)) missed.push_back(MatchWidthText(f.matchShare));
  if (!Meets(r, Item::Loss, f)) {
    missed.push_back("loss " + LossFigure(f.lossDb) + WithCoilQ(r.coilQ));
  }
  if (missed.empty()) return "Requirement met at Q " + q;
  std::string text = "Requirement not met at Q " + q + ": ";
  for (std::size_t i = 0; i < missed.size(); ++i) text += (i > 0 ? "; " : "") + missed[i];
  return text;
}

std::string MetText(const RequirementRanges& ranges) {
  const Requirement& r = ranges.requirement;
  if (ranges.fixed) {
    if (!ranges.fixedFigures) return "No design at Q " + NumberText(ranges.first);
    return ResultText(r, *ranges.fixedFigures, NumberText(ranges.first));
  }
  if (!ranges.met.empty()) return "Met for " + QRangesText(ranges.met);
  std::string text = "Met for no Q";
  std::string sep = ": ";
  for (std::size_t i = 0; i < ranges.items.size(); ++i) {
    if (!Asks(r, kItems[i])) continue;
    text += sep + kItemNames[i] + " for " + QRangesText(ranges.items[i]);
    sep = "; ";
  }
  return text;
}

std::vector<std::string> RequirementLines(const RequirementRanges& ranges) {
  if (!ranges.requirement.Asks()) return {};
  return {RequirementText(ranges.requirement), MetText(ranges)};
}

std::string RowRequirementText(const RequirementRanges& ranges, const std::string& q) {
  if (ranges.fixed) {
    return std::string("requirement ") + (ranges.metAtFixed ? "" : "not ") + "met at Q " + q;
  }
  return "requirement met for " + QRangesText(ranges.met);
}

std::string RowRequirementCell(const RequirementRanges& ranges, const std::string& q) {
  if (ranges.fixed) return ranges.metAtFixed ? "Q " + q : "no Q";
  return QRangesText(ranges.met);
}

}  // namespace tarvex
