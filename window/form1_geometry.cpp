#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "window/form1.h"

namespace tarvex {
namespace {

constexpr double kTwipsPerInch = 1440;

int Pixels(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

double Form1::TwipsPerPixelX() const {
  const QScreen* s = screen();
  return kTwipsPerInch / (s != nullptr ? s->logicalDotsPerInchX() : 96.0);
}

double Form1::TwipsPerPixelY() const {
  const QScreen* s = screen();
  return kTwipsPerInch / (s != nullptr ? s->logicalDotsPerInchY() : 96.0);
}

void Form1::SetBounds(Control control, float left, float top, float width, float height) {
  QWidget* w = widget(control);
  // Each edge goes to the pixel nearest its place on the scale, so that controls which meet
  // on the grid (the network-number label and its field) meet on the screen too, and never
  // cover each other by a pixel of rounding.
  const int x = Pixels((left - scaleOriginX_) * pixelsPerUnitX_);
  const int y = Pixels((top - scaleOriginY_) * pixelsPerUnitY_);
  const int pixelWidth =
      Pixels((static_cast<double>(left) + width - scaleOriginX_) * pixelsPerUnitX_) - x;
  int pixelHeight =
      Pixels((static_cast<double>(top) + height - scaleOriginY_) * pixelsPerUnitY_) - y;
  // The two self-sizing labels keep their width and take the height of the wrapped caption.
  // Measuring a caption loads its font; before the window is first shown that waits until it
  // is shown, so that the window appears without that delay.
  if (const QLabel* l = label(control); l != nullptr && l->wordWrap() && shownOnce_) {
    pixelHeight = l->heightForWidth(pixelWidth);
  }
  w->setGeometry(x, y, pixelWidth, pixelHeight);
}

void Form1::FitSizingLabels() {
  for (Control c : {Control::lbl_Num, Control::lbl_Instruct}) {
    QWidget* l = widget(c);
    l->resize(l->width(), l->heightForWidth(l->width()));
  }
}

void Form1::ShowWindow() {
  if (isVisible()) return;
  if (!shownOnce_) {
    // Fixed from the start: a window manager that draws a resize handle only on resizable
    // windows then gives the window the frame it keeps.
    setFixedSize(size());
    // The window is first painted once the load sequence has sized it and laid out its
    // controls, rather than at its design size to be painted over straight away.
    setUpdatesEnabled(false);
  }
  show();
  if (!shownOnce_) {
    shownOnce_ = true;
    activateWindow();
    // A window manager adds the title bar and borders only once the window is mapped. Wait
    // for that (taking no user input meanwhile) so that the frame which the load sequence sets
    // next includes them. It takes milliseconds; on a machine whose cores are all busy the
    // window manager was seen to take longer than half a second, and the window then took the
    // frame's place and size for its inside, so the bound is generous.
    if (GetWindowState() == WindowState::Normal) {
      QElapsedTimer waited;
      waited.start();
      while (!windowHandle()->isExposed() && waited.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
      }
    }
    FitSizingLabels();
    QMetaObject::invokeMethod(
        this, [this] { setUpdatesEnabled(true); }, Qt::QueuedConnection);
  }
}

ScreenSize Form1::GetScreenSize() const {
  if (screenSizeSeam) return screenSizeSeam();
  const QScreen* s = QGuiApplication::primaryScreen();
  if (s == nullptr) return {};
  const QSize pixels = s->geometry().size();
  return {pixels.width() * kTwipsPerInch / s->logicalDotsPerInchX(),
          pixels.height() * kTwipsPerInch / s->logicalDotsPerInchY()};
}

void Form1::SetWindowBounds(FrameEdge edge, float twips) {
  const QRect frame = frameGeometry();
  const int extraWidth = frame.width() - width();
  const int extraHeight = frame.height() - height();
  switch (edge) {
    case FrameEdge::Left:
      move(Pixels(twips / TwipsPerPixelX()), frame.y());
      break;
    case FrameEdge::Top:
      move(frame.x(), Pixels(twips / TwipsPerPixelY()));
      break;
    // The size is fixed: the user cannot drag the window smaller than its controls, which
    // keep their places until the next load sequence sets a new size.
    case FrameEdge::Width:
      setFixedSize(std::max(1, Pixels(twips / TwipsPerPixelX()) - extraWidth), height());
      break;
    case FrameEdge::Height:
      setFixedSize(width(), std::max(1, Pixels(twips / TwipsPerPixelY()) - extraHeight));
      break;
  }
}

void Form1::SetScale(float left, float top, float right, float bottom) {
  scaleOriginX_ = left;
  scaleOriginY_ = top;
  pixelsPerUnitX_ = width() / static_cast<double>(right - left);
  pixelsPerUnitY_ = height() / static_cast<double>(bottom - top);
}

WindowState Form1::GetWindowState() const {
  if (isMinimized()) return WindowState::Minimised;
  if (isMaximized()) return WindowState::Maximised;
  return WindowState::Normal;
}

}  // namespace tarvex
