#include "extras/hover_card.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace tarvex {
namespace {

constexpr int kBorder = 1;
constexpr int kGap = 16;  // between the pointer and the card, as tooltips keep it

// The available area of the screen that holds the point.
QRect AreaAt(const QPoint& point) {
  const QScreen* screen = QGuiApplication::screenAt(point);
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect(point, QSize(1, 1));
}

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
  setAccessibleDescription(description);
  const QRect area = AreaAt(point);
  Fit(drawing, area);
  const QSize size = size_;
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

void HoverCard::Prepare(const draw::Drawing& drawing, const QPoint& point) {
  if (isVisible() || drawing.isNull()) return;
  // Copies of one drawing share its commands: the same data is the same drawing.
  if (drawing.picture.data() == drawing_.picture.data() && size() == size_) return;
  Fit(drawing, AreaAt(point));
  resize(size_);
  QBackingStore* store = backingStore();
  if (store == nullptr) return;
  store->resize(size_);
  const QRect all(QPoint(), size_);
  store->beginPaint(all);
  if (QPaintDevice* device = store->paintDevice()) {
    QPainter painter(device);
    Paint(painter);
  }
  store->endPaint();
}

void HoverCard::Fit(const draw::Drawing& drawing, const QRect& area) {
  drawing_ = drawing;
  // A drawing larger than the screen (a small screen, or a large font) is shown whole, smaller.
  scale_ = std::min({1.0, (area.width() - 2 * kBorder) / drawing.size.width(),
                     (area.height() - 2 * kBorder) / drawing.size.height()});
  size_ = QSize(static_cast<int>(std::ceil(drawing.size.width() * scale_)) + 2 * kBorder,
                static_cast<int>(std::ceil(drawing.size.height() * scale_)) + 2 * kBorder);
}

void HoverCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Paint(painter);
}

void HoverCard::Paint(QPainter& painter) const {
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setBrush(palette().color(QPalette::Window));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  // Painted at the window's own pixel density, straight from the drawing's commands.
  painter.translate(kBorder, kBorder);
  painter.scale(scale_, scale_);
  painter.drawPicture(0, 0, drawing_.picture);
}

}  // namespace tarvex
