#pragma once

#include <optional>
#include <string>

#include "analysis/design.h"
#include "calc/calc_mod.h"
#include "calc/num_text.h"
#include "closing_instructions.h"
#include "fake_window.h"

// The design as the window reads it after "Get LC": the module computes over a fake window,
// the display gets the closing instructions appended, and the design is read back from it.
inline std::optional<tarvex::Design> Designed(int network, double rs, double rl, double f0kHz,
                                              double q) {
  using namespace tarvex;
  FakeWindow window;
  CalcMod calc(window);
  window.text(Control::txt_F0) = NumberText(f0kHz);
  NumOrText RS = rs, RL = rl, Freq, Q = q, Num = static_cast<double>(network);
  calc.CalcLC(RS, RL, Freq, Q, Num);
  const std::string display = window.text(Control::txt_Values) + kClosingInstructions;
  return ReadDesign(network, display, calc.Values(), rs, rl, Freq.Number(), NumberText(q));
}
