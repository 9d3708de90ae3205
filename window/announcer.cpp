#include "window/announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace tarvex {

Announcer::Announcer(QWidget& window) : window_(window) {
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    // The toolkit reports the new focus before it tells an assistive technology about it, so
    // the description is in place when the reader asks for it.
    if (!waiting_.isEmpty() && now != nullptr && now->window() == &window_) Carry(now);
  });
}

Announcer::~Announcer() { GiveBack(); }

bool Announcer::Listening() { return QAccessible::isActive(); }

void Announcer::SayWithNextFocus(const QString& text) {
  GiveBack();
  waiting_ = text;
}

void Announcer::Settle() {
  if (window_.isActiveWindow()) waiting_.clear();
}

void Announcer::Carry(QWidget* control) {
  GiveBack();
  carrier_ = control;
  carried_ = waiting_;
  carrierOwn_ = control->accessibleDescription();
  waiting_.clear();
  control->setAccessibleDescription(carried_);
  control->installEventFilter(this);
}

// Puts back the carrier's own description, unless something else has replaced the text since.
void Announcer::GiveBack() {
  if (carrier_ == nullptr) return;
  carrier_->removeEventFilter(this);
  if (carrier_->accessibleDescription() == carried_)
    carrier_->setAccessibleDescription(carrierOwn_);
  carrier_ = nullptr;
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == carrier_ && event->type() == QEvent::FocusOut) {
    // Given back once the focus has arrived where it goes: a reader then hears no change of the
    // control that it has just left.
    QMetaObject::invokeMethod(
        this,
        [this, left = QPointer<QWidget>(carrier_)] {
          if (carrier_ == left && !carrier_->hasFocus()) GiveBack();
        },
        Qt::QueuedConnection);
  }
  return false;
}

}  // namespace tarvex
