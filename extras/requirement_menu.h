#pragma once

#include <functional>

class QMenu;

namespace tarvex {

class RequirementChoice;

// Adds the submenu "Requirement" to a menu: four groups of exclusive, checkable choices (the
// harmonics, the match width, the loss and the coil Q) with a separator between groups, the
// current choice checked. Choosing one changes the choice and then calls `changed`, which must
// only note the change: what the requirement asks is worked out after the menu has gone.
void AddRequirementMenu(QMenu& menu, RequirementChoice& choice, std::function<void()> changed);

}  // namespace tarvex
