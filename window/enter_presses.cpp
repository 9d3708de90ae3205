/*
 * Installs a filter that turns an unmodified Enter or Return key press into one click of the
 * watched button.
 */
#include "window/enter_presses.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include "extras/key_chord.h"

namespace tarvex {
namespace {

class EnterPresses : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!IsChord(*key, Qt::Key_Return, Qt::NoModifier) &&
        !IsChord(*key, Qt::Key_Enter, Qt::NoModifier)) {
      return false;
    }
    // A held key presses once, as a held Space does.
    if (!key->isAutoRepeat()) static_cast<QAbstractButton*>(watched)->click();
    // Auto-repeats are consumed too, so a held key never reaches the button's own key handling.
    return true;
  }
};

}  // namespace

// The filter is a child of the button, so it is destroyed with it.
void PressOnEnter(QAbstractButton* button) { button->installEventFilter(new EnterPresses(button)); }

}  // namespace tarvex
