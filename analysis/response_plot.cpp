#include "analysis/response_plot.h"

#include <cmath>

namespace tarvex {
namespace {

constexpr int kWidePoints = 401;
// Over four band widths, a band gets some 60 points: enough for the peak of a Q 1000 section.
constexpr int kZoomPoints = 241;
// A point every tenth of a per cent of F0, F0 itself among them: a Q 1000 band shows its peak.
constexpr int kNearPoints = 241;
// The wide view spans two decades; a band less than a twentieth of them is a sliver there.
constexpr double kNarrowDecades = 0.1;
constexpr double kZoomWidths = 4;

}  // namespace

ResponsePlot PlotResponse(const Ladder& ladder, double f0) {
  ResponsePlot plot;
  plot.f0 = f0;
  plot.passbands = EveryPassband(ladder, f0);
  plot.band = BandHolding(plot.passbands, f0);
  plot.closeMatch = VswrRangeAround(ladder, f0, kCloseVswr);
  plot.looseMatch = VswrRangeAround(ladder, f0, kLooseVswr);
  plot.wide = Sweep(ladder, f0, kWidePoints);
  plot.nearF0 = LinearSweep(ladder, f0 * (1 - kNearShare), f0 * (1 + kNearShare), kNearPoints);
  for (std::size_t i = 0; i < kNearOffsetsPercent.size(); ++i) {
    const double hz = f0 * (1 + kNearOffsetsPercent[i] / 100.0);
    plot.nearOffsets[i] = {hz, GainDb(ladder, hz)};
  }
  const HarmonicGains harmonics = HarmonicsOf(ladder, f0);
  plot.second = harmonics.second;
  plot.third = harmonics.third;
  const Band& band = plot.band;
  if (band.matched && band.low && band.high && *band.high > *band.low &&
      std::log10(*band.high / *band.low) < kNarrowDecades) {
    const double width = *band.high - *band.low;
    const double middle = *band.low + width / 2;
    const double low = middle - kZoomWidths / 2 * width;
    const double high = middle + kZoomWidths / 2 * width;
    // A band only a few doubles wide has no points between its edges to show.
    if (low > 0 && std::isfinite(high) && width > 1e-12 * middle) {
      plot.zoom = LinearSweep(ladder, low, high, kZoomPoints);
    }
  }
  return plot;
}

}  // namespace tarvex
