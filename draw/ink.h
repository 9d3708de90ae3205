#pragma once

#include <QColor>
#include <QPalette>

namespace tarvex::draw {

// The few colours a drawing uses, taken from the palette it is shown in.
struct Ink {
  QColor background;
  QColor text;    // wires, symbols, labels
  QColor faint;   // grid lines and cell frames
  QColor accent;  // the gain curve, its markers and the band: a hue of its own
};

// The tooltip's colours, since the drawings are shown as tooltips; the window's colours where a
// palette leaves the tooltip's too close together to read. The accent stands out from the
// background by at least 3:1 and is told apart from the text and the faint lines: the
// highlight's hue where that can be made to, else a fixed one, made lighter or darker.
Ink InkFrom(const QPalette& palette);

// WCAG contrast ratio, from 1 (equal) to 21 (black on white).
double Contrast(const QColor& a, const QColor& b);

// Below this contrast, text of ordinary size is hard to read on its background (WCAG 2.x,
// level AA).
inline constexpr double kReadableContrast = 4.5;

}  // namespace tarvex::draw
