// Times the copies of the display's context menu as a user makes them: from choosing the item
// to its text, or the card's picture, on the clipboard, for the typical design. The menu is
// opened once; the first of each item's copies is its slowest (the card's picture draws the
// card the first time), and the largest time printed.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "typical_design.h"
#include "window/form1.h"

using tarvex::Control;

namespace {

// Chooses the item `copies` times from the menu that is open, and prints the times.
void TimeItem(QMenu& menu, const QString& caption, int copies) {
  QAction* item = nullptr;
  for (QAction* a : menu.actions()) {
    if (a->text() == caption) item = a;
  }
  if (item == nullptr) {
    std::printf("%s: no such item\n", qPrintable(caption));
    return;
  }
  std::vector<double> millis;
  for (int i = 0; i < copies; ++i) {
    QApplication::clipboard()->clear();
    const auto start = std::chrono::steady_clock::now();
    item->trigger();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    const bool copied =
        data != nullptr && (data->hasFormat("image/png") || !data->text().isEmpty());
    const auto end = std::chrono::steady_clock::now();
    if (!copied) {
      std::printf("%s: nothing copied\n", qPrintable(caption));
      return;
    }
    millis.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  std::sort(millis.begin(), millis.end());
  std::printf("%s: median %.2f ms, max %.2f ms\n", qPrintable(caption), millis[millis.size() / 2],
              millis.back());
  // A picture's PNG file is written when a program pasting it first asks for it.
  const QMimeData* data = QApplication::clipboard()->mimeData();
  if (data == nullptr || !data->hasImage()) return;
  const auto start = std::chrono::steady_clock::now();
  const QByteArray png = data->data("image/png");
  const auto end = std::chrono::steady_clock::now();
  const QImage image = qvariant_cast<QImage>(data->imageData());
  std::printf("  its PNG file of %dx%d pixels, written at the first paste: %.2f ms, %lld bytes\n",
              image.width(), image.height(),
              std::chrono::duration<double, std::milli>(end - start).count(),
              static_cast<long long>(png.size()));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  tarvex::Form1 form;
  form.Form_Load();
  [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(&form);
  EnterTypicalDesign(form);
  form.cmd_GetLC_click();
  QApplication::processEvents();
  const int copies = argc > 1 ? std::atoi(argv[1]) : 50;

  QTimer::singleShot(0, [copies] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
      std::printf("the display's menu did not open\n");
      return;
    }
    for (const char* caption :
         {"Copy Values with Units", "Copy SPICE Netlist", "Copy Comparison of the 14 Networks",
          "Copy Parts List", "Copy SPICE Test Deck", "Copy SPICE Test Deck of E24 Parts",
          "Copy Touchstone", "Copy Touchstone of E24 Parts", "Copy Description",
          "Copy Card Picture"}) {
      TimeItem(*menu, caption, copies);
    }
    menu->close();
  });
  QWidget* viewport = static_cast<QPlainTextEdit*>(form.widget(Control::txt_Values))->viewport();
  const QPoint at = viewport->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
  QApplication::sendEvent(viewport, &event);
  return 0;
}
