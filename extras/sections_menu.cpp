/*
 * Builds the "Sections" submenu of three exclusive counts, checking the one the choice holds and
 * setting a new count when one is triggered.
 */
#include "extras/sections_menu.h"

#include <QActionGroup>
#include <QMenu>
#include <array>

#include "extras/sections_choice.h"

namespace tarvex {

void AddSectionsMenu(QMenu& menu, SectionsChoice& choice, std::function<void()> changed) {
  QMenu* submenu = menu.addMenu(QStringLiteral("Sections"));
  submenu->setObjectName(QStringLiteral("tarvex_sections_menu"));
  auto* exclusive = new QActionGroup(submenu);
  exclusive->setExclusive(true);
  const std::array<const char*, 3> captions{"One Section", "Two Sections", "Three Sections"};
  for (int count = 1; count <= 3; ++count) {
    QAction* action =
        submenu->addAction(QString::fromLatin1(captions[static_cast<std::size_t>(count - 1)]));
    action->setCheckable(true);
    action->setChecked(choice.Count() == count);
    exclusive->addAction(action);
    QObject::connect(action, &QAction::triggered, submenu, [&choice, count, changed] {
      // Choosing the count already held does not call changed, so nothing is worked out again.
      if (choice.Count() == count) return;
      choice.Choose(count);
      changed();
    });
  }
}

}  // namespace tarvex
