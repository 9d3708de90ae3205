/*
 * Helpers that make images and font metrics at a device pixel ratio an image can use, so that text
 * measured for a layout matches the text a painter later draws at that ratio.
 */
#include "draw/canvas.h"

#include <cmath>

namespace tarvex::draw {

// A NaN ratio fails both comparisons and also falls back to 1.
qreal UsableRatio(qreal dpr) { return dpr >= 0.5 && dpr <= 8 ? dpr : 1; }

QImage NewCanvas(QSizeF logical, qreal dpr, const QColor& background) {
  dpr = UsableRatio(dpr);
  // Rounding up covers fractions: 10.5 logical pixels at ratio 1.5 is 15.75, so 16 device pixels.
  QImage image(static_cast<int>(std::ceil(logical.width() * dpr)),
               static_cast<int>(std::ceil(logical.height() * dpr)),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(background);
  return image;
}

QFontMetricsF CanvasMetrics(const QFont& font, qreal dpr) {
  const QImage probe = NewCanvas(QSizeF(1, 1), dpr, Qt::white);
  return QFontMetricsF(font, &probe);
}

QFont RegularFont(const QFont& font) {
  QFont regular(font);
  regular.setBold(false);
  return regular;
}

void PrepareLabelFont(const QFont& font) {
  // The width itself is thrown away; only laying the text out matters.
  [[maybe_unused]] const qreal width =
      CanvasMetrics(RegularFont(font), 1)
          .horizontalAdvance(QString::fromUtf8("RS 50 Ω, 13 µH, ±5 %, VSWR ≤ 2"));
}

}  // namespace tarvex::draw
