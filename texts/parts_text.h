#pragma once

#include <string>
#include <string_view>

#include "analysis/design.h"
#include "analysis/loss.h"
#include "analysis/part_series.h"
#include "analysis/parts_match.h"
#include "analysis/stress.h"

namespace tarvex {

// Texts about building the design from real parts, for the card, the screen-reader
// descriptions and the clipboard. The losses, the stress and the match of the parts are worked
// out with the design's figures (analysis/figures.h), once; these only word them.

// Decibels with the given pattern ("#0.00"), or "over 200" from 200 dB on (where the return
// loss stops counting); never negative, so never "-0.00".
std::string DbFigure(double db, std::string_view pattern);

// A voltage or current to three significant digits with a prefix ("18.9 V", "224 mA"); beyond
// the prefixes a plain bound ("over 999 TV", "under 1.00 aA") instead of E-notation that a
// reader would have to decode.
std::string StressFigure(double value, std::string_view unit);

// "loss at F0 with coil Q 50, 100, 200 and capacitor Q 1000: 0.38, 0.20, 0.11 dB": two
// decimals; a loss beyond 200 dB reads "over 200 dB" ("0.38 dB, 5.12 dB, over 200 dB" when
// only some are).
std::string LossText(const PartLosses& losses);

// Where real parts would eat a share of the power that an engineer must plan for (1 dB or more
// with the coil Q chosen): "only 50 % of the power reaches RL with coil Q 100 and capacitor Q
// 1000". Empty where the loss is smaller: the loss line above says enough.
std::string HighLossText(const PartLosses& losses);

// "at 1 W: C1 7.07 V 173 mA, L2 18.9 V 224 mA, C3 14.1 V 212 mA (rms, times the square root of
// the power in watts)": three significant digits with engineering prefixes; a figure beyond
// them reads "over 999 TV" or "under 1.00 aA".
std::string StressText(const PowerStress& atOneWatt);

// The same at any power, for the card: "at 100 W: C1 70.7 V 1.73 A, ... (rms)". A power
// that is not a positive, finite number of watts gives an empty text.
std::string StressTextAt(const PowerStress& stress);

// The crest of each element's voltage, for choosing capacitors by their rated voltage: "peak
// voltage at 100 W: C1 100 V, L2 267 V, C3 200 V" (three significant digits, prefixes and
// bounds as the stress lines). A power that is not a positive, finite number of watts gives an
// empty text.
std::string PeakVoltageText(const PowerStress& stress);

// "E24: C1 3.9 nF, L2 13 µH, C3 2.4 nF; return loss 23.8 dB at F0, worst 13.0 dB at ±5 %": the
// nearest parts of the series, the return loss at F0 of the network built from them and the
// least over every corner of the series' tolerance (one decimal; "over 200 dB" beyond 200).
std::string PartsLine(const Design& design, PartSeries series, const PartsMatch& match);

// Clipboard text: "C1 3.9 nF\n" per element, the nearest parts of the series.
std::string PartValuesCopy(const Design& design, PartSeries series);

// Where the values of a copy built from the series' parts come from, in ASCII for a comment
// line: "Values: the nearest E24 parts (+/-5 %)".
std::string PartsValuesComment(PartSeries series);

// The subcircuit of SpiceNetlist (texts/spice_netlist.h) built from the nearest parts of the
// series, so that an engineer simulates what will be soldered: the same comment lines, nodes and
// subcircuit name, with a second comment line naming the series in ASCII ("* Values: the nearest
// E24 parts
// (+/-5 %)").
std::string PartsNetlist(const Design& design, PartSeries series);

}  // namespace tarvex
