#pragma once

#include <array>
#include <vector>

#include "analysis/band.h"
#include "analysis/response.h"
#include "analysis/vswr.h"

namespace tarvex {

// Everything a plot of the response shows, computed once: the plot only places and paints it.
struct ResponsePlot {
  double f0 = 0;
  Passbands passbands;   // every -3 dB band from F0 / 10^6 to 10^6 · F0, with the gaps' dips
  Band band;             // the one of them that holds F0, which the plot shades
  VswrRange closeMatch;  // around F0, where the VSWR at the input stays at 1.5 or less
  VswrRange looseMatch;  // and at 2 or less: the range the gain plot marks
  std::vector<GainPoint> wide;  // F0/10 to 10·F0, logarithmic; F0 itself is one of the points
  // A close look at a band too narrow to read on the wide view (narrower than a twentieth of
  // its two decades), evenly spaced over a few band widths around it; empty otherwise.
  std::vector<GainPoint> zoom;
  // F0 less and more kNearShare of it, evenly spaced: the close look that offsets of a few per
  // cent of F0 are read off, which on the wide view lie within a pixel or two of F0.
  std::vector<GainPoint> nearF0;
  // The gain at F0 less and more each of kNearOffsetsPercent of it, in that order: what the close
  // look in per cent lets a reader read off, for a reader who cannot see it.
  std::array<GainPoint, 8> nearOffsets{};
  GainPoint second;  // the gain at 2·F0
  GainPoint third;   // and at 3·F0
};

// How far the close look in per cent of F0 reaches either side of it: a little beyond 10 %, so
// that the gridline at 10 % lies inside the frame.
inline constexpr double kNearShare = 0.12;
// The offsets from F0, in per cent of it, that the close look marks, from below F0 to above it.
inline constexpr std::array<int, 8> kNearOffsetsPercent{-10, -5, -2, -1, 1, 2, 5, 10};

ResponsePlot PlotResponse(const Ladder& ladder, double f0);

}  // namespace tarvex
