#pragma once

#include <string>
#include <string_view>

namespace tarvex {

// The controls of the one window, in tab order.
enum class Control {
  Command1,
  cmd_Continue,
  txt_RS,
  txt_RL,
  txt_F0,
  txt_Q,
  lbl_RS,
  lbl_RL,
  lbl_F0,
  lbl_Instruct,
  lbl_Q,
  txt_Values,
  cmd_GetLC,
  cmd_NewLC,
  lbl_Num,
  txt_Num,
  cmd_StartOver,
  cmd_Go,
};
inline constexpr int kControlCount = 18;

// The line break of the multi-line texts (prompts, results): carriage return, line feed.
inline constexpr std::string_view kLineBreak = "\r\n";

// What the calculation module may do to the window. Texts are UTF-8; multi-line texts use
// kLineBreak between lines and GetText gives back exactly what SetText set.
class WindowOps {
 public:
  virtual ~WindowOps() = default;
  virtual std::string GetText(Control field) const = 0;
  virtual void SetText(Control field, std::string_view text) = 0;
  virtual void SetVisible(Control control, bool visible) = 0;
  virtual void SetFocus(Control field) = 0;
  // Modal: returns once the user has dismissed the box.
  virtual void ShowMessage(std::string_view text, std::string_view title) = 0;
};

}  // namespace tarvex
