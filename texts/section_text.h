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
std::string SectionsPhrase(const Design& design);

}  // namespace tarvex
