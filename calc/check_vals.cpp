#include <string>

#include "calc/calc_mod.h"
#include "calc/networks.h"
#include "calc/num_text.h"
#include "calc/q_rules.h"
#include "calc/rs_field.h"

namespace tarvex {
namespace {

const std::string kBreak(kLineBreak);

}  // namespace

void CalcMod::AskVals() {
  window_.SetText(Control::txt_Values, std::string("Enter RS, RL and F0 values") + kBreak + kBreak +
                                           "Then click Continue");
  window_.SetFocus(Control::txt_RS);
  window_.SetVisible(Control::cmd_Continue, true);
  window_.SetVisible(Control::cmd_GetLC, false);
}

void CalcMod::CheckVals(NumOrText& RS, NumOrText& RL, NumOrText& Num, NumOrText& Freq,
                        NumOrText& MinQ) {
  window_.SetVisible(Control::txt_Q, true);

  // A field without a usable number silently gets its default, and the value is then read
  // from the field, so the field always shows what the calculation uses.
  const auto readEntry = [this](Control field, const char* defaultText) {
    const double reading = ReadNumber(window_.GetText(field));
    if (reading < kMissingBelow || reading > kLargestEntry) window_.SetText(field, defaultText);
    return ReadNumber(window_.GetText(field));
  };
  RS = readEntry(Control::txt_RS, "50");
  RL = readEntry(Control::txt_RL, "100");
  Freq = readEntry(Control::txt_F0, "1000") * 1000;

  // The corrected RS is stored before the modal box opens.
  const double num = Num.Number();
  const double rsReading = ReadNumber(window_.GetText(Control::txt_RS));
  if (const CheckedRs checked = CheckRs(num, rsReading, RL.Number()); checked.corrected) {
    RS = checked.rs;
    window_.ShowMessage(AllowsEqualResistances(num) ? "RS must be =< RL" : "RS must be < RL",
                        "RS TOO LARGE");
  }

  // The field shows RS to two decimals without trailing zeros; RS itself keeps full precision.
  window_.SetText(Control::txt_RS, RsFieldText(RS.Number()));

  MinQ = MinimumQ(RS.Number(), RL.Number());

  if (PromptsForQ(num)) {
    window_.SetText(Control::txt_Values,
                    "For item " + Num.Text() + " Minimum Q = " + FormatPattern(MinQ, "##.00") +
                        kBreak + kBreak + "Enter Q value greater than Minimum Q" + kBreak + kBreak +
                        "Click Continue or Get LC");
    window_.SetFocus(Control::txt_Q);
  } else {
    window_.SetText(Control::txt_Values, std::string("For Numbers 13 and 14") + kBreak +
                                             "Singly-loaded Q = " + FixedQText(MinQ.Number()) +
                                             "  fixed value." + kBreak + kBreak +
                                             "Click Continue or Get LC");
    window_.SetText(Control::txt_Q, FixedQText(MinQ.Number()));
  }
}

}  // namespace tarvex
