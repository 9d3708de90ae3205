#pragma once

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QPicture>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "calc/response_plot.h"

namespace tarvex::draw {

// The response a plot shows: the gain over F0/10 to 10·F0, a close look at a narrow band, the
// -3 dB band and the harmonics.
using GainCurve = ResponsePlot;

// What a card shows: one network drawn with a label per element, facts beside the drawing,
// and, after a result, the gain plot.
struct CardContent {
  int network = 0;                     // 1 to 14
  std::vector<QString> elementLabels;  // one per element, source side first: "C1" or "C1 3.898 nF"
  QStringList facts;                   // lines beside the drawing; may be empty
  std::optional<GainCurve> curve;
};

// A drawing kept as the painter's commands: small to keep, and painted straight onto a window
// at that window's pixel density without an image in between. Its commands cover `size`
// (logical pixels, from the origin), background included.
struct Drawing {
  QSizeF size;
  QPicture picture;

  bool isNull() const { return size.isEmpty(); }
};

// All fourteen networks in a grid, each with its number. Colours come from the palette, so one
// drawing serves light, dark and high-contrast themes; dpr is the device pixel ratio the
// drawing is laid out for (lines on pixel centres, text measured as it will be painted).
Drawing DrawChart(const QFont& font, const QPalette& palette, qreal dpr);

// One network with its labels, facts and plot; a null drawing for a network outside 1 to 14.
Drawing DrawCard(const CardContent& content, const QFont& font, const QPalette& palette, qreal dpr);

// A drawing painted into an image at a device pixel ratio (the image's devicePixelRatio).
QImage ToImage(const Drawing& drawing, qreal dpr);

inline QImage RenderChart(const QFont& font, const QPalette& palette, qreal dpr) {
  return ToImage(DrawChart(font, palette, dpr), dpr);
}
inline QImage RenderCard(const CardContent& content, const QFont& font, const QPalette& palette,
                         qreal dpr) {
  return ToImage(DrawCard(content, font, palette, dpr), dpr);
}

}  // namespace tarvex::draw
