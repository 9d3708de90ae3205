#include "extras/descriptions.h"

#include <QAccessible>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "extras/card_cache.h"
#include "extras/card_content.h"
#include "extras/display_view.h"
#include "extras/parts_choice.h"

namespace tarvex {

Descriptions::Descriptions(const DisplayView& view, const PartsChoice& parts, CardCache& cache,
                           QWidget& numberField, QWidget& display)
    : view_(view),
      parts_(parts),
      cache_(cache),
      display_(display),
      completeSoon_(new QTimer(this)) {
  numberField.setAccessibleDescription(ChartDescription());
  display.installEventFilter(this);
  completeSoon_->setSingleShot(true);
  completeSoon_->setInterval(0);
  connect(completeSoon_, &QTimer::timeout, this, [this] { Complete(); });
}

void Descriptions::Refresh() {
  std::optional<Design> design = view_.ShownDesign();
  std::optional<NoValues> why = design ? std::nullopt : view_.ShownNoValues();
  const int network = view_.ShownNetwork(design);
  const bool same = design ? design_ && SameDesign(*design, *design_) : !design_;
  if (same && network == network_ && why == why_) return;
  QString brief;
  if (design) {
    brief = DesignDescription(FigureOut(*design, parts_.Series(), false));
  } else if (network != 0) {
    brief = ArrangementDescription(network, why);
  }
  display_.setAccessibleDescription(brief);
  design_ = std::move(design);
  network_ = network;
  why_ = std::move(why);
  complete_ = false;
  // The lines that need the response are worked out when a card, the menu or the focus first
  // asks for them; a screen reader gets them as soon as the click is over.
  if (design_ && QAccessible::isActive()) completeSoon_->start();
}

void Descriptions::Complete() {
  const std::optional<Design> design = view_.ShownDesign();
  if (!design) return;
  if (complete_ && design_ && SameDesign(*design, *design_)) return;
  display_.setAccessibleDescription(cache_.DesignText(*design, parts_.Series()));
  design_ = design;
  network_ = design->network;
  complete_ = true;
}

void Descriptions::Rewrite() {
  if (!complete_) return;
  complete_ = false;
  Complete();
}

bool Descriptions::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &display_ && event->type() == QEvent::FocusIn) Complete();
  return false;
}

}  // namespace tarvex
