#include "extras/hover_card.h"

#include <QAccessibleWidget>
#include <QBackingStore>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "extras/card_place.h"

namespace tarvex {
namespace {

constexpr int kBorder = 1;

// The available area of the screen that holds the point.
QRect AreaAt(const QPoint& point) {
  const QScreen* screen = QGuiApplication::screenAt(point);
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect(point, QSize(1, 1));
}

// Left to the toolkit, the card's window is an unnamed top-level filler, which a reader, or a
// tool that counts dialogs, takes for a message box. It is a tool tip: a reader then knows it
// for the passing help it is, and names it by its heading.
QAccessibleInterface* CardAccessible(const QString&, QObject* object) {
  auto* card = dynamic_cast<HoverCard*>(object);
  return card != nullptr ? new QAccessibleWidget(card, QAccessible::ToolTip) : nullptr;
}

}  // namespace

HoverCard::HoverCard()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                           Qt::WindowDoesNotAcceptFocus) {
  setObjectName(QStringLiteral("tarvex_card"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  // The factory installed last is asked first, before the toolkit's own; one serves every card.
  static const bool installed = [] {
    QAccessible::installFactory(&CardAccessible);
    return true;
  }();
  (void)installed;
}

void HoverCard::ShowBeside(const draw::Drawing& drawing, const QString& heading,
                           const QString& description, const QRect& control, const QPoint& point) {
  setAccessibleName(heading);
  setAccessibleDescription(description);
  const CardPlace place = PlaceCard(drawing.size, kBorder, control, point, AreaAt(point));
  Fit(drawing, place.scale);
  setGeometry(QRect(place.rect.topLeft(), size_));
  show();
  update();
}

void HoverCard::Prepare(const draw::Drawing& drawing, const QString& heading,
                        const QRect& control, const QPoint& point) {
  if (isVisible() || drawing.isNull()) return;
  setAccessibleName(heading);
  const CardPlace place = PlaceCard(drawing.size, kBorder, control, point, AreaAt(point));
  // Copies of one drawing share its commands: the same data is the same drawing.
  if (drawing.picture.data() == drawing_.picture.data() && size() == place.rect.size()) return;
  Fit(drawing, place.scale);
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

void HoverCard::Fit(const draw::Drawing& drawing, qreal scale) {
  drawing_ = drawing;
  scale_ = scale;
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
