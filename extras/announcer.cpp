#include "extras/announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

namespace tarvex {

Announcer::Announcer(QWidget& window) : window_(window) {
  // The toolkit reports a new focus before it tells an assistive technology about it, so a
  // description set here is in place when the reader asks for it.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    // The window losing the focus (to a message box, to another program) moves nothing within
    // it: a text waiting or carried stays for the focus that comes back with the window, which a
    // reader then hears afresh.
    if (now == nullptr || now->window() != &window_) return;
    if (!waiting_.isEmpty()) {
      Carry(now);
    } else if (now == carrier_) {
      // Back before its own description was: the text has been heard, and is not said again.
      if (leaving_) GiveBack();
    } else if (carrier_ != nullptr && !leaving_) {
      // Given back once the focus has arrived where it goes: a reader then hears no change of
      // the control that it has just left.
      leaving_ = true;
      QMetaObject::invokeMethod(
          this,
          [this, carry = carries_] {
            if (carry == carries_) GiveBack();
          },
          Qt::QueuedConnection);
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
  // The focus is in the window, so any move of it has come and taken the text: a text left
  // waiting went with no focus move, and is dropped. Without the focus (a message box has just
  // closed and the window manager has yet to hand the window back) the toolkit knows no
  // focused control at all, and the text waits for the focus that comes back with the window.
  const QWidget* focus = QApplication::focusWidget();
  if (focus != nullptr && focus->window() == &window_) waiting_.clear();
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
}

// Puts back the carrier's own description, unless something else has replaced the text since.
void Announcer::GiveBack() {
  leaving_ = false;
  if (carrier_ == nullptr) return;
  if (carrier_->accessibleDescription() == carried_)
    carrier_->setAccessibleDescription(carrierOwn_);
  carrier_ = nullptr;
}

}  // namespace tarvex
