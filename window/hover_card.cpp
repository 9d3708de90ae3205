#include "window/hover_card.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace tarvex {
namespace {

constexpr int kBorder = 1;
constexpr int kGap = 16;  // between the pointer and the card, as tooltips keep it

}  // namespace

HoverCard::HoverCard()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                           Qt::WindowDoesNotAcceptFocus) {
  setObjectName(QStringLiteral("tarvex_card"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void HoverCard::ShowBeside(const QImage& image, const QString& description, const QPoint& point) {
  image_ = image;
  setAccessibleDescription(description);
  const QSize size = (image.deviceIndependentSize() + QSizeF(2 * kBorder, 2 * kBorder)).toSize();
  const QScreen* screen = QGuiApplication::screenAt(point);
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(point, size);
  // Below and to the right of the pointer where there is room, else above or to the left; the
  // card never covers the point the pointer rests on.
  int x = point.x() + kGap;
  int y = point.y() + kGap;
  if (x + size.width() > area.right()) x = std::max(area.left(), point.x() - kGap - size.width());
  if (y + size.height() > area.bottom()) {
    y = std::max(area.top(), point.y() - kGap - size.height());
  }
  setGeometry(QRect(QPoint(x, y), size));
  show();
  update();
}

void HoverCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setBrush(palette().color(QPalette::Window));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.drawImage(QPointF(kBorder, kBorder), image_);
}

}  // namespace tarvex
