#include "extras/q_description.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "extras/announcer.h"
#include "extras/display_view.h"
#include "extras/q_trade_cache.h"

namespace tarvex {

QDescription::QDescription(const DisplayView& view, QTradeCache& cache, QWidget& qField)
    : view_(view), cache_(cache), field_(qField), soon_(new QTimer(this)) {
  field_.installEventFilter(this);
  soon_->setSingleShot(true);
  soon_->setInterval(0);
  connect(soon_, &QTimer::timeout, this, [this] { Write(); });
}

void QDescription::Write() {
  soon_->stop();
  const std::optional<CheckedEntries> entries = view_.CheckedForQ();
  if (entries == written_) return;
  written_ = entries;
  field_.setAccessibleDescription(entries ? cache_.Text(*entries) : QString());
}

void QDescription::Refresh() {
  if (!field_.hasFocus() || view_.CheckedForQ() == written_) return;
  if (Announcer::Listening()) {
    Write();
  } else {
    soon_->start();
  }
}

void QDescription::Rewrite() {
  written_.reset();
  if (view_.CheckedForQ()) soon_->start();
}

bool QDescription::eventFilter(QObject* watched, QEvent* event) {
  // The focus arrives here before the announcer hands the field its prompt, which then goes
  // before the description written now.
  if (watched == &field_ && event->type() == QEvent::FocusIn) {
    if (Announcer::Listening()) {
      Write();
    } else if (view_.CheckedForQ() != written_) {
      soon_->start();
    }
  }
  return false;
}

}  // namespace tarvex
