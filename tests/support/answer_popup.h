#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

// Closes a popup or a box as a user would who gives up on it: Esc on a box, which a box without
// an escape button ignores if asked to close.
inline void CloseShown(QWidget* shown) {
  if (shown == nullptr) return;
  if (auto* dialog = qobject_cast<QDialog*>(shown)) {
    dialog->reject();
  } else {
    shown->close();
  }
}

// The menu or modal box of the kind asked for that the user has in front of them, or nullptr.
template <typename Popup>
Popup* ShownPopup() {
  if (auto* popup = qobject_cast<Popup*>(QApplication::activePopupWidget())) return popup;
  return qobject_cast<Popup*>(QApplication::activeModalWidget());
}

// Runs `open`, which shows a popup menu or a modal box and returns once it has closed, and
// answers it from inside the event loop that waits for it: `answer` gets it as soon as it shows.
// A popup that `answer` leaves open is closed; so is whatever still blocks `open` five seconds
// on, answered or not, so that a menu that never comes or an answer that misses fails its test
// instead of hanging it. The watch ends with `open`, so it cannot fire later into another
// test. Gives whether `answer` was called; checks belong after this returns, never in `answer`.
template <typename Popup>
bool AnswerPopup(const std::function<void()>& open, const std::function<void(Popup&)>& answer) {
  bool answered = false;
  const QDeadlineTimer bound(5000);
  QTimer watch;
  // The first look comes as soon as the popup's own loop runs, later ones every 10 ms.
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    watch.setInterval(10);
    if (!answered) {
      if (QPointer<Popup> popup = ShownPopup<Popup>()) {
        answered = true;
        answer(*popup);
        if (popup != nullptr && popup->isVisible()) CloseShown(popup);
        return;
      }
    }
    if (bound.hasExpired()) {
      CloseShown(QApplication::activePopupWidget());
      CloseShown(QApplication::activeModalWidget());
    }
  });
  watch.start();
  open();
  return answered;
}
