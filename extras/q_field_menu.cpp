#include "extras/q_field_menu.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <memory>

#include "extras/key_chord.h"
#include "extras/requirement_menu.h"

namespace tarvex {

QFieldMenu::QFieldMenu(RequirementChoice& choice, QLineEdit& qField, std::function<void()> changed)
    : choice_(choice), field_(qField), changed_(std::move(changed)) {
  qField.installEventFilter(this);
}

bool QFieldMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &field_) return false;
  // From the keyboard the menu opens under the field's left end, where the text starts.
  const QPoint atCaret = field_.mapToGlobal(field_.rect().bottomLeft());
  switch (event->type()) {
    case QEvent::KeyPress:
      if (!IsChord(*static_cast<QKeyEvent*>(event), Qt::Key_F10, Qt::ShiftModifier)) return false;
      Show(atCaret);
      return true;
    case QEvent::ContextMenu: {
      const auto* menu = static_cast<QContextMenuEvent*>(event);
      Show(menu->reason() == QContextMenuEvent::Keyboard ? atCaret : menu->globalPos());
      return true;
    }
    default:
      return false;
  }
}

void QFieldMenu::Show(const QPoint& point) {
  const std::unique_ptr<QMenu> menu(field_.createStandardContextMenu());
  menu->setObjectName(QStringLiteral("tarvex_q_menu"));
  menu->addSeparator();
  AddRequirementMenu(*menu, choice_, changed_);
  menu->exec(point);
}

}  // namespace tarvex
