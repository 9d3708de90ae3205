// Times a card from the hover event to the card painted: the first time (drawn) and again
// (from the picture already drawn), for the chart, for the designed network's card, for the
// chart with the comparison of the fourteen networks that a shown design brings and for the Q
// field's card; and "Change Vals ?" to the Q field's description in place.
#include <QApplication>
#include <QCursor>
#include <QPlainTextEdit>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "typical_design.h"
#include "window/form1.h"

using tarvex::Control;

namespace {

QWidget* ShownCard() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == "tarvex_card" && w->isVisible()) return w;
  }
  return nullptr;
}

// The hover event as Qt delivers it once the pointer rests, then the card's first paint. The
// pointer has come over the control the toolkit's rest time (700 ms) before: the first time the
// rest is waited out, as a user's pointer rests; again, the card is the one drawn already.
double TimedHover(QWidget* target, bool rest) {
  const QPoint at = target->rect().center();
  // The display's pointer too, so that what the window system reports of it (entering the
  // window again as a card goes) speaks of the same control.
  QCursor::setPos(target->mapToGlobal(at));
  QEnterEvent enter(at, at, target->mapToGlobal(at));
  QApplication::sendEvent(target, &enter);
  if (rest) QTest::qWait(700);
  const auto start = std::chrono::steady_clock::now();
  QHelpEvent hover(QEvent::ToolTip, at, target->mapToGlobal(at));
  QApplication::sendEvent(target, &hover);
  QWidget* card = ShownCard();
  if (card != nullptr) card->repaint();
  QApplication::processEvents();
  const auto end = std::chrono::steady_clock::now();
  if (card == nullptr) return -1;
  card->hide();
  return std::chrono::duration<double, std::milli>(end - start).count();
}

void Report(const char* what, QWidget* target, int hovers) {
  const double first = TimedHover(target, true);
  std::vector<double> again;
  for (int i = 0; i < hovers; ++i) again.push_back(TimedHover(target, false));
  std::sort(again.begin(), again.end());
  std::printf("%s: first %.2f ms, again median %.3f ms, max %.3f ms\n", what, first,
              again[again.size() / 2], again.back());
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  tarvex::Form1 form;
  form.Form_Load();
  form.activateWindow();
  [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&form);
  // No hover comes sooner than the toolkit's rest time after the pointer arrives; the window
  // has long finished its first paint by then.
  QTest::qWait(700);
  const int hovers = argc > 1 ? std::atoi(argv[1]) : 200;
  Report("chart on \"Go\"", form.widget(Control::cmd_Go), hovers);

  EnterTypicalDesign(form);
  form.cmd_GetLC_click();
  QApplication::processEvents();
  auto* display = static_cast<QPlainTextEdit*>(form.widget(Control::txt_Values));
  Report("designed network on the display", display->viewport(), hovers);

  Report("chart with the comparison on \"Go\"", form.widget(Control::cmd_Go), hovers);

  // The Q field's card: how the design moves with Q, for the values the last check left.
  form.SetText(Control::txt_Q, "3");
  Report("how the design moves with Q, on the Q field", form.widget(Control::txt_Q), hovers);

  // The Q field's description for values not seen before: from "Change Vals ?", which checks
  // them and gives the field the focus, to the description in place, as a screen reader would
  // find it.
  std::vector<double> described;
  for (int i = 0; i < 20; ++i) {
    form.SetText(Control::txt_RL, std::to_string(150 + i));
    const auto start = std::chrono::steady_clock::now();
    form.cmd_NewLC_Click();
    const QString expected = QString("RL %1 ").arg(150 + i);
    const auto ready = [&] {
      return form.widget(Control::txt_Q)->accessibleDescription().contains(expected);
    };
    // Bounded, so that a window that never gets the focus ends the run instead of hanging it.
    for (int spin = 0; spin < 100000 && !ready(); ++spin) QApplication::processEvents();
    if (!ready()) {
      std::printf("the Q field's description never came\n");
      return 1;
    }
    described.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::sort(described.begin(), described.end());
  std::printf(
      "\"Change Vals ?\" to the Q field's description in place: median %.2f ms, max "
      "%.2f ms\n",
      described[described.size() / 2], described.back());

  // Three sections: the cards of a ladder of seven parts, first drawn for a new result.
  EnterTypicalDesign(form);
  if (!ChooseSections(display, "Three Sections")) {
    std::printf("the Sections submenu was not there\n");
    return 1;
  }
  form.cmd_GetLC_click();
  QApplication::processEvents();
  Report("designed network in three sections on the display (target 10 ms)", display->viewport(),
         hovers);
  Report("chart with the comparison in three sections on \"Go\" (target 10 ms)",
         form.widget(Control::cmd_Go), hovers);
  form.SetText(Control::txt_Q, "3");
  Report("how the design moves with Q in three sections, on the Q field (target 20 ms)",
         form.widget(Control::txt_Q), hovers);
  return 0;
}
