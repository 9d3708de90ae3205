/*
 * Words for designs of several sections: the count as a word, the resistances between sections,
 * and the one-line listing of a ladder that the netlist and file comments use. SectionsPhrase
 * builds on SectionsWord and ThroughText, and LadderDescription builds on SectionsPhrase. A design
 * of one section or fewer skips both and keeps the single-section wording.
 */
#include "texts/section_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tarvex {

std::string_view SectionsWord(int sections) {
  switch (sections) {
    case 2:
      return "two";
    case 3:
      return "three";
    // Every other count, including zero and negatives, reads "one".
    default:
      return "one";
  }
}

std::string ThroughText(double ohms) {
  // Non-finite and non-positive resistances give an empty text.
  if (!std::isfinite(ohms) || ohms <= 0) return {};
  // Rounded to four significant digits first, then written in plain decimals with as many
  // places as those digits need, so that 15848.9 reads "15850" and 0.0012345 "0.001235".
  std::array<char, 64> buffer{};
  // Three decimals in scientific form make four significant digits: 15848.9 becomes "1.585e+04".
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), ohms,
                                 std::chars_format::scientific, 3);
  if (ec != std::errc()) return {};
  const std::string scientific(buffer.data(), end);
  double rounded = 0;
  std::from_chars(scientific.data(), scientific.data() + scientific.size(), rounded);
  // Takes the exponent after the 'e': 4 in that example.
  const int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
  // Decimal places come from the exponent: exponent 4 gives 0 places and "15850". 0.0012345
  // becomes "1.235e-03", whose exponent -3 gives 6 places and "0.001235".
  const int places = exponent >= 3 ? 0 : 3 - exponent;
  std::array<char, 400> fixed{};
  auto [last, error] = std::to_chars(fixed.data(), fixed.data() + fixed.size(), rounded,
                                     std::chars_format::fixed, places);
  if (error != std::errc()) return {};
  std::string text(fixed.data(), last);
  // Zeros are stripped only after a point, so "15850" keeps its zero while 100, written "100.0"
  // with one place, becomes "100".
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

std::string SectionsPhrase(const Design& design, std::string_view ohm) {
  if (design.sections <= 1) return {};
  std::string phrase = " in " + std::string(SectionsWord(design.sections)) + " sections through ";
  for (std::size_t i = 0; i < design.through.size(); ++i) {
    // Joins the resistances as "A", "A and B" or "A, B and C".
    if (i > 0) phrase += i + 1 == design.through.size() ? " and " : ", ";
    phrase += ThroughText(design.through[i]) + " " + std::string(ohm);
  }
  return phrase;
}

std::string LadderDescription(const Design& design, std::string_view ohm) {
  // One section keeps the arrangement's own description.
  if (design.sections <= 1) return DescribeArrangement(design.network);
  std::string line = std::to_string(design.network) + SectionsPhrase(design, ohm) + ":";
  for (std::size_t i = 0; i < design.elements.size(); ++i) {
    const NetworkElement& e = design.elements[i].element;
    // Each element is written as its placement name and then its name.
    line += (i == 0 ? " " : ", ") + std::string(PlacementName(e.place)) + " " + std::string(e.name);
  }
  return line;
}

}  // namespace tarvex
