#pragma once

#include "analysis/requirement.h"

namespace tarvex {

// The requirement that networks and Qs are held against, and the coil Q that stands for the
// coils of every figure quoting one loss. Chosen in the display's and the Q field's menus, it
// lasts while the program runs and is kept nowhere else. At start it asks nothing, with coils
// of Q 100.
class RequirementChoice {
 public:
  const Requirement& Chosen() const { return requirement_; }
  // The coil Q of the loss that the copies and the comparison quote.
  double CoilQ() const { return requirement_.coilQ; }
  void Choose(const Requirement& requirement) { requirement_ = requirement; }

 private:
  Requirement requirement_;
};

}  // namespace tarvex
