#include "texts/q_trade_text.h"

#include <cstddef>

#include "calc/networks.h"
#include "calc/num_text.h"
#include "texts/eng_units.h"
#include "texts/response_text.h"

namespace tarvex {
namespace {

constexpr double kMostDb = 200;

std::string DbFigure(double db) {
  if (!(db < kMostDb)) return "over " + NumberText(kMostDb) + " dB";
  return FormatPattern(db > 0 ? db : 0, "#0.00") + " dB";
}

std::size_t QuotedCoil() {
  for (std::size_t i = 0; i < kCoilQs.size(); ++i) {
    if (kCoilQs[i] == kQuotedCoilQ) return i;
  }
  return 0;
}

}  // namespace

std::string QTradeHeading(const QTrade& trade) {
  const CheckedEntries& e = trade.entries;
  const std::string network = std::to_string(e.network);
  if (!NetworkArrangement(e.network).hasTotalQ()) {
    return "For network " + network + ", RS and RL fix the Q at " + trade.firstText + ":";
  }
  return "How the design changes with Q, for network " + network + " at RS " + NumberText(e.rs) +
         " \u03A9, RL " + NumberText(e.rl) + " \u03A9, F0 " + EngineeringText(e.f0, "Hz") + ":";
}

std::string QBandText(const QPoint& point) {
  return BandText(point.ladder, point.design.f0, point.bands.empty() ? Band{} : point.bands[0]);
}

std::string QLossText(const QPoint& point) {
  return "loss " + DbFigure(point.lossDb[QuotedCoil()]) + " with coil Q " +
         NumberText(kQuotedCoilQ);
}

std::string QTradeLine(const QPoint& point, const std::string& qText) {
  return "Q " + qText + ": " + QBandText(point) + "; 2F0 " + DecibelText(point.second.gainDb) +
         ", 3F0 " + DecibelText(point.third.gainDb) + "; " + QLossText(point);
}

std::vector<std::string> QTradeLines(const QTrade& trade) {
  std::vector<std::string> lines{QTradeHeading(trade)};
  for (std::size_t i = 0; i < trade.listed.size(); ++i) {
    const QPoint& p = trade.listed[i];
    // The first Q is written as the field shows it; the others are round numbers.
    const bool first = p.q == trade.first;
    lines.push_back(QTradeLine(p, first ? trade.firstText : NumberText(p.q)));
  }
  return lines;
}

}  // namespace tarvex
