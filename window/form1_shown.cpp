#include <QGuiApplication>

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

const std::optional<Design>& Form1::ShownDesign() const { return shownDesign_; }

const std::optional<NoValues>& Form1::ShownNoValues() const { return shownWhy_; }

void Form1::KeepResult(const std::optional<LcResult>& result) {
  if (!result && !shownDesign_ && !shownWhy_) return;
  shownDesign_ = result ? DesignOf(*result) : std::nullopt;
  shownWhy_ = result ? result->why : std::nullopt;
  ++resultCount_;
}

void Form1::NoteCheck() {
  lastCheck_ = CheckedEntries{WholeNetwork(vNum.Number()), vRS.Number(), vRL.Number(),
                              vFreq.Number(), vMinQ.Number()};
}

std::optional<CheckedEntries> Form1::CheckedForQ() const {
  if (widget(Control::txt_Q)->isHidden() || !lastCheck_ || lastCheck_->network == 0) {
    return std::nullopt;
  }
  return lastCheck_;
}

std::string Form1::QFieldText() const { return GetText(Control::txt_Q); }

QFont Form1::CardFont() const { return font(); }

// The cards float like tooltips, in the desktop theme's colours rather than the window's own.
QPalette Form1::CardPalette() const { return QGuiApplication::palette(); }

}  // namespace tarvex
