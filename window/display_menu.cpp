/*
 * Opens the display's context menu from the mouse, the menu key or Shift+F10, at the caret
 * whenever the keyboard asks. The menu is the field's standard edit menu. While a design is shown,
 * it also gets a separator and three copy actions, after the description has been completed.
 */
#include "window/display_menu.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <memory>

#include "calc/design_text.h"
#include "window/descriptions.h"
#include "window/display_view.h"
#include "window/menu_builder.h"

namespace tarvex {

DisplayMenu::DisplayMenu(const DisplayView& view, Descriptions& descriptions,
                         QPlainTextEdit& display)
    : view_(view), descriptions_(descriptions), display_(display) {
  // Both are watched: mouse context-menu events reach the viewport, key presses reach the display
  // itself.
  display.installEventFilter(this);
  display.viewport()->installEventFilter(this);
}

bool DisplayMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &display_ && watched != display_.viewport()) return false;
  const QPoint atCaret = display_.mapToGlobal(display_.cursorRect().bottomLeft());
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      // Only Shift with F10 opens the menu; the keypad flag is masked off, and any other key or
      // modifier passes on to the display.
      if (key->key() != Qt::Key_F10 ||
          (key->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier) {
        return false;
      }
      Show(atCaret);
      return true;
    }
    case QEvent::ContextMenu: {
      const auto* menu = static_cast<QContextMenuEvent*>(event);
      // A menu asked for from the keyboard opens at the caret's bottom left, a mouse one where the
      // pointer was.
      Show(menu->reason() == QContextMenuEvent::Keyboard ? atCaret : menu->globalPos());
      return true;
    }
    default:
      return false;
  }
}

void DisplayMenu::Show(const QPoint& point) {
  // The menu is owned here and destroyed once the modal exec below returns.
  const std::unique_ptr<QMenu> menu(
      display_.createStandardContextMenu(display_.viewport()->mapFromGlobal(point)));
  menu->setObjectName(QStringLiteral("tarvex_display_menu"));
  if (std::optional<Design> design = view_.ShownDesign()) {
    descriptions_.Complete();
    menu->addSeparator();
    MenuBuilder builder(*menu, std::move(*design));
    AddDesignActions(builder);
  }
  menu->exec(point);
}

void DisplayMenu::AddDesignActions(MenuBuilder& menu) {
  menu.AddCopy(QStringLiteral("Copy Values with Units"), &ValuesWithUnits);
  menu.AddCopy(QStringLiteral("Copy SPICE Netlist"), &SpiceNetlist);
  menu.AddCopy(QStringLiteral("Copy E24 Values"), &E24Values);
}

}  // namespace tarvex
