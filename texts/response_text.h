#pragma once

#include <string>

#include "analysis/band.h"
#include "analysis/character.h"
#include "analysis/response.h"

namespace tarvex {

// What the response of a ladder means, in words: the same texts for the card, the display's
// screen-reader description and anything else that shows them. Gains carry two decimals.

// "-1.94 dB", "0.00 dB" (never "-0.00 dB"); "below -200 dB" for anything deeper.
std::string DecibelText(double db);

// Exactly one of "low-pass, passes DC at -1.94 dB", "high-pass, passes high frequencies at
// -1.94 dB" and "band-pass, blocks DC and high frequencies".
std::string CharacterText(const Ladder& ladder);

// The same for a reader of the card, a sentence of its own: "Low-pass: passes DC at -1.94 dB,
// blocks high frequencies", "High-pass: passes high frequencies at -1.94 dB, blocks DC",
// "Band-pass: blocks DC and high frequencies".
std::string CharacterCardText(const Ladder& ladder);

// The word alone, for a table or a row of figures: "low-pass", "high-pass", "band-pass".
std::string CharacterWord(Character character);

// Exactly one of "-3 dB band 683.1 kHz to 1.406 MHz, loaded Q 1.38" (loaded Q = F0 / width,
// three significant digits), "-3 dB band DC to 1.220 MHz", "-3 dB band above 712.4 kHz" and
// "no -3 dB band at F0". Each edge shows as many significant digits (at least four) as it takes
// for the gain at the frequency as written to be within 0.02 dB of -3 dB, and the two edges
// never read the same. Two rarer forms complete it: "-3 dB band at every frequency" for a
// ladder that never falls below -3 dB, and "-3 dB band too narrow to show, at F0" when no
// double lies between the edges.
std::string BandText(const Ladder& ladder, double f0, const Band& band);
std::string BandText(const Ladder& ladder, double f0);

// "2F0 -19.68 dB, 3F0 -31.54 dB": the gain at the second and third harmonics of F0.
std::string HarmonicsText(const Ladder& ladder, double f0);

// Where a ladder with no band at F0 does match, when that is near F0: "matches at
// 999.99916 kHz, 0.84 ppm below F0". Empty otherwise. The computation's 3.14159 for π puts
// the match of every design 0.8 ppm below F0, which at a Q beyond about 10^6 leaves F0 itself
// outside the band.
std::string MatchText(const Ladder& ladder, double f0, const Band& band);

}  // namespace tarvex
