#include "analysis/figures.h"

namespace tarvex {

DesignFigures FigureOut(const Design& design, PartSeries series, bool withResponse,
                        const Requirement& requirement) {
  DesignFigures figures;
  figures.requirement = requirement;
  figures.design = design;
  figures.series = series;
  figures.ladder = HeldLadder(design);
  if (withResponse) {
    figures.response = PlotResponse(figures.ladder, design.f0);
    figures.smith = PathOnSmithChart(figures.ladder, design.f0);
    figures.partsSmith = PathOnSmithChart(PartsLadder(design, series), design.f0);
    figures.trim = TrimToMatch(design, series);
  }
  return figures;
}

}  // namespace tarvex
