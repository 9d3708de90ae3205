#include "extras/card_cache.h"

#include "draw/chart.h"
#include "extras/card_content.h"
#include "extras/requirement_choice.h"

namespace tarvex {

Requirement CardCache::Asked() const {
  return requirement_ ? requirement_->Chosen() : Requirement{};
}

const draw::Drawing& CardCache::Chart(const std::optional<Design>& design, PartSeries series,
                                      const QFont& font, const QPalette& palette, qreal dpr) {
  const CardLook look{font, palette.cacheKey(), dpr};
  const bool sameDesign =
      design ? chartDesign_ && SameDesign(*design, *chartDesign_) : !chartDesign_;
  const Requirement asked = Asked();
  if (look != chartLook_ || !sameDesign ||
      (design && (series != chartSeries_ || asked != chartRequirement_))) {
    chart_ = design ? draw::DrawChart(font, palette, dpr, ChartContent(Compared(*design, series)))
                    : draw::DrawChart(font, palette, dpr);
    chartLook_ = look;
    chartDesign_ = design;
    chartSeries_ = series;
    chartRequirement_ = asked;
  }
  return chart_;
}

const Comparison& CardCache::Compared(const Design& design, PartSeries series) {
  const Requirement asked = Asked();
  if (!comparison_ || !SameDesign(design, comparison_->shown) || comparison_->series != series ||
      comparison_->requirement != asked) {
    comparison_ = CompareNetworks(design, series, asked);
  }
  return *comparison_;
}

const draw::Drawing& CardCache::Card(const std::optional<Design>& design, int network,
                                     const std::optional<NoValues>& why, PartSeries series,
                                     const QFont& font, const QPalette& palette, qreal dpr) {
  if (!design && network == 0) {
    static const draw::Drawing kNone;
    return kNone;
  }
  const CardLook look{font, palette.cacheKey(), dpr};
  const bool sameDesign = design ? cardDesign_ && SameDesign(*design, *cardDesign_) : !cardDesign_;
  const Requirement asked = Asked();
  if (look != cardLook_ || !sameDesign || network != cardNetwork_ || why != cardWhy_ ||
      (design && (series != cardSeries_ || asked != cardRequirement_))) {
    card_ = draw::DrawCard(
        design ? DesignContent(Figures(*design, series)) : ArrangementContent(network, why), font,
        palette, dpr);
    cardLook_ = look;
    cardSeries_ = series;
    cardDesign_ = design;
    cardNetwork_ = network;
    cardWhy_ = why;
    cardRequirement_ = asked;
  }
  return card_;
}

const QString& CardCache::DesignText(const Design& design, PartSeries series) {
  const Requirement asked = Asked();
  if (!textDesign_ || !SameDesign(design, *textDesign_) || series != textSeries_ ||
      asked != textRequirement_) {
    text_ = DesignDescription(Figures(design, series));
    textDesign_ = design;
    textSeries_ = series;
    textRequirement_ = asked;
  }
  return text_;
}

const DesignFigures& CardCache::Figures(const Design& design, PartSeries series) {
  const Requirement asked = Asked();
  if (!figures_ || !SameDesign(design, figures_->design) || figures_->series != series ||
      figures_->requirement != asked) {
    figures_ = FigureOut(design, series, true, asked);
  }
  return *figures_;
}

}  // namespace tarvex
