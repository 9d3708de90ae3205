#pragma once

#include <string>
#include <string_view>

#include "analysis/design.h"

namespace tarvex {

// "two", "three": a count of sections as the texts say it; "one" for one.
std::string_view SectionsWord(int sections);

// A resistance between two sections, in ohms without the unit: four significant digits,
// trailing zeros dropped and never an exponent, so "100", "79.37", "126", "15850".
std::string ThroughText(double ohms);

// What sets a design of several sections apart, said after the network's number:
// " in two sections through 100 Ω", " in three sections through 79.37 Ω and 126 Ω"; empty for
// one section, whose texts stay as they always were.
// The netlists and files for other programs, which keep to ASCII, write the unit "ohm".
std::string SectionsPhrase(const Design& design, std::string_view ohm = "\u03A9");

// The ladder's parts in one line, after its number, for the netlists' and files' comments:
// "1: shunt C1, series L2, shunt C3", or for several sections "1 in two sections through
// 100 ohm: shunt C1, series L2, shunt C3, series L4, shunt C5"; the card's heading writes "Ω".
std::string LadderDescription(const Design& design, std::string_view ohm = "ohm");

}  // namespace tarvex
