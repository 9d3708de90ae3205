#pragma once

#include <QFont>
#include <QPalette>
#include <QString>
#include <optional>
#include <string>

#include "analysis/design_at_q.h"
#include "analysis/q_trade.h"
#include "draw/canvas.h"
#include "draw/q_card.h"
#include "extras/card_look.h"

namespace tarvex {

class RequirementChoice;
class SectionsChoice;

// The Q field's card and description: how the design moves with Q for what the last check
// left. The trade-off is worked out once per check and kept, so that the card, redrawn with
// another Q marked, and the description read it instead of working it out again.
class QTradeCache {
 public:
  // The requirement chosen, whose ranges the card and the description give and whose coil Q
  // the lines quote the loss at; none (as at start) without a choice. The sections chosen, into
  // which every design of the card and the description is split; one section without a choice.
  explicit QTradeCache(const RequirementChoice* requirement = nullptr,
                       const SectionsChoice* sections = nullptr)
      : requirement_(requirement), sections_(sections) {}

  // The trade-off of the entries, with the spread the card plots.
  const QTrade& Trade(const CheckedEntries& entries);

  // The card, with the Q that the field reads marked when it lies on the axis.
  const draw::Drawing& Card(const CheckedEntries& entries, const std::string& qField,
                            const QFont& font, const QPalette& palette, qreal dpr);

  // The description: the heading and one line per Q of the list.
  const QString& Text(const CheckedEntries& entries);

  // How many sections the card and the description follow now.
  int Sections() const;

  // The card's content, for tests and the bench: the marked Q from the field's text.
  draw::QCardContent Content(const CheckedEntries& entries, const std::string& qField);

 private:
  Requirement Asked() const;
  // Whether the kept trade-off is of these entries and of what is chosen now.
  bool Holds(const CheckedEntries& entries) const;

  const RequirementChoice* requirement_;
  const SectionsChoice* sections_;
  std::optional<QTrade> trade_;

  // What the Q field's card and lines are made from, compared whole: the entries of the check,
  // the requirement and the sections chosen.
  struct Basis {
    CheckedEntries entries;
    Requirement requirement{};
    int sections = 1;
    bool operator==(const Basis&) const = default;
  };
  Basis BasisOf(const CheckedEntries& entries) const;
  struct CardKey {
    CardLook look;
    Basis basis;
    std::optional<double> mark;  // the Q marked across the panels
    bool operator==(const CardKey&) const = default;
  };
  std::optional<CardKey> cardKey_;
  draw::Drawing card_;

  std::optional<Basis> textBasis_;
  QString text_;
};

// The points of the card's spread: enough for smooth curves and a band that divides in two at
// a Q the axis can place to a pixel or two.
inline constexpr int kQCardPoints = 81;

}  // namespace tarvex
