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
  const std::optional<Design>& design = view_.ShownDesign();
  std::optional<NoValues> why = design ? std::nullopt : view_.ShownNoValues();
  const int network = view_.ShownNetwork(design);
  const unsigned result = view_.ResultCount();
  if (result_ == result && network == network_ && why == why_) return;
  // The network-number field never keeps the comparison of a design no longer shown: its
  // fourteen lines alone come back at once, and the new comparison follows off the click.
  if (chartBasis_ && !(design && chartBasis_->result == result)) {
    numberField_.setAccessibleDescription(ChartDescription());
    chartBasis_.reset();
  }
  QString brief;
  if (design) {
    // Of the design in the sections chosen, as the card and the copies are.
    const Sectioned& taken = cache_.Taken(*design, result);
    brief = taken.design ? DesignDescription(BriefFigures(*taken.design, parts_.Series()))
                         : ArrangementDescription(design->network, taken.why);
  } else if (network != 0) {
    brief = ArrangementDescription(network, why);
  }
  display_.setAccessibleDescription(brief);
  result_ = result;
  network_ = network;
  why_ = std::move(why);
  complete_ = false;
  // The lines that need the response are worked out when a card, the menu or the focus first
  // asks for them; a screen reader gets them as soon as the click is over.
  // So do the requirement's ranges of the comparison, which the display's menu copies.
  if (design && (QAccessible::isActive() || cache_.Asked().Asks())) completeSoon_->start();
}

void Descriptions::Complete() {
  const std::optional<Design>& design = view_.ShownDesign();
  if (!design) return;
  const unsigned result = view_.ResultCount();
  if (complete_ && result_ == result) return;
  display_.setAccessibleDescription(cache_.DesignText(*design, result, parts_.Series()));
  result_ = result;
  network_ = design->network;
  why_.reset();
  complete_ = true;
}

void Descriptions::Rewrite() {
  if (chartBasis_) CompleteChart();
  if (complete_) {
    complete_ = false;
    Complete();
    return;
  }
  // The brief description follows the sections chosen too.
  result_.reset();
  Refresh();
}

void Descriptions::CompleteChart() {
  const std::optional<Design>& design = view_.ShownDesign();
  if (!design) return;
  const PartSeries series = parts_.Series();
  const unsigned result = view_.ResultCount();
  const DesignBasis basis = cache_.Basis(result, series);
  if (chartBasis_ == basis) return;
  numberField_.setAccessibleDescription(ChartDescription(cache_.Compared(*design, result, series)));
  chartBasis_ = basis;
}

bool Descriptions::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (watched == &display_) Complete();
    if (watched == &numberField_) CompleteChart();
  }
  return false;
}

}  // namespace tarvex
