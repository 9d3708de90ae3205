#pragma once

#include <QFont>
#include <QPalette>

#include "draw/canvas.h"

namespace tarvex::draw {

// All fourteen networks in a grid, each with its number. Colours come from the palette, so one
// drawing serves light, dark and high-contrast themes; dpr is the device pixel ratio the
// drawing is laid out for (lines on pixel centres, text measured as it will be painted).
Drawing DrawChart(const QFont& font, const QPalette& palette, qreal dpr);

}  // namespace tarvex::draw
