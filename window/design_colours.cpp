#include "window/design_colours.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QPushButton>

#include "draw/ink.h"

namespace tarvex {
namespace {

const QColor kPeach(255, 224, 192);
// The text colour of the toolkit's own light palette, which the design was drawn with.
const QColor kDarkText(Qt::black);
using draw::Contrast;

// The theme's selected-text colour, unless the theme pairs it too closely with its highlight
// (the toolkit's own light palette has white on #308cc6, 3.7:1): then black or white, whichever
// stands out more. The highlight itself stays, for it also marks the field that has the focus.
void ReadableSelection(const QPalette& theme, QPalette& palette) {
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    const QColor highlight = theme.color(group, QPalette::Highlight);
    QColor text = theme.color(group, QPalette::HighlightedText);
    if (Contrast(highlight, text) < draw::kReadableContrast) {
      text =
          Contrast(highlight, Qt::black) > Contrast(highlight, Qt::white) ? Qt::black : Qt::white;
    }
    palette.setColor(group, QPalette::HighlightedText, text);
  }
}

// Keeps the window's selection colours in step with the theme when the desktop changes it
// while the program runs.
class SelectionFollowsTheme : public QObject {
 public:
  explicit SelectionFollowsTheme(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::ApplicationPaletteChange) Apply();
    return false;
  }

  void Apply() {
    QPalette palette = window_.palette();
    ReadableSelection(QApplication::palette(), palette);
    window_.setPalette(palette);
  }

 private:
  QWidget& window_;
};

}  // namespace

void ColourWindow(QWidget& window) {
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, kPeach);
  // Nothing in the window is ever disabled: the disabled text keeps the theme's colour.
  palette.setColor(QPalette::Active, QPalette::WindowText, kDarkText);
  palette.setColor(QPalette::Inactive, QPalette::WindowText, kDarkText);
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  (new SelectionFollowsTheme(window))->Apply();
}

void ColourWhiteButton(QPushButton& button) {
  QPalette palette = button.palette();
  palette.setColor(QPalette::Button, Qt::white);
  palette.setColor(QPalette::Active, QPalette::ButtonText, kDarkText);
  palette.setColor(QPalette::Inactive, QPalette::ButtonText, kDarkText);
  button.setPalette(palette);
}

}  // namespace tarvex
