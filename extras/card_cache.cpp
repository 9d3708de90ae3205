#include "extras/card_cache.h"

#include "draw/chart.h"
#include "extras/card_content.h"
#include "extras/requirement_choice.h"

namespace tarvex {

Requirement CardCache::Asked() const {
  return requirement_ ? requirement_->Chosen() : Requirement{};
}

const draw::Drawing& CardCache::Chart(const std::optional<Design>& design, unsigned result,
                                      PartSeries series, const QFont& font,
                                      const QPalette& palette, qreal dpr) {
  const CardLook look{font, palette.cacheKey(), dpr};
  const Requirement asked = Asked();
  if (look != chartLook_ || chartResult_ != result ||
      (design && (series != chartSeries_ || asked != chartRequirement_))) {
    chart_ = design ? draw::DrawChart(font, palette, dpr,
                                      ChartContent(Compared(*design, result, series)))
                    : draw::DrawChart(font, palette, dpr);
    chartLook_ = look;
    chartResult_ = result;
    chartSeries_ = series;
    chartRequirement_ = asked;
  }
  return chart_;
}

const Comparison& CardCache::Compared(const Design& design, unsigned result, PartSeries series) {
  const Requirement asked = Asked();
  if (!comparison_ || comparisonResult_ != result || comparison_->series != series ||
      comparison_->requirement != asked) {
    comparison_ = CompareNetworks(design, series, asked);
    comparisonResult_ = result;
  }
  return *comparison_;
}

const draw::Drawing& CardCache::Card(const std::optional<Design>& design, unsigned result,
                                     int network, const std::optional<NoValues>& why,
                                     PartSeries series, const QFont& font,
                                     const QPalette& palette, qreal dpr) {
  if (!design && network == 0) {
    static const draw::Drawing kNone;
    return kNone;
  }
  const CardLook look{font, palette.cacheKey(), dpr};
  const Requirement asked = Asked();
  if (look != cardLook_ || cardResult_ != result || network != cardNetwork_ || why != cardWhy_ ||
      (design && (series != cardSeries_ || asked != cardRequirement_))) {
    card_ = draw::DrawCard(design ? DesignContent(Figures(*design, result, series))
                                  : ArrangementContent(network, why),
                           font, palette, dpr);
    cardLook_ = look;
    cardSeries_ = series;
    cardResult_ = result;
    cardNetwork_ = network;
    cardWhy_ = why;
    cardRequirement_ = asked;
  }
  return card_;
}

const QString& CardCache::DesignText(const Design& design, unsigned result, PartSeries series) {
  const Requirement asked = Asked();
  if (textResult_ != result || series != textSeries_ || asked != textRequirement_) {
    text_ = DesignDescription(Figures(design, result, series));
    textResult_ = result;
    textSeries_ = series;
    textRequirement_ = asked;
  }
  return text_;
}

const DesignFigures& CardCache::Figures(const Design& design, unsigned result,
                                        PartSeries series) {
  const Requirement asked = Asked();
  if (!figures_ || figuresResult_ != result || figures_->series != series ||
      figures_->requirement != asked) {
    figures_ = FullFigures(design, series, asked);
    figuresResult_ = result;
  }
  return *figures_;
}

}  // namespace tarvex
