#pragma once

#include <QColor>
#include <QPalette>

namespace tarvex::draw {

// The few colours a drawing uses, taken from the palette it is shown in.
struct Ink {
  QColor background;
  QColor text;    // wires, symbols, labels
  QColor faint;   // grid lines and cell frames
  QColor accent;  // the gain curve and the band
};

// The tooltip's colours, since the drawings are shown as tooltips; the window's colours where a
// palette leaves the tooltip's too close together to read. The accent is the highlight colour
// when it stands out from the background, else the text colour.
Ink InkFrom(const QPalette& palette);

// WCAG contrast ratio, from 1 (equal) to 21 (black on white).
double Contrast(const QColor& a, const QColor& b);

// Below this contrast, text of ordinary size is hard to read on its background (WCAG 2.x,
// level AA).
inline constexpr double kReadableContrast = 4.5;

}  // namespace tarvex::draw
