/*
 * Keeps the Q field's accessible description in step with the view's last check and the sections
 * chosen, taking its text from the cache. The focus filter and Refresh both write at once while
 * the announcer listens, and otherwise start a zero-interval timer whose single shot calls Write
 * after the current event.
 */
#include "extras/q_description.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "extras/announcer.h"
#include "extras/display_view.h"
#include "extras/q_trade_cache.h"
#include "extras/sections_choice.h"

namespace tarvex {

QDescription::QDescription(const DisplayView& view, QTradeCache& cache, QWidget& qField,
                           const SectionsChoice* sections)
    : view_(view), cache_(cache), field_(qField), sections_(sections), soon_(new QTimer(this)) {
  field_.installEventFilter(this);
  soon_->setSingleShot(true);
  // A zero interval fires once control returns to the event loop; being single shot, several
  // starts before then still give one write.
  soon_->setInterval(0);
  connect(soon_, &QTimer::timeout, this, [this] { Write(); });
}

int QDescription::Sections() const { return sections_ ? sections_->Count() : 1; }

bool QDescription::UpToDate() const {
  // With no entries checked, the reset state compares equal, so an empty description is never
  // written over itself.
  return view_.CheckedForQ() == written_ && writtenSections_ == Sections();
}

void QDescription::Write() {
  // Stopping the timer first keeps a pending deferred write from repeating this one.
  soon_->stop();
  if (UpToDate()) return;
  const std::optional<CheckedEntries> entries = view_.CheckedForQ();
  written_ = entries;
  writtenSections_ = Sections();
  // With no entries left by the check, the description is emptied.
  field_.setAccessibleDescription(entries ? cache_.Text(*entries) : QString());
}

void QDescription::Refresh() {
  if (!field_.hasFocus() || UpToDate()) return;
  if (Announcer::Listening()) {
    Write();
  } else {
    soon_->start();
  }
}

void QDescription::Rewrite() {
  written_.reset();
  // Once written_ is reset, UpToDate is false whenever there are entries. Without entries it would
  // still hold, so the timer is not started then.
  if (view_.CheckedForQ()) soon_->start();
}

bool QDescription::eventFilter(QObject* watched, QEvent* event) {
  // The focus arrives here before the announcer hands the field its prompt, which then goes
  // before the description written now.
  if (watched == &field_ && event->type() == QEvent::FocusIn) {
    if (Announcer::Listening()) {
      Write();
    } else if (!UpToDate()) {
      soon_->start();
    }
  }
  // Returning false lets the field still receive its focus.
  return false;
}

}  // namespace tarvex
