#pragma once

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <optional>

namespace tarvex {

// Whether a key press is `key` with exactly `modifiers` held. The keypad's flag is not a key
// the user holds: Enter on the keypad counts as Enter.
inline bool IsChord(const QKeyEvent& press, int key, Qt::KeyboardModifiers modifiers) {
  return press.key() == key && (press.modifiers() & ~Qt::KeypadModifier) == modifiers;
}

// Where a context menu asked for by `event` opens: at the pointer for a right click, at
// `atCaret` for the menu key or Shift+F10; nothing for any other event.
inline std::optional<QPoint> ContextMenuPoint(QEvent* event, const QPoint& atCaret) {
  switch (event->type()) {
    case QEvent::KeyPress:
      if (!IsChord(*static_cast<QKeyEvent*>(event), Qt::Key_F10, Qt::ShiftModifier)) break;
      return atCaret;
    case QEvent::ContextMenu: {
      const auto* menu = static_cast<QContextMenuEvent*>(event);
      return menu->reason() == QContextMenuEvent::Keyboard ? atCaret : menu->globalPos();
    }
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace tarvex
