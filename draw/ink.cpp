#include "draw/ink.h"

#include <algorithm>
#include <cmath>

namespace tarvex::draw {
namespace {

double Linear(double channel) {
  return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
  return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

QColor Blend(const QColor& from, const QColor& to, double share) {
  auto mix = [share](double a, double b) { return a + (b - a) * share; };
  return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                          mix(from.blueF(), to.blueF()));
}

// Below this a thick line is hard to tell from its background.
constexpr double kVisible = 3.0;

}  // namespace

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Ink InkFrom(const QPalette& palette) {
  Ink ink;
  ink.background = palette.color(QPalette::ToolTipBase);
  ink.text = palette.color(QPalette::ToolTipText);
  if (Contrast(ink.text, ink.background) < kReadableContrast) {
    ink.background = palette.color(QPalette::Window);
    ink.text = palette.color(QPalette::WindowText);
  }
  ink.background.setAlpha(255);
  ink.text.setAlpha(255);
  ink.faint = Blend(ink.background, ink.text, 0.25);
  const QColor highlight = palette.color(QPalette::Highlight);
  ink.accent = Contrast(highlight, ink.background) >= kVisible ? highlight : ink.text;
  ink.accent.setAlpha(255);
  return ink;
}

}  // namespace tarvex::draw
