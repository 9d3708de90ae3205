#include "extras/card_cache.h"

#include "draw/chart.h"
#include "extras/card_content.h"

namespace tarvex {

const draw::Drawing& CardCache::Chart(const std::optional<Design>& design, unsigned result,
                                      PartSeries series, const QFont& font, const QPalette& palette,
                                      qreal dpr) {
  const CardLook look{font, palette.cacheKey(), dpr};
  if (look != chartLook_ || chartResult_ != result || (design && series != chartSeries_)) {
    chart_ = design ? draw::DrawChart(font, palette, dpr,
                                      ChartContent(Compared(*design, result, series)))
                    : draw::DrawChart(font, palette, dpr);
    chartLook_ = look;
    chartResult_ = result;
    chartSeries_ = series;
  }
  return chart_;
}

const Comparison& CardCache::Compared(const Design& design, unsigned result, PartSeries series) {
  if (!comparison_ || comparisonResult_ != result || comparison_->series != series) {
    comparison_ = CompareNetworks(design, series);
    comparisonResult_ = result;
  }
  return *comparison_;
}

const draw::Drawing& CardCache::Card(const std::optional<Design>& design, unsigned result,
                                     int network, const std::optional<NoValues>& why,
                                     PartSeries series, const QFont& font, const QPalette& palette,
                                     qreal dpr) {
  if (!design && network == 0) {
    static const draw::Drawing kNone;
    return kNone;
  }
  const CardLook look{font, palette.cacheKey(), dpr};
  if (look != cardLook_ || cardResult_ != result || network != cardNetwork_ || why != cardWhy_ ||
      (design && series != cardSeries_)) {
    card_ = draw::DrawCard(
        design ? DesignContent(Figures(*design, result, series)) : ArrangementContent(network, why),
        font, palette, dpr);
    cardLook_ = look;
    cardSeries_ = series;
    cardResult_ = result;
    cardNetwork_ = network;
    cardWhy_ = why;
  }
  return card_;
}

const QString& CardCache::DesignText(const Design& design, unsigned result, PartSeries series) {
  if (textResult_ != result || series != textSeries_) {
    text_ = DesignDescription(Figures(design, result, series));
    textResult_ = result;
    textSeries_ = series;
  }
  return text_;
}

const DesignFigures& CardCache::Figures(const Design& design, unsigned result, PartSeries series) {
  if (!figures_ || figuresResult_ != result || figures_->series != series) {
    figures_ = FullFigures(design, series);
    figuresResult_ = result;
  }
  return *figures_;
}

}  // namespace tarvex
