#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>

#include "window/form1.h"

// Takes a loaded window to the step where "Get LC" shows, with the typical design entered:
// network 1, RS 50, RL 200, F0 1000 kHz, Q 3.
inline void EnterTypicalDesign(tarvex::Form1& form) {
  using tarvex::Control;
  form.SetText(Control::txt_Num, "1");
  form.cmd_Go_Click();
  form.SetText(Control::txt_RS, "50");
  form.SetText(Control::txt_RL, "200");
  form.SetText(Control::txt_F0, "1000");
  form.cmd_Continue_click();
  form.SetText(Control::txt_Q, "3");
}

// Chooses an item of the display's "Sections" submenu, as a user does through its menu.
inline bool ChooseSections(QPlainTextEdit* display, const QString& item) {
  bool chosen = false;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* a : menu->actions()) {
      if (a->text() != "Sections" || a->menu() == nullptr) continue;
      for (QAction* c : a->menu()->actions()) {
        if (c->text() != item) continue;
        c->trigger();
        chosen = true;
      }
    }
    menu->close();
  });
  QWidget* viewport = display->viewport();
  const QPoint at = viewport->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
  QApplication::sendEvent(viewport, &event);
  QApplication::processEvents();
  return chosen;
}
