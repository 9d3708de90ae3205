#include "window/shown_design.h"

#include "calc/num_text.h"
#include "window/form1.h"

namespace tarvex {

int ChosenNetwork(const Form1& form) {
  // Right after the load, and after "New Number?" which runs it again, none of the step
  // controls is shown: the user has not chosen a network yet.
  bool chosen = false;
  for (Control c : {Control::cmd_Continue, Control::cmd_GetLC, Control::cmd_NewLC,
                    Control::cmd_StartOver, Control::txt_Q}) {
    chosen = chosen || !form.widget(c)->isHidden();
  }
  return chosen && !form.vNum.IsEmpty() ? WholeNetwork(form.vNum.Number()) : 0;
}

std::optional<Design> ShownDesign(const Form1& form) {
  const int network = ChosenNetwork(form);
  if (network == 0) return std::nullopt;
  // Only "Get LC" writes a result, and every click that changes the design values also
  // replaces the display's text; so while the display holds a result, the design values and
  // the module's values are those it was computed from.
  return ReadDesign(network, form.GetText(Control::txt_Values), form.calc().Values(),
                    form.vRS.Number(), form.vRL.Number(), form.vFreq.Number(),
                    NumberText(form.vQ.Number()));
}

}  // namespace tarvex
