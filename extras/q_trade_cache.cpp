#include "extras/q_trade_cache.h"

#include <QStringList>

#include "analysis/match_width.h"
#include "calc/networks.h"
#include "calc/num_text.h"
#include "draw/qt_text.h"
#include "extras/requirement_choice.h"
#include "extras/sections_choice.h"
#include "texts/q_trade_text.h"
#include "texts/requirement_text.h"

namespace tarvex {
namespace {

// The Q the field reads, when it lies on the card's axis.
std::optional<double> MarkedQ(const QTrade& trade, const std::string& qField) {
  if (trade.swept.size() < 2) return std::nullopt;
  const double q = ReadNumber(qField);
  if (!(q >= trade.first && q <= trade.last)) return std::nullopt;
  return q;
}

// The card without panels: no Q with values, the one Q of networks 13 and 14, or the rare
// trade-off with too few Qs to plot, a line each.
QStringList FewLines(const QTrade& trade) {
  QStringList lines;
  // Only networks 13 and 14 have their Q fixed by RS and RL; the others lack values, not a Q.
  if (!NetworkArrangement(trade.entries.network).hasTotalQ()) {
    lines << ToQString(FixedQWords(trade) + ": there is no Q to choose.");
  }
  for (const std::string& line : QNoValuesLines(trade)) lines << ToQString(line);
  const auto qText = [&trade](const TradePoint& p) {
    return p.q == trade.first ? trade.firstText : NumberText(p.q);
  };
  if (trade.listed.size() == 1) {
    const TradePoint& p = trade.listed.front();
    for (const std::string& f : QMarkFigures(p, qText(p))) lines << ToQString(f);
  } else {
    for (const TradePoint& p : trade.listed) lines << ToQString(QTradeLine(p, qText(p)));
  }
  return lines;
}

}  // namespace

Requirement QTradeCache::Asked() const {
  return requirement_ ? requirement_->Chosen() : Requirement{};
}

int QTradeCache::Sections() const { return sections_ ? sections_->Count() : 1; }

bool QTradeCache::Holds(const CheckedEntries& entries) const {
  return trade_ && trade_->entries == entries && trade_->requirement == Asked() &&
         trade_->sections == Sections();
}

const QTrade& QTradeCache::Trade(const CheckedEntries& entries) {
  if (!Holds(entries)) trade_ = TradeOff(entries, kQCardPoints, Asked(), Sections());
  return *trade_;
}

draw::QCardContent QTradeCache::Content(const CheckedEntries& entries, const std::string& qField) {
  const QTrade& trade = Trade(entries);
  draw::QCardContent content;
  content.title = ToQString(QTradeTitle(trade));
  // The requirement in the title, where it is met on the line below it, after the correction
  // of RS that "Get LC" will make first, where it will.
  if (trade.ranges) {
    const std::vector<std::string> asked = RequirementLines(*trade.ranges, trade.otherCounts);
    const std::size_t named = asked.size() - 2 - trade.otherCounts.size();
    content.title += QLatin1Char('\n') + ToQString(asked.at(named));
    for (std::size_t i = 0; i < asked.size(); ++i) {
      if (i != named) content.lines << ToQString(asked[i]);
    }
  }
  if (trade.swept.size() < 2) {
    content.lines = FewLines(trade);
    return content;
  }
  content.trade = trade;
  content.panelTitles = {
      QStringLiteral("-3 dB bands over F0 (logarithmic), dotted: VSWR 1.5 or less"),
      QStringLiteral("Loss at F0, capacitor Q 1000"), QStringLiteral("Gain at 2F0 and 3F0")};
  for (const std::string& name : CoilNames(trade.requirement.coilQ)) {
    content.lossNames << ToQString(name);
  }
  if (const std::optional<double> q = MarkedQ(trade, qField)) {
    const double coilQ = trade.requirement.coilQ;
    if (std::optional<TradePoint> point = PointAtQ(entries, *q, nullptr, coilQ, trade.sections)) {
      point->matchShare = CloseMatchWidth(point->ladder, point->design.f0);
      const std::string qText = NumberText(*q);
      QStringList figures;
      for (const std::string& f : QMarkFigures(*point, qText)) figures << ToQString(f);
      content.mark = draw::QMark{std::move(*point), ToQString("Q " + qText), figures};
    }
  }
  return content;
}

QTradeCache::Basis QTradeCache::BasisOf(const CheckedEntries& entries) const {
  return {entries, Asked(), Sections()};
}

const draw::Drawing& QTradeCache::Card(const CheckedEntries& entries, const std::string& qField,
                                       const QFont& font, const QPalette& palette, qreal dpr) {
  const CardKey key{
      {font, palette.cacheKey(), dpr}, BasisOf(entries), MarkedQ(Trade(entries), qField)};
  if (cardKey_ != key) {
    card_ = draw::DrawQCard(Content(entries, qField), font, palette, dpr);
    cardKey_ = key;
  }
  return card_;
}

const QString& QTradeCache::Text(const CheckedEntries& entries) {
  const Basis basis = BasisOf(entries);
  if (textBasis_ != basis) {
    // The lines need only the Qs of the list, not the card's spread.
    std::optional<QTrade> listed;
    if (!Holds(entries)) listed = TradeOff(entries, 0, basis.requirement, basis.sections);
    QStringList lines;
    for (const std::string& line : QTradeLines(listed ? *listed : *trade_)) {
      lines << ToQString(line);
    }
    text_ = lines.join(QLatin1Char('\n'));
    textBasis_ = basis;
  }
  return text_;
}

}  // namespace tarvex
