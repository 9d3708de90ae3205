#include "extras/window_extras.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace tarvex {

WindowExtras::WindowExtras(const DisplayView& view, const Controls& controls)
    : cache_(&requirement_, &sections_),
      qCache_(&requirement_, &sections_),
      descriptions_(view, parts_, cache_, *controls.numberField, *controls.display),
      qDescription_(view, qCache_, *controls.qField, &sections_),
      router_(view, parts_, cache_, descriptions_,
              {controls.numberField, controls.numberLabel, controls.goButton}, *controls.display,
              qCache_, {controls.qField, controls.qLabel}),
      menu_(view, parts_, descriptions_, *controls.display),
      qMenu_(requirement_, sections_, *qobject_cast<QLineEdit*>(controls.qField),
             [this] { RequirementChanged(); }) {
  menu_.OfferRequirement(requirement_, cache_, [this] { RequirementChanged(); });
  // A count of sections changes what the requirement's ranges and every figure are of, so it
  // is followed as a change of the requirement is.
  menu_.OfferSections(sections_, [this] { RequirementChanged(); });
}

void WindowExtras::RequirementChanged() {
  // A menu's choice itself stays quick: the ranges are searched just after it.
  QTimer::singleShot(0, &descriptions_, [this] {
    descriptions_.Rewrite();
    // The copy of the comparison then finds the new ranges worked out.
    if (requirement_.Chosen().Asks()) descriptions_.CompleteChart();
    qDescription_.Rewrite();
  });
}

}  // namespace tarvex
