#pragma once

#include <QObject>
#include <optional>

#include "analysis/part_series.h"
#include "analysis/requirement.h"
#include "calc/no_values.h"
#include "extras/design_basis.h"

class QTimer;
class QWidget;

namespace tarvex {

class CardCache;
class DisplayView;
class PartsChoice;

// What a screen reader hears of the cards: the chart's lines on the network-number field, and
// on the display a description that follows what it shows. At the end of each click the
// display gets the brief description (the elements and the facts, no response); the complete
// one, with the lines that need the response, is filled in when something first asks for it
// (the focus entering the display, a card, the menu) or, while an assistive technology
// listens, as soon as the click is over. The network-number field's lines gain the comparison of
// the fourteen networks in the same way: when the field takes the focus, when the chart's card
// shows, or, while an assistive technology listens, as soon as the click is over.
class Descriptions : public QObject {
 public:
  Descriptions(const DisplayView& view, const PartsChoice& parts, CardCache& cache,
               QWidget& numberField, QWidget& display);

  // Brings the display's description up to date; called once at the end of every click.
  void Refresh();

  // Makes the display's description complete, when it shows a design.
  void Complete();

  // Writes the complete description again where it was complete: the card's choices changed.
  // Where the comparison holds a requirement's ranges, that takes milliseconds: call it after
  // the menu that changed the choice has gone.
  void Rewrite();

  // Gives the network-number field the comparison of the networks for the shown design.
  void CompleteChart();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const DisplayView& view_;
  const PartsChoice& parts_;
  CardCache& cache_;
  QWidget& numberField_;
  QWidget& display_;
  // What the description was written for: a result, or the network chosen before one.
  std::optional<unsigned> result_;
  int network_ = -1;
  std::optional<NoValues> why_;  // why a design chosen has no values, while the display says so
  bool complete_ = false;
  QTimer* completeSoon_;
  // What the comparison that the network-number field's description holds was made from.
  std::optional<DesignBasis> chartBasis_;
};

}  // namespace tarvex
