// Times whole "Get LC" clicks on the real window, handler and repaint, in-process.
#include <QApplication>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "typical_design.h"
#include "window/form1.h"

using tarvex::Control;

namespace {

// One click as a user makes it: the handler, then painting what it changed and handing that
// to the display, as the event loop does.
[[gnu::noinline]] double TimedClick(QWidget* button) {
  const auto start = std::chrono::steady_clock::now();
  QTest::mouseClick(button, Qt::LeftButton);
  QApplication::processEvents();
  const auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::micro>(end - start).count();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  tarvex::Form1 form;
  form.Form_Load();
  [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(&form);
  EnterTypicalDesign(form);
  QApplication::processEvents();
  // A count of sections chosen first (bench_click CLICKS SECTIONS): the click itself stays the
  // same, and what follows the sections is worked out after it.
  const int sections = argc > 2 ? std::atoi(argv[2]) : 1;
  if (sections > 1) {
    auto* display = static_cast<QPlainTextEdit*>(form.widget(Control::txt_Values));
    if (!ChooseSections(display, sections == 2 ? "Two Sections" : "Three Sections")) return 1;
  }

  const int clicks = argc > 1 ? std::atoi(argv[1]) : 2000;
  std::vector<double> micros;
  micros.reserve(static_cast<std::size_t>(clicks));
  QWidget* getLC = form.widget(Control::cmd_GetLC);
  for (int i = 0; i < clicks; ++i) {
    micros.push_back(TimedClick(getLC));
    // Back to the step where "Get LC" shows, outside the timing.
    form.cmd_NewLC_Click();
    form.cmd_Continue_click();
    QApplication::processEvents();
  }
  if (!form.GetText(Control::txt_Values).starts_with("For item 1")) return 1;
  std::sort(micros.begin(), micros.end());
  std::printf("%d clicks%s: median %.1f us, 90th percentile %.1f us, max %.1f us\n", clicks,
              sections > 1 ? " in sections" : "", micros[micros.size() / 2],
              micros[micros.size() * 9 / 10], micros.back());
  return 0;
}
