/*
 * Opens the Q field's context menu from a filter on the field: the field's standard actions, a
 * separator, then the requirement and sections submenus, both reporting a change through the same
 * callback.
 */
#include "extras/q_field_menu.h"

#include <QLineEdit>
#include <QMenu>
#include <memory>

#include "extras/key_chord.h"
#include "extras/requirement_menu.h"
#include "extras/sections_menu.h"

namespace tarvex {

QFieldMenu::QFieldMenu(RequirementChoice& choice, SectionsChoice& sections, QLineEdit& qField,
                       std::function<void()> changed)
    : choice_(choice), sections_(sections), field_(qField), changed_(std::move(changed)) {
  qField.installEventFilter(this);
}

bool QFieldMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &field_) return false;
  // From the keyboard the menu opens under the field's left end, where the text starts.
  const QPoint atCaret = field_.mapToGlobal(field_.rect().bottomLeft());
  const std::optional<QPoint> at = ContextMenuPoint(event, atCaret);
  // Events that ask for no menu pass on to the field untouched. Handled ones return true, so the
  // field does not also open its own menu.
  if (!at) return false;
  Show(*at);
  return true;
}

void QFieldMenu::Show(const QPoint& point) {
  // The menu is owned here and deleted when exec returns, after a choice or a dismissal.
  const std::unique_ptr<QMenu> menu(field_.createStandardContextMenu());
  menu->setObjectName(QStringLiteral("tarvex_q_menu"));
  menu->addSeparator();
  AddRequirementMenu(*menu, choice_, changed_);
  AddSectionsMenu(*menu, sections_, changed_);
  menu->exec(point);
}

}  // namespace tarvex
