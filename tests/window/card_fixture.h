#pragma once

#include <QMenu>
#include <QProxyStyle>
#include <functional>

#include "answer_popup.h"
#include "extras/hover_card.h"
#include "form_fixture.h"

// The floating card as the user sees it, or nullptr while none is shown.
inline const tarvex::HoverCard* ShownCard() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == "tarvex_card" && w->isVisible()) {
      return static_cast<const tarvex::HoverCard*>(w);
    }
  }
  return nullptr;
}

// The card readied unseen for the control the pointer came over: its window, hidden, holding a
// drawing; nullptr while there is none.
inline const tarvex::HoverCard* ReadiedCard() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() != "tarvex_card" || w->isVisible()) continue;
    const auto* card = static_cast<const tarvex::HoverCard*>(w);
    if (!card->drawing().isNull()) return card;
  }
  return nullptr;
}

// The drawing a card holds, by identity: copies of one drawing share its commands, so the same
// address is the same drawing, not drawn again. nullptr for no card.
inline const void* DrawnAs(const tarvex::HoverCard* card) {
  return card != nullptr ? static_cast<const void*>(card->drawing().picture.data()) : nullptr;
}

// Notes the tool-tip event that a pointer at rest on the widget makes. An application-wide
// filter sees it before the window's own filters; once the event loop has returned from it, the
// window has handled it, and then shows the card it is going to show for this rest, if any. A
// rest that a card shown over the widget took first (a busy machine can let it end between two
// moves) is not this one.
class ToolTipSeen : public QObject {
 public:
  explicit ToolTipSeen(const QObject* on) : on_(on) { qApp->installEventFilter(this); }
  ~ToolTipSeen() override { qApp->removeEventFilter(this); }
  bool seen = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ToolTip && watched == on_) seen = true;
    return false;
  }

 private:
  const QObject* on_;
};

// The toolkit sends the tool-tip event once the pointer has rested 700 ms. Tests let it rest a
// shorter time: the same event from the same timer, only sooner.
class ShortRest : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return 20;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

// Rests the pointer on a point of the widget, as a user does, until the window has handled the
// rest: the card it shows then, or nullptr where it shows none.
inline const tarvex::HoverCard* Hover(QWidget* widget, QPoint point = {}) {
  if (point.isNull()) point = widget->rect().center();
  if (dynamic_cast<ShortRest*>(QApplication::style()) == nullptr) {
    QApplication::setStyle(new ShortRest);
  }
  ToolTipSeen rest(widget);
  QTest::mouseMove(widget, point - QPoint(3, 0));
  QTest::mouseMove(widget, point);
  // Without the event, no card could ever be expected or ruled out.
  if (!QTest::qWaitFor([&] { return rest.seen; }, 5000)) {
    QTest::qFail("the pointer's rest made no tool-tip event", __FILE__, __LINE__);
  }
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
  const bool opened = AnswerPopup<QMenu>(open, [&](QMenu& menu) {
    QAction* chosen = nullptr;
    for (QAction* a : menu.actions()) {
      if (a->isSeparator()) continue;
      captions << PlainCaption(a);
      if (PlainCaption(a) == choose) chosen = a;
    }
    if (chosen != nullptr) {
      menu.setActiveAction(chosen);
      QTest::keyClick(&menu, Qt::Key_Return);
    }
  });
  if (!opened) captions << "(no menu)";
  return captions;
}

// Opens a context menu with `open`, records the choices of its "Parts Series" submenu, and
// chooses the one captioned `choose` (none if empty).
inline QStringList SeriesMenu(const std::function<void()>& open, const QString& choose = {}) {
  QStringList choices{"(no submenu)"};
  AnswerPopup<QMenu>(open, [&](QMenu& menu) {
    for (QAction* a : menu.actions()) {
      if (PlainCaption(a) != "Parts Series" || a->menu() == nullptr) continue;
      choices.clear();
      QAction* chosen = nullptr;
      for (QAction* c : a->menu()->actions()) {
        choices << PlainCaption(c);
        if (PlainCaption(c) == choose) chosen = c;
      }
      if (chosen != nullptr) chosen->trigger();
    }
  });
  return choices;
}

// Opens a context menu with `open`, records the choices of its submenu captioned `submenu`,
// with the checked one in brackets ("[One Section]"), and chooses the one captioned `choose`
// (none if empty), as a user reopening the menu would.
inline QStringList SubmenuChoices(const std::function<void()>& open, const QString& submenu,
                                  const QString& choose = {}) {
  QStringList choices{"(no submenu)"};
  AnswerPopup<QMenu>(open, [&](QMenu& menu) {
    for (QAction* a : menu.actions()) {
      if (PlainCaption(a) != submenu || a->menu() == nullptr) continue;
      choices.clear();
      QAction* chosen = nullptr;
      for (QAction* c : a->menu()->actions()) {
        choices << (c->isChecked() ? "[" + PlainCaption(c) + "]" : PlainCaption(c));
        if (PlainCaption(c) == choose) chosen = c;
      }
      if (chosen != nullptr) chosen->trigger();
    }
  });
  return choices;
}

// The choice of the "Parts Series" submenu that is checked, or "(none)".
inline QString CheckedSeries(const std::function<void()>& open) {
  QString checked = "(none)";
  AnswerPopup<QMenu>(open, [&](QMenu& menu) {
    for (QAction* a : menu.actions()) {
      if (PlainCaption(a) != "Parts Series" || a->menu() == nullptr) continue;
      for (QAction* c : a->menu()->actions()) {
        if (c->isChecked()) checked = PlainCaption(c);
      }
    }
  });
  return checked;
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
