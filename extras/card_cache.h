#pragma once

#include <QFont>
#include <QPalette>
#include <QString>
#include <optional>

#include "analysis/design.h"
#include "analysis/part_series.h"
#include "analysis/sections.h"
#include "draw/cards.h"
#include "extras/card_content.h"
#include "extras/card_look.h"
#include "extras/design_basis.h"

namespace tarvex {

class RequirementChoice;
class SectionsChoice;

// The cards' drawings and the shown design's complete description, each made once and kept:
// a card hovered again shows at once, and the description takes the card's text without the
// response being worked out again. What is kept for a design is kept under its DesignBasis; a
// drawing also under the font, palette and pixel density it was drawn for.
//
// The display shows the one section that "Get LC" designs; everything kept here is of the
// design in the sections chosen, as Taken gives it.
class CardCache {
 public:
  // The requirement and the sections chosen; without a choice (as at start), none and one.
  explicit CardCache(const RequirementChoice* requirement = nullptr,
                     const SectionsChoice* sections = nullptr)
      : requirement_(requirement), sections_(sections) {}

  // The requirement as chosen now.
  Requirement Asked() const;
  // The count of sections chosen now.
  int Sections() const;

  // The basis of what is made from the shown design of this result with the series' parts.
  DesignBasis Basis(unsigned result, PartSeries series) const;

  // The shown design in the sections chosen; nothing, with why, where a section gets no values
  // from "Get LC"'s calculation. One section gives the shown design.
  const Sectioned& Taken(const Design& shown, unsigned result);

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
  const SectionsChoice* sections_;

  struct ChartKey {
    CardLook look;
    DesignBasis basis;  // of the comparison; without a design only the result counts
    bool operator==(const ChartKey&) const = default;
  };
  std::optional<ChartKey> chartKey_;
  draw::Drawing chart_;

  std::optional<Comparison> comparison_;
  DesignBasis comparisonBasis_;

  struct CardKey {
    CardLook look;
    DesignBasis basis;
    int network = 0;
    std::optional<NoValues> why;
    bool operator==(const CardKey&) const = default;
  };
  std::optional<CardKey> cardKey_;
  draw::Drawing card_;

  std::optional<DesignBasis> textBasis_;
  QString text_;

  // The design in the sections chosen, kept under the result and the count.
  std::optional<std::pair<unsigned, int>> takenKey_;
  Sectioned taken_;

  // The figures of the last design asked for, worked out once for its card and its description.
  const DesignFigures& Figures(const Design& design, const DesignBasis& basis);
  std::optional<DesignFigures> figures_;
  DesignBasis figuresBasis_;
};

}  // namespace tarvex
