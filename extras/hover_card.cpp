#include "extras/hover_card.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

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

void HoverCard::ShowBeside(const draw::Drawing& drawing, const QString& description,
                           const QRect& control, const QPoint& point) {
  drawing_ = drawing;
  setAccessibleDescription(description);
  const QScreen* screen = QGuiApplication::screenAt(point);
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(point, QSize(1, 1));
  // A drawing larger than the screen (a small screen, or a large font) is shown whole, smaller.
  scale_ = std::min({1.0, (area.width() - 2 * kBorder) / drawing.size.width(),
                     (area.height() - 2 * kBorder) / drawing.size.height()});
  const QSize size(static_cast<int>(std::ceil(drawing.size.width() * scale_)) + 2 * kBorder,
                   static_cast<int>(std::ceil(drawing.size.height() * scale_)) + 2 * kBorder);
  // A card as wide as the screen may round one pixel wider: then it starts at the left edge.
  const int x = std::clamp(point.x() - kGap, area.left(),
                           std::max(area.left(), area.right() + 1 - size.width()));
  int y = control.bottom() + 1 + kGap / 4;
  if (y + size.height() > area.bottom() + 1) y = control.top() - kGap / 4 - size.height();
  // With no room either side of the control, the card goes below the pointer, where it
  // covers part of the control but never the point the pointer rests on.
  if (y < area.top()) y = std::min(point.y() + kGap, area.bottom() + 1 - size.height());
  setGeometry(QRect(QPoint(x, std::max(y, area.top())), size));
  show();
  update();
}

void HoverCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setBrush(palette().color(QPalette::Window));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  // Painted at the window's own pixel density, straight from the drawing's commands.
  painter.translate(kBorder, kBorder);
  painter.scale(scale_, scale_);
  painter.drawPicture(0, 0, drawing_.picture);
}

}  // namespace tarvex
