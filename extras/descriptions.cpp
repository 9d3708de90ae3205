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
      numberField_(numberField),
      display_(display),
      completeSoon_(new QTimer(this)) {
  numberField.setAccessibleDescription(ChartDescription());
  numberField.installEventFilter(this);
  display.installEventFilter(this);
  completeSoon_->setSingleShot(true);
  completeSoon_->setInterval(0);
  connect(completeSoon_, &QTimer::timeout, this, [this] {
    Complete();
    CompleteChart();
  });
}

void Descriptions::Refresh() {
  std::optional<Design> design = view_.ShownDesign();
  std::optional<NoValues> why = design ? std::nullopt : view_.ShownNoValues();
  const int network = view_.ShownNetwork(design);
  const bool same = design ? design_ && SameDesign(*design, *design_) : !design_;
  if (same && network == network_ && why == why_) return;
  // The network-number field never keeps the comparison of a design no longer shown: its
  // fourteen lines alone come back at once, and the new comparison follows off the click.
  if (chartDesign_ && !(design && SameDesign(*design, *chartDesign_))) {
    numberField_.setAccessibleDescription(ChartDescription());
    chartDesign_.reset();
  }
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
  // So do the requirement's ranges of the comparison, which the display's menu copies.
  if (design_ && (QAccessible::isActive() || cache_.Asked().Asks())) completeSoon_->start();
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
  if (chartDesign_) CompleteChart();
  if (!complete_) return;
  complete_ = false;
  Complete();
}

void Descriptions::CompleteChart() {
  const std::optional<Design> design = view_.ShownDesign();
  if (!design) return;
  const PartSeries series = parts_.Series();
  const Requirement asked = cache_.Asked();
  if (chartDesign_ && SameDesign(*design, *chartDesign_) && chartSeries_ == series &&
      chartRequirement_ == asked) {
    return;
  }
  numberField_.setAccessibleDescription(ChartDescription(cache_.Compared(*design, series)));
  chartDesign_ = design;
  chartSeries_ = series;
  chartRequirement_ = asked;
}

bool Descriptions::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (watched == &display_) Complete();
    if (watched == &numberField_) CompleteChart();
  }
  return false;
}

}  // namespace tarvex
