#pragma once

#include "extras/card_cache.h"
#include "extras/card_router.h"
#include "extras/descriptions.h"
#include "extras/display_menu.h"
#include "extras/q_description.h"
#include "extras/q_trade_cache.h"

class QPlainTextEdit;
class QWidget;

namespace tarvex {

class DisplayView;

// What the window offers on top of its eighteen controls, each part in its own class: the
// cards (CardRouter shows them, CardCache keeps them), the screen-reader descriptions
// (Descriptions) and the display's context menu (DisplayMenu). They see the window only
// through the read-only DisplayView it gives them. Nothing here draws or computes before a
// user first asks for it.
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
  void Refresh() { descriptions_.Refresh(); }

  const CardRouter& cards() const { return router_; }

 private:
  CardCache cache_;
  QTradeCache qCache_;
  Descriptions descriptions_;
  QDescription qDescription_;
  CardRouter router_;
  DisplayMenu menu_;
};

}  // namespace tarvex
