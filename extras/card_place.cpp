#include "extras/card_place.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace tarvex {
namespace {

constexpr int kGap = 16;  // between the pointer and the card, as tooltips keep it
// A card may be made smaller to lie clear of its control, but not by more than this share of
// the size the screen allows: a larger card over part of the control reads better.
constexpr double kLeastShare = 0.9;

enum class Side { Below, Above, Right, Left };

// `want` moved as little as it takes to lie within low to high; low where the span is empty.
int Along(int want, int low, int high) { return std::clamp(want, low, std::max(low, high)); }

double ScaleFor(QSizeF size, int border, QSize room) {
  return std::min({1.0, (room.width() - 2 * border) / size.width(),
                   (room.height() - 2 * border) / size.height()});
}

// A size scaled to fit a room comes back a rounding above the room's pixels (1016 × s/1016 is
// not always 1016): such a rounding is not a pixel more.
QSize Scaled(QSizeF size, int border, double scale) {
  constexpr double kRounding = 1e-6;
  return {static_cast<int>(std::ceil(size.width() * scale - kRounding)) + 2 * border,
          static_cast<int>(std::ceil(size.height() * scale - kRounding)) + 2 * border};
}

// The room on one side of the control, a quarter gap clear of it.
QRect RoomOn(Side side, const QRect& control, const QRect& area) {
  const int clear = kGap / 4;
  switch (side) {
    case Side::Below:
      return QRect(QPoint(area.left(), control.bottom() + 1 + clear), area.bottomRight());
    case Side::Above:
      return QRect(area.topLeft(), QPoint(area.right(), control.top() - 1 - clear));
    case Side::Right:
      return QRect(QPoint(control.right() + 1 + clear, area.top()), area.bottomRight());
    case Side::Left:
      return QRect(area.topLeft(), QPoint(control.left() - 1 - clear, area.bottom()));
  }
  return {};
}

// The card of this size in the room: against the control, and along it from the pointer (below
// or above) or level with the control's top (beside it).
QRect Within(Side side, QSize size, const QRect& room, const QRect& control, const QPoint& point) {
  const int x = side == Side::Right  ? room.left()
                : side == Side::Left ? room.right() + 1 - size.width()
                                     : Along(point.x() - kGap, room.left(),
                                             room.right() + 1 - size.width());
  const int y = side == Side::Below   ? room.top()
                : side == Side::Above ? room.bottom() + 1 - size.height()
                                      : Along(control.top(), room.top(),
                                              room.bottom() + 1 - size.height());
  return {QPoint(x, y), size};
}

// Over part of the control, the card still keeps off the resting pointer where the screen has
// room for that: below the pointer, above it, on its left or on its right. A card under the
// pointer hides what the pointer rests on, and its first showing there was measured to take
// three times as long. Only a card too large for any of them lies under the pointer, below it
// as far as the screen allows.
QRect OffThePointer(QSize size, const QPoint& point, const QRect& area) {
  const int x = Along(point.x() - kGap, area.left(), area.right() + 1 - size.width());
  const int y = Along(point.y() - kGap, area.top(), area.bottom() + 1 - size.height());
  const std::array candidates{QRect(QPoint(x, point.y() + kGap), size),
                              QRect(QPoint(x, point.y() - kGap - size.height()), size),
                              QRect(QPoint(point.x() - kGap - size.width(), y), size),
                              QRect(QPoint(point.x() + kGap, y), size)};
  for (const QRect& r : candidates) {
    if (area.contains(r)) return r;
  }
  return {QPoint(x, Along(point.y() + kGap, area.top(), area.bottom() + 1 - size.height())), size};
}

}  // namespace

CardPlace PlaceCard(QSizeF size, int border, const QRect& control, const QPoint& point,
                    const QRect& screenArea) {
  const QRect area = screenArea.adjusted(kCardSpare, kCardSpare, -kCardSpare, -kCardSpare);
  if (!(size.width() > 0 && size.height() > 0)) return {QRect(area.topLeft(), QSize(1, 1)), 1};
  const double whole = ScaleFor(size, border, area.size());
  std::optional<CardPlace> best;
  for (const Side side : {Side::Below, Side::Above, Side::Right, Side::Left}) {
    const QRect room = RoomOn(side, control, area);
    if (room.width() <= 2 * border || room.height() <= 2 * border) continue;
    const double scale = ScaleFor(size, border, room.size());
    if (best && scale <= best->scale) continue;
    best = CardPlace{Within(side, Scaled(size, border, scale), room, control, point), scale};
    if (scale >= 1) break;
  }
  if (best && best->scale >= kLeastShare * whole) return *best;
  // No side has room enough: at the size the screen allows, below the control where it fits,
  // else above it, else over part of the control.
  const QSize scaled = Scaled(size, border, whole);
  const int x = Along(point.x() - kGap, area.left(), area.right() + 1 - scaled.width());
  int y = control.bottom() + 1 + kGap / 4;
  if (y + scaled.height() > area.bottom() + 1) y = control.top() - kGap / 4 - scaled.height();
  if (y >= area.top()) return {QRect(QPoint(x, y), scaled), whole};
  return {OffThePointer(scaled, point, area), whole};
}

}  // namespace tarvex
