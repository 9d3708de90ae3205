#include "draw/ink.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

// Below 3:1 a thick line is hard to tell from its background; the accent aims a little
// higher, so that the edges of a smoothed line still reach it.
constexpr double kAccentContrast = 3.6;
// Colours closer than this (in 8-bit RGB steps) read as the same ink at a glance.
constexpr int kToldApart = 120;

int Distance(const QColor& a, const QColor& b) {
  const int r = a.red() - b.red();
  const int g = a.green() - b.green();
  const int bl = a.blue() - b.blue();
  return static_cast<int>(std::sqrt(r * r + g * g + bl * bl));
}

// The colour's hue and saturation made darker (on a light background) or lighter (on a dark
// one) until it stands out from the background; nothing when no lightness does.
std::optional<QColor> StandingOut(const QColor& colour, const QColor& background) {
  if (Contrast(colour, background) >= kAccentContrast) return colour;
  const bool lightBackground = Luminance(background) > 0.18;
  QColor c = colour.toHsl();
  const float hue = c.hslHueF();
  const float saturation = std::max(c.hslSaturationF(), 0.6f);
  for (float lightness = c.lightnessF(); lightness >= 0 && lightness <= 1;
       lightness += lightBackground ? -0.02f : 0.02f) {
    const QColor tried = QColor::fromHslF(std::max(hue, 0.0f), saturation, lightness).toRgb();
    if (Contrast(tried, background) >= kAccentContrast) return tried;
  }
  return std::nullopt;
}

// The curve and the band need a colour of their own: one that stands out from the background
// and is told apart from the text and the frames. The palette's highlight where it can be made
// to, otherwise a fixed blue, orange or magenta.
QColor AccentFor(const QPalette& palette, const Ink& ink) {
  const QColor candidates[] = {palette.color(QPalette::Highlight), QColor(0, 110, 220),
                               QColor(230, 110, 0), QColor(200, 0, 170)};
  for (const QColor& candidate : candidates) {
    const std::optional<QColor> c = StandingOut(candidate, ink.background);
    if (c && Distance(*c, ink.text) >= kToldApart && Distance(*c, ink.faint) >= kToldApart) {
      return *c;
    }
  }
  return ink.text;
}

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
  ink.accent = AccentFor(palette, ink);
  ink.accent.setAlpha(255);
  return ink;
}

}  // namespace tarvex::draw
