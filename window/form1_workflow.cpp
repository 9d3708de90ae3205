#include <QPushButton>
#include <cstdint>

#include "calc/networks.h"
#include "calc/num_text.h"
#include "calc/q_rules.h"
#include "window/enter_presses.h"
#include "window/form1.h"

namespace tarvex {
namespace {

// What "Get LC" appends to the result: after an empty line, how to go on.
std::string ClosingInstructions() {
  const std::string br(kLineBreak);
  return br + br + "Enter new RS, RL, F0, Q" + br + "or New Number" + br + "then click Change Vals";
}

}  // namespace

void Form1::ConnectHandlers() {
  connect(button(Control::cmd_Go), &QPushButton::clicked, this, &Form1::cmd_Go_Click);
  connect(button(Control::cmd_Continue), &QPushButton::clicked, this, &Form1::cmd_Continue_click);
  connect(button(Control::cmd_GetLC), &QPushButton::clicked, this, &Form1::cmd_GetLC_click);
  connect(button(Control::cmd_NewLC), &QPushButton::clicked, this, &Form1::cmd_NewLC_Click);
  connect(button(Control::cmd_StartOver), &QPushButton::clicked, this, &Form1::cmd_StartOver_Click);
  connect(button(Control::Command1), &QPushButton::clicked, this, &Form1::Command1_Click);
  for (Control c : {Control::cmd_Go, Control::cmd_Continue, Control::cmd_GetLC, Control::cmd_NewLC,
                    Control::cmd_StartOver, Control::Command1}) {
    PressOnEnter(button(c));
  }
}

// The step the user has reached is told only by which buttons are visible: each handler shows
// the button of the next step and hides its own.

void Form1::cmd_Go_Click() {
  const OneUpdatePerClick update(*this);
  // Each of these clicks writes a prompt over the display first (the message box of the
  // check shows it already), so the result goes with it.
  KeepResult(std::nullopt);
  vNum = ReadNumber(GetText(Control::txt_Num));
  if (vNum.Number() < 1) vNum = std::int16_t{1};
  if (vNum.Number() > kNetworkCount) vNum = std::int16_t{kNetworkCount};
  SetText(Control::txt_Num, vNum.Text());
  calc_.AskVals();
}

void Form1::cmd_Continue_click() {
  const OneUpdatePerClick update(*this);
  KeepResult(std::nullopt);
  calc_.CheckVals(vRS, vRL, vNum, vFreq, vMinQ);
  NoteCheck();
  SetVisible(Control::cmd_Continue, false);
  SetVisible(Control::cmd_GetLC, true);
}

void Form1::cmd_GetLC_click() {
  const OneUpdatePerClick update(*this);
  KeepResult(std::nullopt);
  calc_.CheckVals(vRS, vRL, vNum, vFreq, vMinQ);
  NoteCheck();
  vQ = GetText(Control::txt_Q);
  // A Q not above the minimum is raised through the field, so the calculation uses exactly the
  // value the user sees.
  if (const QForGetLc chosen = ChooseQ(vNum.Number(), vMinQ.Number(), vQ.Text()); chosen.raised) {
    SetText(Control::txt_Q, chosen.raisedText);
    vQ = ReadNumber(GetText(Control::txt_Q));
  }
  SetText(Control::txt_Values, "");
  calc_.CalcLC(vRS, vRL, vFreq, vQ, vNum);
  KeepResult(calc_.LastResult());
  SetText(Control::txt_Values, GetText(Control::txt_Values) + ClosingInstructions());
  SetVisible(Control::cmd_GetLC, false);
  SetVisible(Control::cmd_NewLC, true);
  SetVisible(Control::cmd_StartOver, true);
  SetFocus(Control::txt_RS);
}

void Form1::cmd_NewLC_Click() {
  const OneUpdatePerClick update(*this);
  KeepResult(std::nullopt);
  SetVisible(Control::cmd_NewLC, false);
  SetVisible(Control::cmd_GetLC, false);
  SetVisible(Control::cmd_Continue, true);
  calc_.AskVals();
  calc_.CheckVals(vRS, vRL, vNum, vFreq, vMinQ);
  NoteCheck();
}

void Form1::cmd_StartOver_Click() {
  const OneUpdatePerClick update(*this);
  SetText(Control::txt_Num, "");
  SetText(Control::txt_Q, "");
  Form_Load();
}

void Form1::Command1_Click() { EndProgram(); }

}  // namespace tarvex
