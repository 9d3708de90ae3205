#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "analysis/design.h"
#include "analysis/part_series.h"
#include "analysis/trim.h"

namespace tarvex {

// Which two parts to trim, and over what range, so that the network built from the series'
// parts can be tuned to a perfect match: the lines of the description, after the parts line
// (network 1, RS 50, RL 200, F0 1000 kHz, Q 3, E24):
//   Trim to match at F0, the fixed part from E24 (±5 %):
//   L2 and C3, with C1 3.9 nF: L2 13.15 µH to 13.74 µH, C3 2.309 nF to 2.468 nF
//   C1 and C3, with L2 13 µH: C1 3.764 nF to 4.638 nF, C3 2.333 nF to 2.698 nF
//   C1 and L2, with C3 2.4 nF: C1 3.632 nF to 4.219 nF, L2 12.97 µH to 13.85 µH
//   Least trim: L2 and C3 (reach 5.68 %)
// One line per fixed part, source side first; a pair that cannot match reads
// "C1 and L2, with C3 1.3 nF: no exact match", and where the two trimmed parts are series or
// shunt neighbours a line of its own says why: "C1 and L2 are series neighbours and act as one
// reactance: trimming both cannot match". Where no pair matches, the last line reads
// "Least trim: none matches at every corner". The reach (TrimPair::Reach) has two decimals.
// Values in engineering units to four digits, the fixed part in the series' digits. No lines
// for the two-element networks in one section.
// A ladder of more than three parts (a network in sections) has many pairs and many fixed parts
// to each: the lines list the kLadderTrimPairsListed pairs of least reach (then, where fewer
// match, the first that do not), each with its fixed parts at their series' values (which the
// parts line names) over every corner of their tolerance, then the least trim as above
// (network 1, RS 50, RL 200, F0 1000 kHz, Q 3, E24, in two sections):
//   Trim to match at F0, the fixed parts from E24 (±5 %); the 3 of 10 pairs of least reach:
//   L2 and L4, the others fixed: L2 7.302 µH to 8.411 µH, L4 14.44 µH to 16.60 µH
//   C3 and L4, the others fixed: C3 7.009 nF to 8.545 nF, L4 14.51 µH to 17.70 µH
//   C3 and C5, the others fixed: C3 7.211 nF to 8.319 nF, C5 2.042 nF to 2.762 nF
//   Least trim: L2 and L4 (reach 10.95 %)
inline constexpr std::size_t kLadderTrimPairsListed = 3;
std::vector<std::string> TrimLines(const Design& design, const Trim& trim, PartSeries series);

// The card's line beside the parts line: the least trim's pair with its ranges, in the words of
// its description line, "Trim L2 and C3, with C1 3.9 nF: L2 13.15 µH to 13.74 µH, C3 2.309 nF
// to 2.468 nF"; "Least trim: none matches at every corner" where no pair matches; empty for
// the two-element networks. A longer ladder's least pair reads "Trim L2 and L4, the others
// fixed: L2 7.302 µH to 8.411 µH, L4 14.44 µH to 16.60 µH".
std::string TrimCardLine(const Design& design, const Trim& trim);

// The card's trim lines: TrimCardLine alone for three parts (none for two); for a longer ladder
// the matching pairs of TrimLines, kLadderTrimPairsListed at most, least reach first, each as
// "Trim L2 and L4, the others fixed: …", then its "Least trim: L2 and L4 (reach 10.95 %)"; only
// "Least trim: none matches at every corner" where none matches.
std::vector<std::string> TrimCardLines(const Design& design, const Trim& trim);

}  // namespace tarvex
