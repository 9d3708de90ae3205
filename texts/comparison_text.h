#pragma once

#include <string>
#include <vector>

#include "analysis/comparison.h"

namespace tarvex {

// What is said about the comparison of the fourteen networks: the lines of the network-number
// field's description, the figures under each network on the chart and the copy for a
// spreadsheet. Every figure is written once here and put together differently for each.

// One network's figures as the comparison writes them.
struct ComparedTexts {
  int network = 0;
  std::string unmade;    // "needs RS below RL" or the "No values: ..." line; empty when designed
  std::string q;         // "3": the text "Get LC" would leave in the Q field
  std::string elements;  // "C1 3.898 nF, L2 13.45 µH, C3 2.387 nF"
  std::vector<std::string> parts;  // "C1 3.898 nF", one a part"
  std::string character;           // "low-pass"
  std::string width;               // "VSWR 1.5 or less within ±5.51 % of F0"
  std::string widthBrief;   // "VSWR ≤ 1.5 within ±5.51 %": the same, short enough for the chart
  std::string second;       // "-19.68 dB": the gain at 2F0
  std::string third;        // "-31.54 dB"
  std::string loss;         // "0.20 dB" with coil Q 100 and capacitor Q 1000
  std::string returnLoss;   // "13.0 dB": the worst over the series' tolerance corners
  std::string volts;        // "18.9 V": the most across any element at 1 W
  std::string amps;         // "224 mA": the most through any element at 1 W
  std::string requirement;  // "requirement met for Q 7.41 to 13.2"; empty without a requirement
  bool meets = false;       // the design meets the requirement
};

ComparedTexts TextsOf(const ComparedNetwork& row);

// "Compared at RS 50 Ω, RL 200 Ω, F0 1.000 MHz, Q 3 with E24 parts".
std::string ComparisonTitle(const Comparison& comparison);

// The description's lines: the title with a colon, one line per network in number order
// ("Network 1 at Q 3: C1 3.898 nF, ...; low-pass; 2F0 -19.68 dB, 3F0 -31.54 dB; loss 0.20 dB
// with coil Q 100; worst return loss 13.0 dB with E24 parts; at most 18.9 V and 224 mA at 1 W",
// "Network 3: needs RS below RL" or "Network 9: No values: ..."), then the best ("Most
// rejection at 2F0: networks 1 and 5; least loss: networks 13 and 14; most tolerant of E24
// parts: network 14"), which ends, with a requirement, with the networks that meet it
// ("; requirement met: networks 1 and 5" or "; requirement met: none"). With a requirement each
// network's line ends with where over Q it is met ("; requirement met for Q 7.41 to 13.2").
std::vector<std::string> ComparisonLines(const Comparison& comparison);

// The chart's legend, under the title: what the figures under each network are, and the mark.
std::string ComparisonLegend(const Comparison& comparison);

// A piece of a line under a network on the chart; `best` where it is the best of its figure.
struct FigureRun {
  std::string text;
  bool best = false;
};
using FigureLine = std::vector<FigureRun>;

// The lines under one network on the chart: "Q 3, low-pass", its elements, "2F0 -19.68 dB,
// 3F0 -31.54 dB", "loss 0.20 dB", "worst return loss 13.0 dB", "at most 18.9 V, 224 mA"; or
// the one line "needs RS below RL".
std::vector<FigureLine> ChartLines(const ComparedTexts& texts, const BestNetworks& best);

// The copy for a spreadsheet: the chart's heading on a line of its own ("Compared at RS 50 Ω,
// RL 200 Ω, F0 1.000 MHz, Q 10 with E24 parts", with "; requirement: harmonics at least 30 dB
// down, ..." after it where one is asked), a header row, then one row per network in number
// order, tab-separated, each row ending in "\n". Numbers as the display writes them
// ("3.898E-09"), gains and loss with two decimals, return loss with one, volts and amps as
// "0.000E+00".
std::string ComparisonTable(const Comparison& comparison);

}  // namespace tarvex
