#pragma once

#include "extras/card_cache.h"
#include "extras/card_router.h"
#include "extras/descriptions.h"
#include "extras/display_menu.h"
#include "extras/parts_choice.h"
#include "extras/q_description.h"
#include "extras/q_field_menu.h"
#include "extras/q_trade_cache.h"
#include "extras/requirement_choice.h"
#include "extras/sections_choice.h"

class QPlainTextEdit;
class QWidget;

namespace tarvex {

class DisplayView;

// What the window offers on top of its eighteen controls, each part in its own class: the
// cards (CardRouter shows them, CardCache keeps them), the screen-reader descriptions
// (Descriptions), the display's context menu (DisplayMenu) and the series of standard parts
// chosen there (PartsChoice). They see the window only through the read-only DisplayView it
// gives them. A click only has the brief description written (the elements and the facts);
// drawings and the response are worked out when a user, or a listening screen reader, first
// asks for them.
class WindowExtras {
 public:
  // The controls the extras attach to.
  struct Controls {
    QWidget* numberField;  // the chart's card and description
    QWidget* numberLabel;  // the chart's card
    QWidget* goButton;     // the chart's card
    QPlainTextEdit* display;
    QWidget* qField;  // how the design moves with Q: its card and description
    QWidget* qLabel;  // its card
  };

  WindowExtras(const DisplayView& view, const Controls& controls);

  // Brings what depends on the display up to date; called once at the end of every click.
  void Refresh() {
    descriptions_.Refresh();
    qDescription_.Refresh();
  }

 private:
  // The requirement changed in a menu: what follows it is written again once the menu has gone.
  void RequirementChanged();

  PartsChoice parts_;
  RequirementChoice requirement_;
  SectionsChoice sections_;
  CardCache cache_;
  QTradeCache qCache_;
  Descriptions descriptions_;
  QDescription qDescription_;
  CardRouter router_;
  DisplayMenu menu_;
  QFieldMenu qMenu_;
};

}  // namespace tarvex
