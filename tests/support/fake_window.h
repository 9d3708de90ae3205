/*
 * Stands in for the window so the calculation module can be driven without one. Each WindowOps
 * call lands in a public field, one slot per control, indexed by the control's enum value. A test
 * can then read back every text, each control's visibility, the last focused control and every
 * message shown, in the order shown.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/window_ops.h"

// Records what the calculation module does to the window, without any window.
class FakeWindow : public tarvex::WindowOps {
 public:
  using Control = tarvex::Control;

  std::string GetText(Control field) const override { return texts[Index(field)]; }
  void SetText(Control field, std::string_view text) override {
    texts[Index(field)] = std::string(text);
  }
  void SetVisible(Control control, bool visible) override {
    this->visible[Index(control)] = visible;
  }
  void SetFocus(Control field) override { focus = field; }
  void ShowMessage(std::string_view text, std::string_view title) override {
    messages.emplace_back(std::string(text), std::string(title));
  }

  // Unlike GetText, this gives a writable reference, so a test can type into a field before the
  // module reads it.
  std::string& text(Control c) { return texts[Index(c)]; }
  bool isVisible(Control c) const { return visible[Index(c)]; }

  std::array<std::string, tarvex::kControlCount> texts{};
  std::array<bool, tarvex::kControlCount> visible{};
  std::optional<Control> focus;
  std::vector<std::pair<std::string, std::string>> messages;

 private:
  static std::size_t Index(Control c) { return static_cast<std::size_t>(c); }
};
