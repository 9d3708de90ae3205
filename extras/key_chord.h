#pragma once

#include <QKeyEvent>

namespace tarvex {

// Whether a key press is `key` with exactly `modifiers` held. The keypad's flag is not a key
// the user holds: Enter on the keypad counts as Enter.
inline bool IsChord(const QKeyEvent& press, int key, Qt::KeyboardModifiers modifiers) {
  return press.key() == key && (press.modifiers() & ~Qt::KeypadModifier) == modifiers;
}

}  // namespace tarvex
