#include <QPushButton>
#include <cstdint>

#include "calc/networks.h"
#include "calc/num_text.h"
#include "calc/q_raise.h"
#include "window/enter_presses.h"
#include "window/form1.h"

namespace tarvex {
namespace {

constexpr const char* kClosingInstructions =
    "\r\n\r\nEnter new RS, RL, F0, Q\r\nor New Number\r\nthen click Change Vals";

// "Get LC" raises a low Q for a typed number below 13. On a whole network number that is the
// same as the network having a total Q; on a fractional one (12.5) it is not, and the raise
// then follows the typed number.
bool RaisesLowQ(double typedNumber) { return typedNumber < 13; }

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
  vNum = ReadNumber(GetText(Control::txt_Num));
  if (vNum.Number() < 1) vNum = std::int16_t{1};
  if (vNum.Number() > kNetworkCount) vNum = std::int16_t{kNetworkCount};
  SetText(Control::txt_Num, vNum.Text());
  calc_.AskVals();
}

void Form1::cmd_Continue_click() {
  const OneUpdatePerClick update(*this);
  calc_.CheckVals(vRS, vRL, vNum, vFreq, vMinQ);
  SetVisible(Control::cmd_Continue, false);
  SetVisible(Control::cmd_GetLC, true);
}

void Form1::cmd_GetLC_click() {
  const OneUpdatePerClick update(*this);
  calc_.CheckVals(vRS, vRL, vNum, vFreq, vMinQ);
  vQ = GetText(Control::txt_Q);
  if (RaisesLowQ(vNum.Number())) {
    // A Q not above the minimum is raised through the field, so the calculation uses exactly
    // the value the user sees.
    if (RaisesQ(ReadNumber(vQ.Text()), vMinQ.Number())) {
      SetText(Control::txt_Q, RaisedQText(vMinQ.Number()));
      vQ = ReadNumber(GetText(Control::txt_Q));
    }
  }
  SetText(Control::txt_Values, "");
  calc_.CalcLC(vRS, vRL, vFreq, vQ, vNum);
  SetText(Control::txt_Values, GetText(Control::txt_Values) + kClosingInstructions);
  SetVisible(Control::cmd_GetLC, false);
  SetVisible(Control::cmd_NewLC, true);
  SetVisible(Control::cmd_StartOver, true);
  SetFocus(Control::txt_RS);
}

void Form1::cmd_NewLC_Click() {
  const OneUpdatePerClick update(*this);
  SetVisible(Control::cmd_NewLC, false);
  SetVisible(Control::cmd_GetLC, false);
  SetVisible(Control::cmd_Continue, true);
  calc_.AskVals();
  calc_.CheckVals(vRS, vRL, vNum, vFreq, vMinQ);
}

void Form1::cmd_StartOver_Click() {
  const OneUpdatePerClick update(*this);
  SetText(Control::txt_Num, "");
  SetText(Control::txt_Q, "");
  Form_Load();
}

void Form1::Command1_Click() { EndProgram(); }

}  // namespace tarvex
