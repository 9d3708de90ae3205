#pragma once

#include <optional>

#include "calc/design.h"

namespace tarvex {

class Form1;

// What the window shows, read back from its own state: the card, the descriptions and the
// menu always agree with the display because they are made from it, never from a copy.

// The network chosen with "Go" (1 to 14), or 0: before "Go", after "New Number?", and for a
// network number that is not one of the fourteen.
int ChosenNetwork(const Form1& form);

// The design whose result the display shows; nothing while it shows a prompt, or a result
// the calculation could not write.
std::optional<Design> ShownDesign(const Form1& form);

}  // namespace tarvex
