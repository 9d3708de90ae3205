#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "draw/cards.h"
#include "draw/ink.h"

namespace tarvex::draw {

inline constexpr double kPlotTopDb = 0;
inline constexpr double kPlotBottomDb = -20;

struct AxisTick {
  qreal at = 0;  // x of a frequency, y of a gain
  QString text;
  QRectF label;
};

// The gain plot in logical pixels: a frame with a log frequency axis from F0/10 to 10·F0 and
// a gain axis from 0 to -20 dB.
struct GainPlotLayout {
  QSizeF size;
  QRectF frame;  // edges on pixel centres
  double lowHz = 0.1;
  double highHz = 10;
  qreal f0X = 0;
  QRectF f0Label;  // "F0", above the frame
  qreal minus3Y = 0;
  std::optional<qreal> lowEdgeX;  // the -3 dB band's edges, when the band has them
  std::optional<qreal> highEdgeX;
  std::vector<AxisTick> frequencyTicks;  // F0/10, F0 and 10·F0, labelled below the frame
  std::vector<qreal> frequencyGrid;      // 2 and 5 times F0/10 and F0
  std::vector<AxisTick> gainTicks;       // labelled left of the frame
  std::vector<qreal> gainGrid;           // every 5 dB
  QPolygonF curve;  // inside the frame: gains below -20 dB sit on its bottom edge

  // A frequency and gain as a point in the frame, both clamped to the axes.
  QPointF Map(double hz, double db) const;
};

// Points that are not numbers are left out; an F0 that is not a positive finite number, or
// whose decade either side is not, is taken as 1 Hz.
GainPlotLayout LayOutGainPlot(const GainCurve& curve, const QFontMetricsF& metrics, QSizeF size);

void PaintGainPlot(QPainter& painter, const GainPlotLayout& layout, const Ink& ink,
                   const QFont& labelFont);

}  // namespace tarvex::draw
