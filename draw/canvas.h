#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPicture>
#include <QSizeF>

namespace tarvex::draw {

// A drawing kept as the painter's commands: small to keep, and painted straight onto a window
// at that window's pixel density without an image in between. Its commands cover `size`
// (logical pixels, from the origin), background included.
struct Drawing {
  QSizeF size;
  QPicture picture;

  bool isNull() const { return size.isEmpty(); }
};

// A device pixel ratio that an image can be made at: 1 for anything unusable.
qreal UsableRatio(qreal dpr);

// An opaque image covering a logical size (whole logical pixels) at a device pixel ratio,
// filled with the background.
QImage NewCanvas(QSizeF logical, qreal dpr, const QColor& background);

// The metrics of a font as a painter on a canvas of that ratio lays it out, so that a layout
// measured with them matches the painted text.
QFontMetricsF CanvasMetrics(const QFont& font, qreal dpr);

// The font at regular weight: labels in the drawings are lighter than the window's bold.
QFont RegularFont(const QFont& font);

// Lays out, once, the signs the cards write beside plain letters (Ω, µ, ±) in the cards' label
// font, so that the font engines they need are found and loaded then and not while the first
// card is drawn: finding them asks the font configuration for its fallbacks, a millisecond.
void PrepareLabelFont(const QFont& font);

}  // namespace tarvex::draw
