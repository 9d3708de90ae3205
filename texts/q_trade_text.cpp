#include "texts/q_trade_text.h"

#include <cstddef>

#include "calc/networks.h"
#include "calc/num_text.h"
#include "calc/rs_field.h"
#include "texts/eng_units.h"
#include "texts/no_values_text.h"
#include "texts/parts_text.h"
#include "texts/requirement_text.h"
#include "texts/response_text.h"
#include "texts/section_text.h"

namespace tarvex {
namespace {

// As the design card words them from its plot.
std::string Harmonics(const TradePoint& p) {
  return HarmonicText("2F0", p.second.gainDb) + ", " + HarmonicText("3F0", p.third.gainDb);
}

// RS as the RS field shows it after the check, beside the window that shows it; where the
// field's two decimals round the RS that the check used (99.9999999 shows as 100), that RS too.
std::string Values(const CheckedEntries& e) {
  const std::string shown = RsFieldText(e.rs);
  const std::string held = RoundTripText(e.rs);
  const std::string unrounded = held == shown ? "" : " (" + held + " \u03A9 unrounded)";
  return "RS " + shown + " \u03A9" + unrounded + ", RL " + NumberText(e.rl) + " \u03A9, F0 " +
         EngineeringText(e.f0, "Hz");
}

// " in two sections" after the network's number; nothing for one section.
std::string InSections(const QTrade& trade) {
  return trade.sections > 1 ? " in " + std::string(SectionsWord(trade.sections)) + " sections" : "";
}

}  // namespace

std::string FixedQWords(const QTrade& trade) {
  return std::string(trade.sections > 1 ? "RS and RL fix each section's Q at "
                                        : "RS and RL fix the Q at ") +
         trade.firstText;
}

std::string QTradeHeading(const QTrade& trade) {
  const CheckedEntries& e = trade.entries;
  const std::string network = std::to_string(e.network) + InSections(trade);
  if (!NetworkArrangement(e.network).hasTotalQ()) {
    return "For network " + network + ", " + FixedQWords(trade) + ":";
  }
  return "How the design changes with Q, for network " + network + " at " + Values(e) + ":";
}

std::string QBandText(const TradePoint& point) {
  return BandText(point.ladder, point.design.f0, point.bands);
}

std::string QLossText(const TradePoint& point) {
  return "loss " + DbFigure(point.quotedLossDb, "#0.00") + " dB" + WithCoilQ(point.coilQ);
}

std::string QTradeLine(const TradePoint& point, const std::string& qText) {
  return "Q " + qText + ": " + QBandText(point) + "; " + MatchWidthText(point.matchShare) + "; " +
         Harmonics(point) + "; " + QLossText(point);
}

std::string QTradeTitle(const QTrade& trade) {
  const CheckedEntries& e = trade.entries;
  const std::string named =
      "etwork " + std::to_string(e.network) + InSections(trade) + " at " + Values(e);
  return NetworkArrangement(e.network).hasTotalQ() ? "Choosing Q for n" + named : "N" + named;
}

std::vector<std::string> QMarkFigures(const TradePoint& point, const std::string& qText) {
  const std::string at = "At Q " + qText + ": ";
  std::string band = QBandText(point);
  // The gaps between several bands go on a line of their own.
  if (const std::size_t gaps = band.find("; "); gaps != std::string::npos) {
    band[gaps] = '\n';
    band.erase(gaps + 1, 1);
  }
  std::string qs, losses;
  for (std::size_t i = 0; i < kCoilQs.size(); ++i) {
    if (i > 0) {
      qs += ", ";
      losses += ", ";
    }
    qs += NumberText(kCoilQs[i]);
    // One unit at the end: "0.40, 0.20, 0.10 dB"; a bound reads "over 200".
    losses += DbFigure(point.lossDb[i], "#0.00");
  }
  // A chosen coil Q that is none of them has its own curve on the card, and its figure here.
  if (BeyondCoilQs(point.coilQ)) {
    qs += ", " + NumberText(point.coilQ);
    losses += ", " + DbFigure(point.quotedLossDb, "#0.00");
  }
  return {at + band, at + "loss " + losses + " dB with coil Q " + qs, at + Harmonics(point)};
}

std::vector<std::string> CoilNames(double chosen) {
  std::vector<std::string> names;
  for (double coil : kCoilQs) names.push_back("coil Q " + NumberText(coil));
  if (BeyondCoilQs(chosen)) {
    names.push_back("coil Q " + NumberText(chosen));
  }
  return names;
}

std::vector<std::string> QNoValuesLines(const QTrade& trade) {
  if (!trade.listed.empty()) return {};
  const std::string at = trade.firstText.empty() ? "" : " at Q " + trade.firstText;
  std::vector<std::string> lines{trade.why ? NoValuesText(*trade.why)
                                           : "No values: the calculation gives none" + at};
  if (trade.last > trade.first) {
    lines.push_back("None at any Q from " + trade.firstText + " to " + NumberText(trade.last) +
                    " either.");
  }
  return lines;
}

std::vector<std::string> QTradeLines(const QTrade& trade) {
  // What the engineer asked for, and where it is met, before the figures of each Q.
  std::vector<std::string> lines;
  if (trade.ranges) lines = RequirementLines(*trade.ranges, trade.otherCounts);
  lines.push_back(QTradeHeading(trade));
  for (const std::string& line : QNoValuesLines(trade)) lines.push_back(line);
  for (std::size_t i = 0; i < trade.listed.size(); ++i) {
    const TradePoint& p = trade.listed[i];
    // The first Q is written as the field shows it; the others are round numbers.
    const bool first = p.q == trade.first;
    lines.push_back(QTradeLine(p, first ? trade.firstText : NumberText(p.q)));
  }
  return lines;
}

}  // namespace tarvex
