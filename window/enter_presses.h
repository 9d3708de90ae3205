#pragma once

class QAbstractButton;

namespace tarvex {

// Lets Enter and Return, on the main keyboard or the keypad, press the button while it holds
// the focus, as Space does. The button stays neither default nor auto-default, so Enter typed
// into a text field still presses nothing.
void PressOnEnter(QAbstractButton* button);

}  // namespace tarvex
