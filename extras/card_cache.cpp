/*
 * Holds the most recent chart, card, description text, comparison, section split and figures, each
 * beside the key it was built from, and rebuilds one only when its key changes. The keys combine
 * the font, the palette's cache key and the pixel ratio with a basis of result, series,
 * requirement and section count. Card and DesignText share the split from Taken and the figures
 * from Figures, and Chart builds on Compared.
 */
#include "extras/card_cache.h"

#include "draw/chart.h"
#include "extras/card_content.h"
#include "extras/requirement_choice.h"
#include "extras/sections_choice.h"

namespace tarvex {

Requirement CardCache::Asked() const {
  // With no requirement chooser the default Requirement stands.
  return requirement_ ? requirement_->Chosen() : Requirement{};
}

int CardCache::Sections() const { return sections_ ? sections_->Count() : 1; }

DesignBasis CardCache::Basis(unsigned result, PartSeries series) const {
  return {result, series, Asked(), Sections()};
}

// Keyed on the result number and section count, not on the design itself, so a given result must
// keep showing the same design.
const Sectioned& CardCache::Taken(const Design& shown, unsigned result) {
  const std::pair<unsigned, int> key{result, Sections()};
  if (takenKey_ != key) {
    taken_ = InSections(shown, key.second);
    takenKey_ = key;
  }
  return taken_;
}

const draw::Drawing& CardCache::Chart(const std::optional<Design>& design, unsigned result,
                                      PartSeries series, const QFont& font, const QPalette& palette,
                                      qreal dpr) {
  // Without a design the basis holds only the result, so the empty chart is rebuilt only when the
  // looks or the result change.
  const ChartKey key{{font, palette.cacheKey(), dpr},
                     design ? Basis(result, series) : DesignBasis{result}};
  if (chartKey_ != key) {
    chart_ = design ? draw::DrawChart(font, palette, dpr,
                                      ChartContent(Compared(*design, result, series)))
                    : draw::DrawChart(font, palette, dpr);
    chartKey_ = key;
  }
  return chart_;
}

const Comparison& CardCache::Compared(const Design& design, unsigned result, PartSeries series) {
  const DesignBasis basis = Basis(result, series);
  if (!comparison_ || comparisonBasis_ != basis) {
    comparison_ = CompareNetworks(design, series, basis.requirement, basis.sections);
    comparisonBasis_ = basis;
  }
  return *comparison_;
}

const draw::Drawing& CardCache::Card(const std::optional<Design>& design, unsigned result,
                                     int network, const std::optional<NoValues>& why,
                                     PartSeries series, const QFont& font, const QPalette& palette,
                                     qreal dpr) {
  // One empty drawing is returned for every such call, and card_ is left as it was.
  if (!design && network == 0) {
    static const draw::Drawing kNone;
    return kNone;
  }
  // Where a section gets no values the card says why, as the display's card does where the
  // whole network gets none.
  const Sectioned* split = design ? &Taken(*design, result) : nullptr;
  // A split that yields no design gives its own reason, in place of the one passed in.
  const std::optional<NoValues>& shownWhy = split && !split->design ? split->why : why;
  const CardKey key{{font, palette.cacheKey(), dpr},
                    design ? Basis(result, series) : DesignBasis{result},
                    network,
                    shownWhy};
  if (cardKey_ != key) {
    card_ =
        draw::DrawCard(split && split->design ? DesignContent(Figures(*split->design, key.basis))
                                              : ArrangementContent(network, shownWhy),
                       font, palette, dpr);
    cardKey_ = key;
  }
  return card_;
}

const QString& CardCache::DesignText(const Design& design, unsigned result, PartSeries series) {
  const DesignBasis basis = Basis(result, series);
  if (textBasis_ != basis) {
    const Sectioned& split = Taken(design, result);
    // Both branches read the same split, which Taken refreshes only when the result or section
    // count differs.
    text_ = split.design ? DesignDescription(Figures(*split.design, basis))
                         : ArrangementDescription(design.network, split.why);
    textBasis_ = basis;
  }
  return text_;
}

const DesignFigures& CardCache::Figures(const Design& design, const DesignBasis& basis) {
  // A differing series, requirement or section count also rebuilds, since the whole basis is
  // compared.
  if (!figures_ || figuresBasis_ != basis) {
    figures_ = FullFigures(design, basis.series, basis.requirement);
    figuresBasis_ = basis;
  }
  return *figures_;
}

}  // namespace tarvex
