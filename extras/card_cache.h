#pragma once

#include <QFont>
#include <QPalette>
#include <QString>
#include <optional>

#include "analysis/design.h"
#include "analysis/part_series.h"
#include "draw/cards.h"
#include "extras/card_content.h"
#include "extras/card_look.h"

namespace tarvex {

class RequirementChoice;

// The cards' drawings and the shown design's complete description, each made once and kept:
// a card hovered again shows at once, and the description takes the card's text without the
// response being worked out again. What is kept for a design is kept under the count of the
// result it came from (DisplayView::ResultCount), never under a shown text, so two designs
// that the display's four digits show alike never share a card or a description. A drawing is
// also kept under the font, palette and pixel density it was drawn for.
class CardCache {
 public:
  // The requirement chosen, which the comparison and the design's card are held against; none
  // (as at start) without a choice.
  explicit CardCache(const RequirementChoice* requirement = nullptr) : requirement_(requirement) {}

  // The requirement as chosen now.
  Requirement Asked() const;

  // The chart of the fourteen networks; with a shown design, with their comparison too, its
  // parts from the series.
  const draw::Drawing& Chart(const std::optional<Design>& design, unsigned result,
                             PartSeries series, const QFont& font, const QPalette& palette,
                             qreal dpr);

  // The fourteen networks designed with the design's values, their parts from the series.
  const Comparison& Compared(const Design& design, unsigned result, PartSeries series);

  // The display's card: the design's with its parts from the series, or without a design the
  // network's elements only, with why "Get LC" computed no values where it computed none.
  const draw::Drawing& Card(const std::optional<Design>& design, unsigned result, int network,
                            const std::optional<NoValues>& why, PartSeries series,
                            const QFont& font, const QPalette& palette, qreal dpr);

  // The design's complete description, with its response and its parts from the series.
  const QString& DesignText(const Design& design, unsigned result, PartSeries series);

 private:
  const RequirementChoice* requirement_;

  std::optional<CardLook> chartLook_;
  std::optional<unsigned> chartResult_;
  PartSeries chartSeries_ = kDefaultPartSeries;
  Requirement chartRequirement_;
  draw::Drawing chart_;

  std::optional<Comparison> comparison_;
  unsigned comparisonResult_ = 0;

  std::optional<CardLook> cardLook_;
  std::optional<unsigned> cardResult_;
  PartSeries cardSeries_ = kDefaultPartSeries;
  int cardNetwork_ = 0;
  std::optional<NoValues> cardWhy_;
  Requirement cardRequirement_;
  draw::Drawing card_;

  std::optional<unsigned> textResult_;
  PartSeries textSeries_ = kDefaultPartSeries;
  Requirement textRequirement_;
  QString text_;

  // The figures of the last design asked for, worked out once for its card and its description.
  const DesignFigures& Figures(const Design& design, unsigned result, PartSeries series);
  std::optional<DesignFigures> figures_;
  unsigned figuresResult_ = 0;
};

}  // namespace tarvex
