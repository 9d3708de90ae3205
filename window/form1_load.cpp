#include "window/form1.h"

namespace tarvex {
namespace {

enum class Extra { None, Hide, Centre, Lock };

struct Place {
  Control control;
  float left, top, width, height;  // units of the 100 by 100 grid
  Extra extra;
};

constexpr Place kLayout[] = {
    {Control::txt_RS, 3, 14, 12, 8, Extra::None},
    {Control::txt_RL, 3, 29, 12, 8, Extra::None},
    {Control::txt_F0, 3, 44, 12, 8, Extra::None},
    {Control::txt_Q, 3, 58, 12, 8, Extra::Hide},
    {Control::lbl_RS, 17, 16, 15, 8, Extra::None},
    {Control::lbl_RL, 17, 31, 15, 8, Extra::None},
    {Control::lbl_F0, 17, 46, 15, 8, Extra::None},
    {Control::lbl_Q, 17, 60, 15, 8, Extra::None},
    {Control::Command1, 12, 85, 10, 8, Extra::None},
    {Control::cmd_Continue, 55, 82, 20, 12, Extra::Hide},
    {Control::cmd_GetLC, 55, 82, 20, 12, Extra::Hide},
    {Control::cmd_NewLC, 55, 82, 22, 12, Extra::Hide},
    {Control::cmd_StartOver, 55, 20, 20, 12, Extra::None},
    {Control::cmd_Go, 75, 7, 8, 9, Extra::None},
    {Control::lbl_Instruct, 2, 70, 30, 32, Extra::Centre},
    {Control::txt_Values, 38, 35, 55, 44, Extra::Lock},
    {Control::txt_Num, 65, 7, 7, 8, Extra::None},
    {Control::lbl_Num, 30, 5, 35, 12, Extra::None},
};

}  // namespace

void Form1::Form_Load() {
  ShowWindow();
  // Each step reads the screen afresh: the window takes 55 % of it, 25 % from the left and
  // 20 % from the top, whatever size and place it had before.
  SetWindowBounds(FrameEdge::Width, static_cast<float>(GetScreenSize().width * 0.55));
  SetWindowBounds(FrameEdge::Height, static_cast<float>(GetScreenSize().height * 0.55));
  SetWindowBounds(FrameEdge::Left, static_cast<float>(GetScreenSize().width * 0.25));
  SetWindowBounds(FrameEdge::Top, static_cast<float>(GetScreenSize().height * 0.2));
  SetScale(0, 0, 100, 100);
  netcalc();
}

void Form1::netcalc() {
  if (GetWindowState() != WindowState::Normal) return;
  SetScale(0, 0, 100, 100);
  for (const Place& p : kLayout) {
    SetBounds(p.control, p.left, p.top, p.width, p.height);
    switch (p.extra) {
      case Extra::None:
        break;
      case Extra::Hide:
        SetVisible(p.control, false);
        break;
      case Extra::Centre:
        SetAlignment(p.control, Alignment::Centre);
        break;
      case Extra::Lock:
        SetLocked(p.control, true);
        break;
    }
  }
  SetFocus(Control::txt_Num);
  SetVisible(Control::cmd_StartOver, false);
  // The window keeps its share of the screen from then on, so the fonts need fitting to the
  // grid only once.
  if (!fontsFitted_) {
    fontsFitted_ = true;
    FitFonts();
  }
}

}  // namespace tarvex
