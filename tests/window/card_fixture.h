#pragma once

#include <QMenu>
#include <QTimer>
#include <functional>

#include "form_fixture.h"
#include "window/hover_card.h"

// The floating card as the user sees it, or nullptr while none is shown.
inline const tarvex::HoverCard* ShownCard() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == "tarvex_card" && w->isVisible()) {
      return static_cast<const tarvex::HoverCard*>(w);
    }
  }
  return nullptr;
}

// Rests the pointer on a point of the widget, as a user does, until the card comes up.
inline const tarvex::HoverCard* Hover(QWidget* widget, QPoint point = {}) {
  if (point.isNull()) point = widget->rect().center();
  QTest::mouseMove(widget, point - QPoint(3, 0));
  QTest::mouseMove(widget, point);
  [[maybe_unused]] const bool shown = QTest::qWaitFor([] { return ShownCard() != nullptr; }, 3000);
  return ShownCard();
}

// The typical design through the real widgets: network 1, RS 50, RL 200, F0 1000 kHz, Q 3.
inline void TypicalDesign(StartedForm& f, const QString& network = "1") {
  f.go(network);
  f.enter("50", "200", "1000");
  QVERIFY(f.click(Control::cmd_Continue));
  f.type(Control::txt_Q, "3");
  QVERIFY(f.click(Control::cmd_GetLC));
}

// Captions of a menu without their accelerator marks and shortcuts.
inline QString PlainCaption(const QAction* a) { return a->text().remove('&').section('\t', 0, 0); }

// Opens a context menu with `open`, records its captions, and chooses the action captioned
// `choose` (none if empty) as a user would.
inline QStringList UseMenu(const std::function<void()>& open, const QString& choose = {}) {
  QStringList captions;
  bool opened = false;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    opened = true;
    QAction* chosen = nullptr;
    for (QAction* a : menu->actions()) {
      if (a->isSeparator()) continue;
      captions << PlainCaption(a);
      if (PlainCaption(a) == choose) chosen = a;
    }
    if (chosen != nullptr) {
      menu->setActiveAction(chosen);
      QTest::keyClick(menu, Qt::Key_Return);
    } else {
      menu->close();
    }
  });
  open();
  if (!opened) captions << "(no menu)";
  return captions;
}

// A right click in the middle of the display field: the press, and the context-menu event
// that the window system makes of it.
inline void RightClickDisplay(StartedForm& f) {
  QWidget* viewport = qobject_cast<QPlainTextEdit*>(f.w(Control::txt_Values))->viewport();
  const QPoint at = viewport->rect().center();
  QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, at);
  QContextMenuEvent menu(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
  QApplication::sendEvent(viewport, &menu);
  QTest::mouseRelease(viewport, Qt::RightButton, Qt::NoModifier, at);
}

// The menu key, as the window system delivers it: a context-menu event from the keyboard.
inline void MenuKeyOnDisplay(StartedForm& f) {
  QWidget* display = f.w(Control::txt_Values);
  display->setFocus();
  QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
  QApplication::sendEvent(display, &menu);
}
