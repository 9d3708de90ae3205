#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/requirement_ranges.h"

namespace tarvex {

// What is said of a requirement and of where it is met: the same words for the Q field's
// description and card, the display's card and description, and the comparison.

// A number of three significant digits as it was rounded: "7.41", "13.2", "2.10", "0.677".
std::string ThreeDigitText(double x);

// The VSWR 1.5 width, its percentage rounded down to three significant digits:
// "VSWR 1.5 or less within ±5.51 % of F0", "VSWR 1.5 or less at every frequency", or where
// not even F0 is within, "VSWR above 1.5 at F0".
std::string MatchWidthText(const std::optional<double>& share);
// The percentage alone, for a spreadsheet ("5.51"); empty where there is none to give.
std::string MatchWidthFigure(const std::optional<double>& share);

// The same in a few words, for a column of figures under a drawing: "VSWR ≤ 1.5 within ±5.51 %",
// "VSWR ≤ 1.5 everywhere", "VSWR > 1.5 at F0".
std::string MatchWidthBrief(const std::optional<double>& share);

// A missed item's figure never reads as met: the figure as usual, or with as many more digits
// as it takes for the number printed to miss the limit too ("0.1003 dB" against at most 0.1).
// The loss at F0: "0.20 dB"; a gain at 2F0 or 3F0: "-19.68 dB"; each against the requirement,
// which may not ask for it.
std::string LossFigureAgainst(double lossDb, const Requirement& requirement);
std::string GainFigureAgainst(double gainDb, const Requirement& requirement);
// MatchWidthText and MatchWidthBrief, a width narrower than asked with its digits as needed:
// "±0.998 %" against ±1 %.
std::string MatchWidthText(const std::optional<double>& share, const Requirement& requirement);
std::string MatchWidthBrief(const std::optional<double>& share, const Requirement& requirement);

// Where "Get LC" will correct RS before it designs, the line that says so:
// `"Get LC" will first correct RS to 49.98 Ω: RS 50 Ω is not below RL 50 Ω`; empty where
// it will not.
std::string CorrectionText(const RequirementRanges& ranges);

// "Requirement: harmonics at least 30 dB down, VSWR 1.5 or less within ±1 % of F0, loss at
// most 0.5 dB with coil Q 200": only the items asked, in this order.
std::string RequirementText(const Requirement& requirement);

// The runs as a list after "for": "Q 7.41 to 13.2", "Q up to 2.10, 5.02 to 7.80",
// "Q 7.41 and above", "every Q" or "no Q".
std::string QRangesText(const QRanges& ranges);

// The line under the requirement: "Met for Q 7.41 to 13.2", or "Met for no Q: harmonics for
// Q 7.41 and above; VSWR for Q up to 13.5; loss for Q up to 7.24"; for networks 13 and 14 the
// result line of their one design.
std::string MetText(const RequirementRanges& ranges);

// The Q field's lines: the correction of RS where "Get LC" will make one, the requirement and
// where it is met; none when it asks nothing.
// After them, where `others` holds the other counts of sections, one line each (OtherCountText).
std::vector<std::string> RequirementLines(const RequirementRanges& ranges,
                                          const std::vector<RequirementRanges>& others = {});

// Where the requirement is met in another count of sections than the one chosen:
// "In two sections: met for Q 2.40 to 5.78", "In one section: met for no Q"; for networks 13
// and 14 "In two sections: met at Q 1.000" or "In two sections: not met at Q 1.000", at the Q
// that each section's resistances fix.
std::string OtherCountText(const RequirementRanges& ranges);

// A design against the requirement, `q` as the card shows it: "Requirement met at Q 3", or
// "Requirement not met at Q 3: 2F0 -19.68 dB, 3F0 -31.54 dB; VSWR 1.5 or less within ±5.51 %
// of F0; loss 0.20 dB with coil Q 100", each item missed in the requirement's order. A design
// of several sections says so after its Q: "Requirement met at Q 3 in two sections".
std::string ResultText(const Requirement& requirement, const RequirementFigures& figures,
                       const std::string& q, int sections = 1);
// The same for a design as the display's card shows it: at its Q (for several sections of
// networks 13 and 14, the Q each section's resistances fix) and in its sections.
std::string ResultText(const Requirement& requirement, const RequirementFigures& figures,
                       const Design& design);

// What a comparison row ends with: "requirement met for Q 7.41 to 13.2", "requirement met for
// no Q"; for networks 13 and 14 "requirement met at Q 1.732" or "requirement not met at Q 1.732".
std::string RowRequirementText(const RequirementRanges& ranges, const std::string& q);

// The same for a spreadsheet's cell under "Requirement met for Q": "Q 7.41 to 13.2", "no Q";
// for networks 13 and 14 their Q where it is met, else "no Q".
std::string RowRequirementCell(const RequirementRanges& ranges, const std::string& q);

// The loss's coil Q: " with coil Q 100".
std::string WithCoilQ(double coilQ);

}  // namespace tarvex
