#include <algorithm>
#include <cmath>

#include "draw/plot_panel.h"
#include "draw/spacing.h"

namespace tarvex::draw {
namespace {

// A frequency of the grid: m times a power of ten.
struct GridLine {
  double hz;
  int multiple;
};

// Every whole multiple of a power of ten within the span, the ends included.
std::vector<GridLine> GridLines(double lowHz, double highHz) {
  std::vector<GridLine> lines;
  if (!(lowHz > 0 && highHz > lowHz && std::isfinite(highHz))) return lines;
  const double close = 1e-9;  // a multiple this near an end is taken as on it
  for (int decade = static_cast<int>(std::floor(std::log10(lowHz)));
       decade <= static_cast<int>(std::floor(std::log10(highHz))); ++decade) {
    const double power = std::pow(10.0, decade);
    for (int m = 1; m <= 9; ++m) {
      const double hz = m * power;
      if (hz >= lowHz * (1 - close) && hz <= highHz * (1 + close)) lines.push_back({hz, m});
    }
  }
  return lines;
}

}  // namespace

void AddFrequencyGrid(PlotPanel& panel, double f0, const QFontMetricsF& fm) {
  const std::vector<GridLine> lines = GridLines(panel.lowHz, panel.highHz);
  const qreal apart = 2 * SpacingOf(fm).gap;  // between two labels side by side
  const auto fits = [&](const QRectF& r) {
    return std::none_of(
        panel.frequencyTicks.begin(), panel.frequencyTicks.end(),
        [&](const AxisTick& t) { return r.adjusted(-apart, 0, apart, 0).intersects(t.label); });
  };
  const auto label = [&](double hz) {
    AxisTick tick = FrequencyTick(panel, panel.Map(hz, 0).x(), FrequencyText(hz), fm);
    if (fits(tick.label)) panel.frequencyTicks.push_back(tick);
  };
  // The powers of ten give the scale; F0 is the figure a reader looks for first after them.
  for (const GridLine& line : lines) {
    if (line.multiple == 1) label(line.hz);
  }
  if (std::none_of(lines.begin(), lines.end(), [&](const GridLine& line) {
        return line.multiple == 1 && std::fabs(line.hz - f0) <= 1e-9 * f0;
      })) {
    label(f0);
  }
  for (const int multiple : {5, 2}) {
    for (const GridLine& line : lines) {
      if (line.multiple == multiple) label(line.hz);
    }
  }
  std::sort(panel.frequencyTicks.begin(), panel.frequencyTicks.end(),
            [](const AxisTick& a, const AxisTick& b) { return a.at < b.at; });
  for (const GridLine& line : lines) {
    const qreal x = OnPixels(panel.Map(line.hz, 0).x());
    const bool labelled = std::any_of(panel.frequencyTicks.begin(), panel.frequencyTicks.end(),
                                      [x](const AxisTick& t) { return t.at == x; });
    if (!labelled) panel.minorX.push_back(x);
  }
}

}  // namespace tarvex::draw
