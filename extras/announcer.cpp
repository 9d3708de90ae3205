#include "extras/announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace tarvex {

Announcer::Announcer(QWidget& window) : window_(window) {
  // The toolkit reports a new focus before it tells an assistive technology about it, so a
  // description set here is in place when the reader asks for it.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now == nullptr || now->window() != &window_) return;
    if (!waiting_.isEmpty()) {
      Carry(now);
    } else if (now == carrier_) {
      // Back before its own description was: the text has been heard, and is not said again.
      GiveBack();
    }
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
  ++carries_;
  carrier_ = control;
  carrierOwn_ = control->accessibleDescription();
  // The control's own description still follows: a reader hears the prompt, then what the
  // control itself offers (the Q field, how the design moves with Q).
  carried_ = carrierOwn_.isEmpty() ? waiting_ : waiting_ + QLatin1Char('\n') + carrierOwn_;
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
        [this, carry = carries_] {
          if (carry == carries_) GiveBack();
        },
        Qt::QueuedConnection);
  }
  return false;
}

}  // namespace tarvex
