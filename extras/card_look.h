#pragma once

#include <QFont>
#include <QtGlobal>

namespace tarvex {

// How a card's drawing looks, apart from what it shows: a drawing is kept under the font,
// palette (QPalette::cacheKey) and pixel density it was drawn for.
struct CardLook {
  QFont font;
  qint64 palette = 0;
  qreal dpr = 0;
  bool operator==(const CardLook&) const = default;
};

}  // namespace tarvex
