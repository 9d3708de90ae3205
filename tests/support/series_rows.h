#pragma once

#include <QtTest>
#include <array>

#include "analysis/part_series.h"

// The typical design (network 1, RS 50, RL 200, F0 1000 kHz, Q 3) built from each series of
// standard parts: the series' menu choice, the parts line of the card and the description, and
// what "Copy E.. Values" gives. The nearest parts are read off the series' tables by hand; the
// return losses agree with chain matrices of the parts' ladders.
struct SeriesRow {
  tarvex::PartSeries series;
  const char* name;
  const char* choice;
  const char* line;
  const char* values;
};

inline const std::array<SeriesRow, 4>& TypicalSeriesRows() {
  static const std::array<SeriesRow, 4> rows{{
      {tarvex::PartSeries::E12, "E12", "E12 (±10 %)",
       "E12: C1 3.9 nF, L2 15 µH, C3 2.2 nF; return loss 16.4 dB at F0, worst 6.3 dB at ±10 %",
       "C1 3.9 nF\nL2 15 µH\nC3 2.2 nF\n"},
      {tarvex::PartSeries::E24, "E24", "E24 (±5 %)",
       "E24: C1 3.9 nF, L2 13 µH, C3 2.4 nF; return loss 23.8 dB at F0, worst 13.0 dB at ±5 %",
       "C1 3.9 nF\nL2 13 µH\nC3 2.4 nF\n"},
      {tarvex::PartSeries::E48, "E48", "E48 (±2 %)",
       "E48: C1 3.83 nF, L2 13.3 µH, C3 2.37 nF; return loss 29.5 dB at F0, worst 20.1 dB at "
       "±2 %",
       "C1 3.83 nF\nL2 13.3 µH\nC3 2.37 nF\n"},
      {tarvex::PartSeries::E96, "E96", "E96 (±1 %)",
       "E96: C1 3.92 nF, L2 13.3 µH, C3 2.37 nF; return loss 29.7 dB at F0, worst 23.4 dB at "
       "±1 %",
       "C1 3.92 nF\nL2 13.3 µH\nC3 2.37 nF\n"},
  }};
  return rows;
}
