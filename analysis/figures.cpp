#include "analysis/figures.h"

namespace tarvex {

DesignFigures FigureOut(const Design& design, PartSeries series, bool withResponse) {
  DesignFigures figures{design,       series,       HeldLadder(design),
                        std::nullopt, std::nullopt, std::nullopt};
  if (withResponse) {
    figures.response = PlotResponse(figures.ladder, design.f0);
    figures.smith = PathOnSmithChart(figures.ladder, design.f0);
    figures.trim = TrimToMatch(design, series);
  }
  return figures;
}

}  // namespace tarvex
