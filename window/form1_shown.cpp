#include <QGuiApplication>

#include "calc/num_text.h"
#include "calc/q_raise.h"
#include "window/form1.h"

namespace tarvex {

int Form1::ChosenNetwork() const {
  // Right after the load, and after "New Number?" which runs it again, none of the step
  // controls is shown: the user has not chosen a network yet.
  bool chosen = false;
  for (Control c : {Control::cmd_Continue, Control::cmd_GetLC, Control::cmd_NewLC,
                    Control::cmd_StartOver, Control::txt_Q}) {
    chosen = chosen || !widget(c)->isHidden();
  }
  return chosen && !vNum.IsEmpty() ? WholeNetwork(vNum.Number()) : 0;
}

std::optional<Design> Form1::ShownDesign() const {
  // Not ChosenNetwork(): "New Number?" hides the steps but leaves the display, the network
  // number and every design value as they were, so the last result is still shown (and still
  // its design) until "Go" writes a prompt over it.
  const int network = vNum.IsEmpty() ? 0 : WholeNetwork(vNum.Number());
  if (network == 0) return std::nullopt;
  // Only "Get LC" writes a result, and every click that changes the design values also
  // replaces the display's text; so while the display holds a result that agrees with the
  // module's values, the design values are those it was computed from.
  return ReadDesign(network, GetText(Control::txt_Values), calc_.Values(), vRS.Number(),
                    vRL.Number(), vFreq.Number(), QAsShown());
}

std::string Form1::QAsShown() const {
  // A Q used as it was typed (or, for networks 13 and 14, as the check wrote it) is the field's
  // text, trimmed; a raised one is what the raise wrote. Only a text that is wholly a number is
  // shown as typed: of "3 x" the calculation used 3.
  if (!vQ.IsText()) return FormatPattern(vQ.Number(), kRaisedQPattern);
  const std::string& text = vQ.Text();
  if (!ToNumber(text)) return NumberText(vQ.Number());
  const std::size_t first = text.find_first_not_of(" \t");
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::optional<NoValues> Form1::ShownNoValues() const {
  const int network = vNum.IsEmpty() ? 0 : WholeNetwork(vNum.Number());
  if (network == 0) return std::nullopt;
  return ReadNoValues(network, GetText(Control::txt_Values), calc_.WhyNoValues());
}

QFont Form1::CardFont() const { return font(); }

// The cards float like tooltips, in the desktop theme's colours rather than the window's own.
QPalette Form1::CardPalette() const { return QGuiApplication::palette(); }

}  // namespace tarvex
