#pragma once

#include <string>
#include <string_view>

#include "analysis/band.h"
#include "analysis/character.h"
#include "analysis/response.h"
#include "analysis/response_plot.h"
#include "analysis/vswr.h"

namespace tarvex {

// What the response of a ladder means, in words: the same texts for the card, the display's
// screen-reader description and anything else that shows them. Gains carry two decimals.

// "-1.94 dB", "0.00 dB" (never "-0.00 dB"); "below -200 dB" for anything at the floor.
std::string DecibelText(double db);

// A line that runs on from the ones before, for the description, or a sentence of its own, for
// the card.
enum class Wording { Line, Sentence };

// What a ladder does far from F0 (CharacterFiguresOf). As a line, exactly one of "low-pass, passes
// DC at -1.94 dB", "high-pass, passes high frequencies at -1.94 dB" and "band-pass, blocks DC and
// high frequencies"; where the gain there is below -3 dB nothing is said to pass: "low-pass, DC at
// -33.98 dB", "high-pass, high frequencies at -33.98 dB". As a sentence: "Low-pass: passes DC at
// -1.94 dB, blocks high frequencies", "High-pass: high frequencies at -33.98 dB, blocks DC",
// "Band-pass: blocks DC and high frequencies".
std::string CharacterText(const CharacterFigures& figures, Wording wording = Wording::Line);

// The word alone, for a table or a row of figures: "low-pass", "high-pass", "band-pass".
std::string CharacterWord(Character character);

// Every -3 dB band, in frequency order. One band: "-3 dB band 683.1 kHz to 1.406 MHz,
// 723.0 kHz wide (72.3 % of F0)" (the width to four significant digits, its share of F0 to
// three), "-3 dB band DC to 1.220 MHz" or "-3 dB band above 712.4 kHz"; the rare "-3 dB band at
// every frequency", "-3 dB band too narrow to show, at F0" (no double between its edges) and
// "no -3 dB band at F0" (none at all). Several: "-3 dB bands DC to 480.3 kHz and 669.3 kHz to
// 1.150 MHz; between them the gain falls to -3.18 dB at 577.4 kHz", "-3 dB bands A to B, C to D
// and above E; between them the gain falls to X dB at f and Y dB at g" (each dip's frequency to
// four significant digits). Each edge shows as many significant digits (at least four) as it
// takes for the gain at the frequency as written to be within 0.02 dB of -3 dB, and each reads
// above the one before it, both at once.
std::string BandText(const Ladder& ladder, double f0, const Passbands& passbands);

// How far from F0 the match holds, at the input looking into the network from RS:
// "VSWR 1.5 or less: 935.5 kHz to 1.055 MHz; 2 or less: 879.2 kHz to 1.091 MHz". Each range
// reads "A to B", "DC to B", "above A", "every frequency" or "not even at F0", each frequency
// with as many significant digits (at least four) as it takes for the VSWR at the frequency as
// written to be within 0.005 of its limit, and A below B, both at once.
std::string VswrText(const Ladder& ladder, const VswrRange& close, const VswrRange& loose);

// "2F0 -19.68 dB": the gain at a harmonic of F0, named as the plot names its marker.
std::string HarmonicText(std::string_view name, double gainDb);

// "2F0 -19.68 dB, 3F0 -31.54 dB": the gains at the second and third harmonics, as the plot
// worked them out.
std::string HarmonicsText(const ResponsePlot& plot);

// "Gain 10 % below F0 -0.38 dB, 5 % below -0.11 dB, ...; 1 % above -0.01 dB, ..., 10 % above
// -0.62 dB": the gains that the close look in per cent of F0 marks, from below F0 to above it.
std::string NearF0Text(const ResponsePlot& plot);

// Where a ladder with no band at F0 does match, when that is near F0: "matches at
// 999.99916 kHz, 0.84 ppm below F0". Empty otherwise. The computation's 3.14159 for π puts
// the match of every design 0.8 ppm below F0, which at a Q beyond about 10^6 leaves F0 itself
// outside the band.
std::string MatchText(const Ladder& ladder, double f0, const Band& band);

}  // namespace tarvex
