#pragma once

#include <QFont>
#include <QPalette>
#include <optional>

#include "analysis/design.h"
#include "analysis/design_at_q.h"
#include "calc/no_values.h"

namespace tarvex {

// What the display shows, read-only: all that the card, the descriptions and the display's menu
// know of the window. The window implements it from its own state and hands it to them, so they
// never reach into the window, and they always agree with the display because they ask it
// afresh instead of keeping a copy.
class DisplayView {
 public:
  // The design whose result the display shows, as "Get LC" computed it; nothing while it shows
  // a prompt, or a result the calculation could not write.
  virtual const std::optional<Design>& ShownDesign() const = 0;

  // Why the display shows no values where "Get LC" computed none: nothing while it shows a
  // result, a prompt, or nothing computed (a fractional network number).
  virtual const std::optional<NoValues>& ShownNoValues() const = 0;

  // Rises with every click that puts a new result on the display or takes one off it, so that
  // what is kept for the shown result is kept under this count instead of the design compared
  // field by field.
  virtual unsigned ResultCount() const = 0;

  // The network chosen with "Go" (1 to 14) while its steps are under way, or 0: before "Go",
  // after "New Number?", and for a network number that is not one of the fourteen.
  virtual int ChosenNetwork() const = 0;

  // While the Q field is shown, what the last check of the fields left ("Continue", "Get LC" or
  // "Change Vals ?"): the Q field's card and description work from it. Nothing while the field
  // is hidden, or when the network number names none of the fourteen.
  virtual std::optional<CheckedEntries> CheckedForQ() const = 0;
  // The Q field's text.
  virtual std::string QFieldText() const = 0;

  // The font and palette the cards are drawn with.
  virtual QFont CardFont() const = 0;
  virtual QPalette CardPalette() const = 0;

  // The network whose card the display offers: the shown design's, or the one that "Get LC"
  // computed no values for, else the chosen one; 0 for none. The second form takes the shown
  // design that a caller has already read.
  int ShownNetwork() const { return ShownNetwork(ShownDesign()); }
  int ShownNetwork(const std::optional<Design>& shown) const {
    if (shown) return shown->network;
    if (const std::optional<NoValues> why = ShownNoValues()) return why->network;
    return ChosenNetwork();
  }

 protected:
  ~DisplayView() = default;
};

}  // namespace tarvex
