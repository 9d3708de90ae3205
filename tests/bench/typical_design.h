#pragma once

#include "window/form1.h"

// Takes a loaded window to the step where "Get LC" shows, with the typical design entered:
// network 1, RS 50, RL 200, F0 1000 kHz, Q 3.
inline void EnterTypicalDesign(tarvex::Form1& form) {
  using tarvex::Control;
  form.SetText(Control::txt_Num, "1");
  form.cmd_Go_Click();
  form.SetText(Control::txt_RS, "50");
  form.SetText(Control::txt_RL, "200");
  form.SetText(Control::txt_F0, "1000");
  form.cmd_Continue_click();
  form.SetText(Control::txt_Q, "3");
}
