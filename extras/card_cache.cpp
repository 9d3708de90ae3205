#include "extras/card_cache.h"

#include "draw/chart.h"
#include "extras/card_content.h"

namespace tarvex {

const draw::Drawing& CardCache::Chart(const std::optional<Design>& design, PartSeries series,
                                      const QFont& font, const QPalette& palette, qreal dpr) {
  const CardLook look{font, palette.cacheKey(), dpr};
  const bool sameDesign =
      design ? chartDesign_ && SameDesign(*design, *chartDesign_) : !chartDesign_;
  if (look != chartLook_ || !sameDesign || (design && series != chartSeries_)) {
    chart_ = design ? draw::DrawChart(font, palette, dpr, ChartContent(Compared(*design, series)))
                    : draw::DrawChart(font, palette, dpr);
    chartLook_ = look;
    chartDesign_ = design;
    chartSeries_ = series;
  }
  return chart_;
}

const Comparison& CardCache::Compared(const Design& design, PartSeries series) {
  if (!comparison_ || !SameDesign(design, comparison_->shown) || comparison_->series != series) {
    comparison_ = CompareNetworks(design, series);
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
  if (look != cardLook_ || !sameDesign || network != cardNetwork_ || why != cardWhy_ ||
      (design && series != cardSeries_)) {
    card_ = draw::DrawCard(
        design ? DesignContent(Figures(*design, series)) : ArrangementContent(network, why), font,
        palette, dpr);
    cardLook_ = look;
    cardSeries_ = series;
    cardDesign_ = design;
    cardNetwork_ = network;
    cardWhy_ = why;
  }
  return card_;
}

const QString& CardCache::DesignText(const Design& design, PartSeries series) {
  if (!textDesign_ || !SameDesign(design, *textDesign_) || series != textSeries_) {
    text_ = DesignDescription(Figures(design, series));
    textDesign_ = design;
    textSeries_ = series;
  }
  return text_;
}

const DesignFigures& CardCache::Figures(const Design& design, PartSeries series) {
  if (!figures_ || !SameDesign(design, figures_->design) || figures_->series != series) {
    figures_ = FigureOut(design, series, true);
  }
  return *figures_;
}

}  // namespace tarvex
