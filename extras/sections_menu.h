#pragma once

#include <functional>

class QMenu;

namespace tarvex {

class SectionsChoice;

// Adds the submenu "Sections" to a menu: "One Section", "Two Sections" and "Three Sections",
// exclusive and checkable, the current count checked. Choosing one changes the choice and then
// calls `changed`, which must only note the change: what follows it is worked out after the
// menu has gone.
void AddSectionsMenu(QMenu& menu, SectionsChoice& choice, std::function<void()> changed);

}  // namespace tarvex
