#pragma once

namespace tarvex {

// How many sections of the chosen network the card, the descriptions and the copies show: one
// (at start), two or three. Chosen in the display's and the Q field's menus, it lasts while the
// program runs and is kept nowhere else. The display itself always shows the one section that
// "Get LC" designs.
class SectionsChoice {
 public:
  int Count() const { return count_; }
  void Choose(int count) { count_ = count >= 1 && count <= 3 ? count : 1; }

 private:
  int count_ = 1;
};

}  // namespace tarvex
