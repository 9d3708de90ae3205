/*
 * Writes a designed network as Touchstone text. File puts together the "!" comment header
 * (network, optional source of the values, summary, element values), the option line with the
 * reference resistance, and then the rows from Parameters, one per frequency from
 * TouchstoneFrequencies, holding S11, S21, S12 and S22 from Scattering. Touchstone uses the
 * design's own build; PartsTouchstone uses the parts build and adds a comment line naming the
 * series and Qs. Append writes every number straight into the growing string.
 */
#include "texts/touchstone.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

#include "analysis/build.h"
#include "analysis/loss.h"
#include "analysis/two_port.h"
#include "texts/section_text.h"
#include "texts/spice_deck.h"
#include "texts/spice_netlist.h"

namespace tarvex {
namespace {

// Used both by Scattering and by the option line; the comment lines in File spell out "50 ohm"
// themselves, so a change here must be made there too.
constexpr double kReferenceOhms = 50;
constexpr int kParameterDigits = 10;

// Appends a number with a point whatever the locale: `digits` significant digits in
// E-notation, or 0 for the shortest text that reads back as the same double. Never "nan",
// "inf" or "-0". Written in place, without a string of its own: a file has some 3600 numbers.
void Append(std::string& text, double value, int digits = 0) {
  if (!std::isfinite(value)) value = 0;
  // Adding +0.0 turns -0.0 into +0.0 and leaves every other value unchanged.
  value += 0.0;  // -0 becomes 0
  std::array<char, 40> buffer{};
  char* const first = buffer.data();
  char* const last = first + buffer.size();
  // to_chars counts precision after the point, so 10 digits gives precision 9, e.g.
  // "1.234567890e-01"; digits 0 takes the shortest round-trip form.
  const auto [end, ec] =
      digits > 0 ? std::to_chars(first, last, value, std::chars_format::scientific, digits - 1)
                 : std::to_chars(first, last, value);
  if (ec == std::errc()) {
    text.append(first, end);
  } else {
    // A failed conversion writes "0" rather than leaving the field empty, so each row keeps its
    // nine columns.
    text += '0';
  }
}

std::string Number(double value, int digits = 0) {
  std::string text;
  Append(text, value, digits);
  return text;
}

std::string ValuesLine(const Build& build) {
  std::string text = "! Elements:";
  std::string_view separator = " ";
  for (const BuiltElement& e : build.elements) {
    const bool coil = e.element.kind == ElementKind::Inductor;
    text += std::string(separator) + std::string(e.element.name) + " " + Number(e.value) +
            (coil ? " H" : " F");
    // Only a positive loss is listed, so the ideal build's line shows bare values.
    if (e.lossOhms > 0) text += " with " + Number(e.lossOhms, 6) + " ohm in series";
    separator = ", ";
  }
  return text + "\n";
}

std::string Parameters(const Build& build, double f0) {
  std::string text;
  const std::vector<double> frequencies = TouchstoneFrequencies(f0);
  // A frequency of up to 24 characters and eight numbers of 17, with their blanks.
  text.reserve(frequencies.size() * (24 + 8 * 18));
  for (const double hz : frequencies) {
    const SParameters s = Scattering(build, hz, kReferenceOhms);
    Append(text, hz);
    // This order must match the header's "S11, S21, S12, S22".
    for (const std::complex<double> z : {s.s11, s.s21, s.s12, s.s22}) {
      text += ' ';
      Append(text, z.real(), kParameterDigits);
      text += ' ';
      Append(text, z.imag(), kParameterDigits);
    }
    text += '\n';
  }
  return text;
}

std::string File(const Design& design, const Build& build, std::string_view valuesComment) {
  std::string text = "! Tarvex Design network " + LadderDescription(design) + "\n";
  if (!valuesComment.empty()) text += "! " + std::string(valuesComment) + "\n";
  text += "! " + DesignSummary(design) + "\n";
  text += ValuesLine(build);
  text += "! The network alone: port 1 at the source end, port 2 at the load end, both referred\n";
  text += "! to 50 ohm; ended in RS and RL they give the design's gain\n";
  text += "! 401 frequencies from F0/10 to 10*F0, evenly spaced in log, the middle one F0,\n";
  text += "! and 2*F0 and 3*F0 themselves among them: 403 in increasing order\n";
  text += "! Hz, then S11, S21, S12, S22 as real and imaginary parts\n";
  text += "# Hz S RI R " + Number(kReferenceOhms) + "\n";
  return text + Parameters(build, design.f0);
}

}  // namespace

std::string Touchstone(const Design& design) { return File(design, BuildOf(design), {}); }

std::string PartsTouchstone(const Design& design, PartSeries series, double coilQ) {
  return File(design, PartsBuild(design, series, coilQ), LossyPartsComment(series, coilQ));
}

}  // namespace tarvex
